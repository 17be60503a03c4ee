/*
 * Runs the two players' level-up panels. The manager picks a panel by side, rumbles that player's
 * controller and passes the level and stats on; the panel's coroutine waits for running time,
 * opens and slides its bars in one after another. It then sets two flags, and from there Update
 * takes over, pulsing the panel until the outro delay has passed and it closes. _indicatorOpen
 * links the two halves: it keeps a second level-up from restarting a panel that is showing. The
 * manager also lets other pieces of the interface step out of a visible panel's way.
 */
#include "game/hud/UI_LevelUpManager.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/input/Rumble.h"
#include "game/core/input/RumbleDefs.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/util/LifetimeComponents.h"
#include "game/hud/StepBelow.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

/// Scenes over which no level-up is shown.
constexpr std::array kQuietScenes{"Cinematics", "Credits"};

// The cast goes by numeric value, so the enum of abbreviations must list the stats with the same
// values as PlayerAttributeEnum.
std::string StatText(PlayerAttributeEnum stat, int increase) {
    return EnumName(static_cast<PlayerAttributeEnumAbrev>(stat)) + " +" + std::to_string(increase);
}

} // namespace

REGISTER_TYPE(UI_LevelUpIndicator);

void UI_LevelUpIndicator::Describe(Type<UI_LevelUpIndicator>& type) {
    type.Field("_animator", &UI_LevelUpIndicator::_animator)
        .Field("_VFX_levelUpText", &UI_LevelUpIndicator::_VFX_levelUpText)
        .Field("_VFX_lvelUpTextSpawnPosition", &UI_LevelUpIndicator::_VFX_lvelUpTextSpawnPosition)
        .Field("_VFX_levelUpBar", &UI_LevelUpIndicator::_VFX_levelUpBar)
        .Field("_VFX_levelUpBarTime", &UI_LevelUpIndicator::_VFX_levelUpBarTime)
        .Field("_levelUpSFX", &UI_LevelUpIndicator::_levelUpSFX)
        .Field("_showIndicatorDelay", &UI_LevelUpIndicator::_showIndicatorDelay)
        .Field("_initialBarDelay", &UI_LevelUpIndicator::_initialBarDelay)
        .Field("_staggeredBarDelay", &UI_LevelUpIndicator::_staggeredBarDelay)
        .Field("_backgroundSprites", &UI_LevelUpIndicator::_backgroundSprites)
        .Field("_backgroundImage", &UI_LevelUpIndicator::_backgroundImage)
        .Field("_levelBar", &UI_LevelUpIndicator::_levelBar)
        .Field("_statBars", &UI_LevelUpIndicator::_statBars)
        .Field("_barIntroAnimationTime", &UI_LevelUpIndicator::_barIntroAnimationTime)
        .Field("_barIntroAnimationCurve", &UI_LevelUpIndicator::_barIntroAnimationCurve)
        .Field("_barStartPositionX", &UI_LevelUpIndicator::_barStartPositionX)
        .Field("_barEndPositionX", &UI_LevelUpIndicator::_barEndPositionX)
        .Field("_pulseTime", &UI_LevelUpIndicator::_pulseTime)
        .Field("_outroDelayTime", &UI_LevelUpIndicator::_outroDelayTime)
        .Method("SpawnLevelUpTextVFX", &UI_LevelUpIndicator::SpawnLevelUpTextVFX)
        .Method("OnFinalBarShown", &UI_LevelUpIndicator::OnFinalBarShown)
        .Method("ExitGameplay", &UI_LevelUpIndicator::ExitGameplay);
}

// Builds the list of bars with the level bar ahead of the stat bars. WriteBarTexts relies on this
// order.
void UI_LevelUpIndicator::Awake() {
    _allBars.clear();
    _allBarTexts.clear();
    if (_levelBar) _allBars.push_back(_levelBar);
    for (const Ref<SceneObject>& bar : _statBars) _allBars.push_back(bar);
    // A missing bar gets a null text instead of being skipped, so that both lists keep the same
    // indices.
    for (const Ref<SceneObject>& bar : _allBars)
        _allBarTexts.push_back(bar ? bar->GetComponentInChildren<Text>() : nullptr);
    CloseBars();
}

void UI_LevelUpIndicator::OnEnable() {
    ResetAnimator();
    ClearEffects();
}

void UI_LevelUpIndicator::ResetAnimator() {
    if (!_animator) return;
    // Pulse and Open requests left from before must not reopen the panel after it is told to
    // close.
    _animator->ResetTrigger("Pulse");
    _animator->ResetTrigger("Open");
    _animator->SetTrigger("Close");
}

// Finds the effects by their ParticleTimeout component, and includes inactive children so that a
// hidden effect does not reappear later.
void UI_LevelUpIndicator::ClearEffects() {
    for (const Ref<ParticleTimeout>& effect : GetComponentsInChildren<ParticleTimeout>(Inactive::Include)) {
        effect->GetObject().Destroy();
    }
}

