/*
 * Switches scenes behind a black screen: LoadScene keeps the name and starts the fade, the fader's
 * completion event starts a routine, and that routine loads the scene, swaps it in and fades back
 * to clear.
 */
#include "game/core/scenes/SimpleSceneLoad.h"

#include <utility>

#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/scenes/UI_SceneTransitioner.h"

namespace TVX {

REGISTER_TYPE(SimpleSceneLoad);

void SimpleSceneLoad::Describe(Type<SimpleSceneLoad>& type) {
    type.Field("_transitioner", &SimpleSceneLoad::_transitioner).Method("LoadScene", &SimpleSceneLoad::LoadScene);
}

void SimpleSceneLoad::LoadScene(std::string sceneName) {
    if (!_transitioner) _transitioner = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>();
    _nextScene = std::move(sceneName);
    _transitioner->FadeToColorForcedBlack();
    _transitioner->OnFadeOutComplete.Add(this, &SimpleSceneLoad::OnFadeOutComplete);
    _transitioner->IncludeDisplayText();
}

void SimpleSceneLoad::OnFadeOutComplete() {
    StartRoutine(SwitchWhenReady());
}

Routine SimpleSceneLoad::SwitchWhenReady() {
    const auto load = Scenes::LoadAsync(_nextScene);
    // Holds the new scene back, so that it cannot take over before the old one is told to unload.
    load->allowActivation = false;
    while (load->progress < SceneOperation::kReadyToActivate) co_await NextFrame();
    Scenes::Unload(Scenes::ActiveName());
    load->allowActivation = true;
    _transitioner->FadeToColor(kClear, kAuthoredFadeTime, false);
    // Other code fades with the same fader, and its fade-outs must not start this switch again.
    _transitioner->OnFadeOutComplete.Remove(this, &SimpleSceneLoad::OnFadeOutComplete);
}

} // namespace TVX
