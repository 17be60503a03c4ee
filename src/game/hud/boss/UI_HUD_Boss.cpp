/*
 * Finds the boss when a scene has loaded and keeps the bar in step with its stamina until a
 * conversation or the announcer's outro takes the bar away. Visibility has two layers: the canvas
 * group's alpha carries the fades, and a fade to zero ends by deactivating the object. Both fills
 * always get the same value, so either bar can be shown at any moment. The portrait events are
 * hooked up by a routine, because the dialog system may appear later than the bar.
 */
#include "game/hud/boss/UI_HUD_Boss.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/hud/StartSceneWithPortraits.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/hud/boss/DeformableImage.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {
namespace {

constexpr float kFadeInTime = 0.5f;
// Shorter than one frame at 60 per second, about 0.017, so such a fade reaches zero on its first
// step.
constexpr float kHideTime = 0.01f;
constexpr float kShakeStep = 0.02f;

} // namespace

REGISTER_TYPE(UI_HUD_Boss);

void UI_HUD_Boss::Describe(Type<UI_HUD_Boss>& type) {
    type.Field("_nameText", &UI_HUD_Boss::_nameText)
        .Field("_fillMask", &UI_HUD_Boss::_fillMask)
        .Field("_BarRegular", &UI_HUD_Boss::_BarRegular)
        .Field("_recTransform_ShakeArea", &UI_HUD_Boss::_recTransform_ShakeArea)
        .Field("_fShakeIntensity", &UI_HUD_Boss::_fShakeIntensity)
        .Field("_fillMask_Final", &UI_HUD_Boss::_fillMask_Final)
        .Field("_BarFinal", &UI_HUD_Boss::_BarFinal)
        .Method("SetName", &UI_HUD_Boss::SetName)
        .Method("SwapToFinalHUD", &UI_HUD_Boss::SwapToFinalHUD)
        .Method("StartShake", &UI_HUD_Boss::StartShake)
        .Method("EndShake", &UI_HUD_Boss::EndShake)
        .Method("Hide", &UI_HUD_Boss::Hide);
}

// Rejects a badly set up bar early, since the code below skips null bars and fills silently.
void UI_HUD_Boss::Check() {
    if (!_fillMask || !_fillMask_Final || !_BarRegular || !_BarFinal) {
        GetObject().Source().Fail("the boss bar needs both bars and both fills");
    }
    // The final bar comes in only through the swap animation, which a two-phase boss waits for.
    const Ref<Animator> animator = GetComponent<Animator>();
    const Ref<AnimatorController> controller = animator ? animator->Controller() : nullptr;
    const auto hasState = [&](std::string_view name) {
        return controller && !controller->layers.empty() && controller->layers[0].indices.contains(name);
    };
    if (!hasState("New State") || !hasState("SwapToFinalBossHud")) {
        GetObject().Source().Fail("the boss bar's animator needs the states \"New State\" and \"SwapToFinalBossHud\"");
    }
}

void UI_HUD_Boss::Awake() {
    _canvasGroup = GetComponent<CanvasGroup>();
    CoShake = {};
}

void UI_HUD_Boss::Start() {
    SceneLoader::instance()->OnLoadingSceneFinished.Add(this, &UI_HUD_Boss::OnLoadingSceneFinished);
    UI_BossFightAnnouncer::instance()->OnOutroScreenFilledUp.Add(this, &UI_HUD_Boss::Hide);
    // Run once by hand, so that a scene which finished loading before the subscription above is
    // covered too.
    OnLoadingSceneFinished();
    // The interface arrives with the main menu, where the scene check does nothing: no boss, no bar, there too.
    if (!_bossEntity) GetObject().SetActive(false);
}

void UI_HUD_Boss::OnDestroy() {
    Unsubscribe();
    // The loader and the announcer may already be gone at teardown, so each is looked up and
    // tested first.
    if (const Ref<SceneLoader> loader = SceneLoader::FindInstance()) loader->OnLoadingSceneFinished.RemoveAll(this);
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance())
        announcer->OnOutroScreenFilledUp.RemoveAll(this);
}