void UI_LevelUpIndicator::CloseBars() {
    // Uses the same formula as CoShowBar at t = 0, so a bar does not jump when its slide begins.
    // With a start of -300, an end of 0 and a curve beginning at 0.1, the closed position is -270.
    const float closed =
        _barStartPositionX + (_barEndPositionX - _barStartPositionX) * _barIntroAnimationCurve.Evaluate(0);
    for (const Ref<SceneObject>& bar : _allBars) {
        if (!bar) continue;
        const Vec3 at = bar->LocalPosition();
        bar->SetLocalPosition({closed, at.y, at.z});
    }
}

// One loaded scene whose name contains a quiet name is enough to drop the request.
void UI_LevelUpIndicator::OpenIndicator(int currentLevel, const ChangedStats& changedStats) {
    for (const SceneLoader::Row& scene : SceneLoader::instance()->TotalScenesLoaded) {
        for (const std::string_view quiet : kQuietScenes) {
            if (scene && scene->SceneName.find(quiet) != std::string::npos) return;
        }
    }
    StartRoutine(CoOpenIndicator(currentLevel, changedStats));
}

// Takes the stats by value because the coroutine outlives the call, and the caller's map may be
// gone by the time the bars are written.
Routine UI_LevelUpIndicator::CoOpenIndicator(int currentLevel, ChangedStats changedStats) {
    while (Time::Scale() == 0) co_await EndOfFrame();
    co_await Seconds(_showIndicatorDelay);
    TVXAudio::PlayOneShot(_levelUpSFX);
    // Tested after the waits, since another level-up may have opened the panel meanwhile. The
    // later one then plays its sound but leaves the panel, its texts and its timers as they are.
    if (_indicatorOpen) co_return;

    // A level with no stat to show still shows its level bar, and no more bars than the panel has.
    const int bars = std::min(static_cast<int>(changedStats.size()), static_cast<int>(_statBars.size()));
    OpenPanel(bars);

    co_await Seconds(_initialBarDelay);
    if (_levelBar) co_await StartRoutine(CoShowBar(_levelBar));
    WriteBarTexts(currentLevel, changedStats);
    // Stat bars are started without waiting for each to finish, so they overlap. With the defaults
    // each takes 0.25 s and the next begins after 0.15 s.
    for (int i = 0; i < bars; ++i) {
        StartRoutine(CoShowBar(_statBars[static_cast<size_t>(i)]));
        co_await Seconds(_staggeredBarDelay);
    }
    // Hands over to Update. With the defaults and three stat bars this comes about 0.9 s after
    // opening (0.2 + 0.25 + 3 * 0.15), and the panel closes 3 s later.
    _doOutroDelay = true;
    _canPulse = true;
}

void UI_LevelUpIndicator::OpenPanel(int bars) {
    _barDisplayCount = bars;
    if (_backgroundImage && !_backgroundSprites.empty()) {
        // Sprite 0 is for one bar, so three bars use sprite 2. No bars gives -1, raised to 0, and
        // more bars than sprites use the last one. The check for an empty list matters, as
        // std::clamp needs an upper bound no lower than the lower one.
        const int background = std::clamp(bars - 1, 0, static_cast<int>(_backgroundSprites.size()) - 1);
        _backgroundImage->SetSprite(_backgroundSprites[static_cast<size_t>(background)]);
    }
    if (_animator) {
        _animator->SetTrigger("Open");
        _animator->ResetTrigger("Pulse");
    }
    // Stops pulses and clears both timers, so this showing gets its full outro delay.
    _canPulse = false;
    _indicatorOpen = true;
    _pulseTimer = _outroDelayTimer = 0;
    // The bars still stand where the last showing slid them.
    CloseBars();
}

void UI_LevelUpIndicator::WriteBarTexts(int level, const ChangedStats& changedStats) {
    if (!_allBarTexts.empty() && _allBarTexts[0]) _allBarTexts[0]->SetText("Lvl " + std::to_string(level));
    size_t text = 1;
    // The map runs in the order of its stat keys, so the first changed stat lands on text 1, which
    // belongs to the first stat bar. The index moves on even past a missing text, and stats beyond
    // the last bar are left out.
    for (const auto& [stat, increase] : changedStats) {
        if (text < _allBarTexts.size() && _allBarTexts[text]) _allBarTexts[text]->SetText(StatText(stat, increase));
        ++text;
    }
}

