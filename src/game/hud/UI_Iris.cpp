#include "game/hud/UI_Iris.h"

#include "engine/animation/Tween.h"
#include "engine/camera/Camera.h"
#include "engine/types/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/persistence/quests/QuestGivers.h"

namespace TVX {
namespace {

/// How long the wipe waits, closed or open, before it reports.
constexpr float kSettleTime = 1;

void EnableFighters(bool enabled) {
    if (const Ref<CombatEnitityMainManager> fighters = Scenes::Find<CombatEnitityMainManager>()) {
        fighters->EnableControlsOnAllPlayers(enabled);
        fighters->TurnEnableAllAIOnEnemies(enabled, true);
    }
}

} // namespace

REGISTER_TYPE(UI_Iris);

void UI_Iris::Describe(Type<UI_Iris>& type) {
    type.Field("_startSize", &UI_Iris::_startSize).Field("_zoomTime", &UI_Iris::_zoomTime);
}

void UI_Iris::Awake() {
    // Found now, while it is still active: it waits switched off for its next wipe.
    FindInstance();
    _rectTransform = GetComponent<RectTransform>();
    _canvas = GetComponentInParent<Canvas>(Inactive::Include);
    GetObject().SetActive(false);
}

void UI_Iris::Start() {
    SceneLoader& loader = *SceneLoader::instance();
    loader.OnLoadingSceneFinished.RemoveAll(this);
    loader.OnLoadingSceneFinished.Add(this, &UI_Iris::OnLoadingSceneFinished);
}

void UI_Iris::OnDestroy() {
    if (const Ref<SceneLoader> loader = SceneLoader::FindInstance()) loader->OnLoadingSceneFinished.RemoveAll(this);
}

void UI_Iris::OnLoadingSceneFinished() {
    GetObject().SetActive(false);
    if (!SceneLoader::instance()->UseIrisIn()) return;
    // A reward would start its pop-up under the closed iris.
    questGivePlayerReward = Scenes::Find<Quest_GivePlayerReward>();
    if (questGivePlayerReward) questGivePlayerReward->GetObject().SetActive(false);
}

void UI_Iris::ShowLoadingSign() {
    // A closed iris always leads into a scene load, a second later. The fader darkens under it now with its loading
    // sign, as every load does, so that the wait reads as loading; the load then fades from black to black.
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    const Ref<UI_SceneTransitioner> fader = loader ? loader->GetLoadingCanvas() : nullptr;
    if (!fader) return;
    fader->FadeToColor(kBlack, kAuthoredFadeTime, false);
    fader->ToggleLoadingIcon(true);
}

void UI_Iris::SetSize(float size) {
    if (_rectTransform) _rectTransform->SetSizeDelta({size, size});
}

void UI_Iris::Hide() {
    GetObject().SetActive(false);
}

void UI_Iris::PlaceOn(Vec2 targetWorldPosition) {
    const Ref<Camera> camera = Camera::Main();
    if (!_rectTransform || !camera) return;
    const Vec3 screen = camera->WorldToScreenPoint({targetWorldPosition.x, targetWorldPosition.y, 0});
    _rectTransform->SetAnchoredPosition({0, 0});
    _rectTransform->SetAnchoredPosition(_rectTransform->ScreenToLocal({screen.x, screen.y}));
}

void UI_Iris::StartZoom(Vec2 targetWorldPosition, const std::function<void()>& onComplete) {
    if (GetObject().ActiveSelf()) return;
    GetObject().SetActive(true);
    PlaceOn(targetWorldPosition);
    StartRoutine(Close(onComplete));
}

void UI_Iris::StartZoom_Reverse(Vec2 targetWorldPosition, const std::function<void()>& onComplete) {
    if (GetObject().ActiveSelf()) return;
    GetObject().SetActive(true);
    PlaceOn(targetWorldPosition);
    StartRoutine(Open(onComplete));
}

Routine UI_Iris::Close(std::function<void()> onComplete) {
    _diameter = _startSize;
    SetSize(_diameter);
    Tween::Start(this, _startSize, 0, _zoomTime, [this](float size) { _diameter = size; });
    while (_diameter > 0) {
        SetSize(_diameter);
        co_await NextFrame();
    }
    SetSize(0);
    ShowLoadingSign();
    co_await End(false, std::move(onComplete));
}

Routine UI_Iris::Open(std::function<void()> onComplete) {
    _diameter = 0;
    Tween::Start(this, 0, _startSize, _zoomTime, [this](float size) { _diameter = size; });
    SetSize(0);
    bool first = true;
    while (_diameter < _startSize) {
        SetSize(_diameter);
        if (!first) EnableFighters(false);
        first = false;
        co_await NextFrame();
    }
    SetSize(_startSize);
    co_await End(true, std::move(onComplete));
}

Routine UI_Iris::End(bool opened, std::function<void()> onComplete) {
    if (SceneLoader::instance()->UseIrisIn() && questGivePlayerReward) {
        questGivePlayerReward->GetObject().SetActive(true);
    }
    questGivePlayerReward = nullptr;
    if (opened) {
        // Switching off ends this routine: an opening reports nothing.
        GetObject().SetActive(false);
        EnableFighters(true);
    }
    co_await Seconds(kSettleTime);
    if (onComplete) onComplete();
}

} // namespace TVX