// Also runs before each new subscription, so a bar that serves several scenes does not answer one
// event twice.
void UI_HUD_Boss::Unsubscribe() {
    if (!_portraitSystem) return;
    _portraitSystem->OnPortraitsStarted.RemoveAll(this);
    _portraitSystem->OnPortraitsEnded.RemoveAll(this);
}

void UI_HUD_Boss::OnLoadingSceneFinished() {
    if (Scenes::ActiveName() == "MainMenu") return;
    if (const Ref<CombatEnitityMainManager> fighters = Scenes::Find<CombatEnitityMainManager>()) {
        for (const Ref<CombatEntity>& fighter : fighters->GetListOfCombatEntity(TeamType::Enemy)) {
            // The first enemy that implements IBoss gets the bar; further ones are ignored.
            if (fighter && dynamic_cast<const IBoss*>(fighter.Get())) {
                _bossEntity = fighter;
                break;
            }
        }
    }
    // Must come before the routines below: FadeOut starts its fade only on an active object.
    GetObject().SetActive(_bossEntity != nullptr);
    if (!_bossEntity) return;

    // An earlier fight may have left the final bar showing, so each boss starts on the regular
    // one, full.
    SwapToNormalHUD();
    SetPercentage(1);
    const auto* boss = dynamic_cast<const BossBaseEntity*>(_bossEntity.Get());
    // A fighter can implement IBoss without being a BossBaseEntity. It then goes by its ClassName,
    // as does a boss whose override is empty.
    SetName(boss && !boss->BossNameOverride.empty() ? boss->BossNameOverride : _bossEntity->ClassName);

    // The opening conversation brings the bar back as it ends.
    const Ref<StartSceneWithPortraits> opening = Scenes::Find<StartSceneWithPortraits>();
    if (opening && !opening->SkipsOpening()) Hide();
    // Still active after Hide, because Fade waits for at least one frame before it switches the
    // object off.
    if (GetObject().ActiveSelf()) StartRoutine(FindPortraitSystem());
}

Routine UI_HUD_Boss::FindPortraitSystem() {
    while (!UI_DialogSystem::instance()) co_await EndOfFrame();
    Unsubscribe();
    _portraitSystem = UI_DialogSystem::instance()->GetComponent<UI_PortraitDialogSystem>();
    if (!_portraitSystem) co_return;
    _portraitSystem->OnPortraitsStarted.Add(this, &UI_HUD_Boss::OnPortraitsStarted);
    _portraitSystem->OnPortraitsEnded.Add(this, &UI_HUD_Boss::OnPortraitsEnded);
}

void UI_HUD_Boss::Update() {
    // Stamina is polled each frame, so a percentage set from elsewhere lasts only until the next
    // update. With no boss the cast gives null and the fills stay as they are.
    if (const auto* boss = dynamic_cast<const IBoss*>(_bossEntity.Get())) SetPercentage(boss->BossStaminaPercentage());
}

void UI_HUD_Boss::OnPortraitsStarted() {
    if (_bossEntity && GetObject().ActiveInHierarchy()) FadeOut(kFadeInTime);
}

void UI_HUD_Boss::OnPortraitsEnded() {
    // A beaten boss fails this test, so the bar stays away after the closing conversation.
    if (_bossEntity && _bossEntity->Stamina() > 0 && !_bossEntity->IsDead) FadeIn();
}

void UI_HUD_Boss::SetPercentage(float p) {
    for (const Ref<DeformableImage>& fill : {_fillMask, _fillMask_Final}) {
        // The fill clamps its blend, so 1.2 draws the same as 1.
        if (fill) fill->LerpPose(p);
    }
}

void UI_HUD_Boss::SetName(const std::string& name) {
    if (_nameText) _nameText->SetText(name);
}

void UI_HUD_Boss::SwapToNormalHUD() {
    if (_BarRegular) _BarRegular->SetActive(true);
    if (_BarFinal) _BarFinal->SetActive(false);
}

void UI_HUD_Boss::SwapToFinalHUD(float fPercentage) {
    if (_BarRegular) _BarRegular->SetActive(false);
    if (_BarFinal) _BarFinal->SetActive(true);
    SetPercentage(fPercentage);
    if (const Ref<MusicManager> music = MusicManager::instance()) music->PlayLastMusic(0);
    // Raised last, so listeners find the final bar active and already filled.
    OnHudChange.Invoke();
}