// Slides one bar in, on unscaled time so that it finishes even if the game stops meanwhile. The
// bar is tested again each frame because it may be destroyed between frames.
Routine UI_LevelUpIndicator::CoShowBar(Ref<SceneObject> bar) {
    float timer = 0;
    bool burst = false;
    while (bar && timer < _barIntroAnimationTime) {
        // The clamp makes the last step land on t = 1 exactly, so the bar ends at the curve's
        // final value.
        timer = std::clamp(timer + Time::UnscaledDeltaTime(), 0.0f, _barIntroAnimationTime);
        const float t = timer / _barIntroAnimationTime;
        // The flag limits the effect to one per slide. With the defaults it appears halfway, after
        // 0.125 s.
        if (!burst && t >= _VFX_levelUpBarTime) {
            burst = true;
            if (_VFX_levelUpBar) Instantiate(_VFX_levelUpBar, bar.Get())->SetLocalPosition({});
        }
        const Vec3 at = bar->LocalPosition();
        const float x =
            _barStartPositionX + (_barEndPositionX - _barStartPositionX) * _barIntroAnimationCurve.Evaluate(t);
        bar->SetLocalPosition({x, at.y, at.z});
        co_await EndOfFrame();
    }
}

void UI_LevelUpIndicator::Update() {
    const float dt = Time::UnscaledDeltaTime();
    // Handled before the pulse, so the frame that closes the panel cannot also trigger a pulse.
    // Clearing _indicatorOpen lets the next level-up open it again.
    if (_doOutroDelay) {
        _outroDelayTimer += dt;
        if (_outroDelayTime <= _outroDelayTimer) {
            _canPulse = false;
            _indicatorOpen = false;
            if (_animator) _animator->SetTrigger("Close");
            _doOutroDelay = false;
        }
    }
    if (_canPulse) {
        _pulseTimer += dt;
        // With a pulse time of 0.8 s and an outro of 3 s, the panel pulses about three times.
        if (_pulseTimer > _pulseTime) {
            if (_animator) _animator->SetTrigger("Pulse");
            _pulseTimer = 0;
        }
    }
}

void UI_LevelUpIndicator::SpawnLevelUpTextVFX() {
    if (_VFX_levelUpText && _VFX_lvelUpTextSpawnPosition) {
        Instantiate(_VFX_levelUpText, _VFX_lvelUpTextSpawnPosition.Get())->SetLocalPosition({});
    }
}

// Sets the same two flags as the end of CoOpenIndicator, so whichever comes first starts the
// outro.
void UI_LevelUpIndicator::OnFinalBarShown() {
    _doOutroDelay = true;
    _canPulse = true;
}

void UI_LevelUpIndicator::ExitGameplay() {
    // Done even when the panel is closed, because a routine may still be waiting to open it.
    StopAllRoutines();
    if (!_indicatorOpen) return;
    ResetAnimator();
    ClearEffects();
    _canPulse = _indicatorOpen = _doOutroDelay = false;
    _outroDelayTimer = 0;
}

REGISTER_TYPE(UI_LevelUpManager);

void UI_LevelUpManager::Describe(Type<UI_LevelUpManager>& type) {
    type.Field("_indicators", &UI_LevelUpManager::_indicators)
        .Field("_rumbleOnLevelUp", &UI_LevelUpManager::_rumbleOnLevelUp);
}

void UI_LevelUpManager::KeepBelowShownPanels(RectTransform& piece, Vec2 home, float gap) {
    // Asked every frame: the list keeps its room from one frame to the next.
    static std::vector<Rect> shown;
    shown.clear();
    // Without a manager the list stays empty, and StepBelow is still called so that the piece gets
    // placed.
    if (const Ref<UI_LevelUpManager> levelUps = Instance()) {
        for (const bool left : {true, false}) {
            const Ref<UI_LevelUpIndicator> panel = levelUps->Indicator(left);
            if (!panel || !panel->IsActiveAndEnabled()) continue;
            const Ref<CanvasGroup> group = panel->GetObject().GetComponent<CanvasGroup>();
            // A closing panel is no longer open but may still be fading, so it counts until its
            // alpha reaches 0.
            if (panel->IsOpen() || (group && group->Alpha() > 0))
                shown.push_back(ScreenArea(RectTransform::Of(panel->GetObject())));
        }
    }
    StepBelow(piece, home, shown, gap);
}

Ref<UI_LevelUpIndicator> UI_LevelUpManager::Indicator(bool left) const {
    // The order of _indicators decides the sides: left first, then right. A side without an entry
    // gives null.
    const size_t index = left ? 0 : 1;
    return index < _indicators.size() ? _indicators[index] : nullptr;
}

void UI_LevelUpManager::ShowLevelUpIndicator(int level, const ChangedStats& changedStats, bool left) {
    // Controller 0 goes with the left panel and 1 with the right. The rumble does not depend on
    // the panel being there.
    if (_rumbleOnLevelUp) Rumble::RumbleController(left ? 0 : 1, RumbleDefs::instance()->UI_Levelup);
    if (const Ref<UI_LevelUpIndicator> indicator = Indicator(left)) indicator->OpenIndicator(level, changedStats);
}

} // namespace TVX