// Looked up on first use and kept; callers must allow for null.
Animator* UI_HUD_Boss::GetAnimator() {
    if (!_Animator) _Animator = GetComponent<Animator>();
    return _Animator.Get();
}

// Only plays the animation. The bars themselves change in SwapToFinalHUD, which Describe registers
// by name.
void UI_HUD_Boss::StartAnimationChangeToFinal() {
    if (Animator* animator = GetAnimator()) {
        animator->Play("New State");
        animator->Play("SwapToFinalBossHud");
    }
}

void UI_HUD_Boss::StartShake(float fShakeIntencity) {
    _fShakeIntensity = fShakeIntencity;
    // A running shake reads the intensity at each step, so a second call changes its strength
    // without starting a second routine.
    if (!CoShake.IsRunning()) CoShake = StartRoutine(Shake());
}

void UI_HUD_Boss::EndShake() {
    // Without a running shake the animator is left alone, so a stray call cannot cut off the swap
    // animation.
    if (!CoShake.IsRunning()) return;
    CoShake.Stop();
    CoShake = {};
    if (Animator* animator = GetAnimator()) animator->Play("New State");
    // The stopped routine leaves the area at its last random offset.
    if (_recTransform_ShakeArea) _recTransform_ShakeArea->SetAnchoredPosition({0, 0});
}

Routine UI_HUD_Boss::Shake() {
    while (true) {
        if (_recTransform_ShakeArea) {
            const float x = Random.Range(-_fShakeIntensity, _fShakeIntensity);
            const float y = Random.Range(-_fShakeIntensity, _fShakeIntensity);
            // Each offset is measured from zero, not from the last one, so the bar does not drift.
            // An intensity of 3 gives up to 6 sideways and 3 up or down.
            _recTransform_ShakeArea->SetAnchoredPosition({2 * x, y});
        }
        co_await Seconds(kShakeStep);
    }
}

std::optional<Rect> UI_HUD_Boss::ShownArea() {
    if (!GetObject().ActiveInHierarchy() || (_canvasGroup && _canvasGroup->Alpha() <= 0)) return std::nullopt;
    RectTransform& area = RectTransform::Of(GetObject());
    const Vec2 one = area.LocalToScreen(area.Area().Min());
    const Vec2 other = area.LocalToScreen(area.Area().Max());
    // The conversion may swap the order of the corners: (300, 40) and (100, 90) become the area
    // from (100, 40) to (300, 90).
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

void UI_HUD_Boss::FadeIn() {
    Log::Info("UI_HUD_BOSS.FadeIn()");
    GetObject().SetActive(true);
    // Fade starts from the current alpha, so it has to be zero before the routine begins.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    StartRoutine(Fade(1, kFadeInTime));
}

void UI_HUD_Boss::FadeOut(float fadeTime) {
    Log::Info("UI_HUD_BOSS.FadeOut()");
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    // On an inactive object only the alpha is reset, with no routine started.
    if (GetObject().ActiveInHierarchy()) StartRoutine(Fade(0, fadeTime));
}

void UI_HUD_Boss::Hide() {
    Log::Info("UI_HUD_BOSS.Hide()");
    FadeOut(kHideTime);
}

Routine UI_HUD_Boss::Fade(float target, float duration) {
    const float start = _canvasGroup ? _canvasGroup->Alpha() : 1;
    float elapsed = 0;
    while (elapsed <= duration) {
        // Unscaled time lets the fade go on while the game is slowed or paused.
        elapsed += Time::UnscaledDeltaTime();
        // Going from 0 to 1 in 0.5 seconds, the alpha is 0.25 after 0.125. The loop ends only once
        // elapsed has passed the duration, so the last step is clamped to the target itself.
        if (_canvasGroup) _canvasGroup->SetAlpha(start + Clamp01(elapsed / duration) * (target - start));
        co_await EndOfFrame();
    }
    if (target == 0) GetObject().SetActive(false);
}

} // namespace TVX
