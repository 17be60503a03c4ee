/*
 * Starts a battle banner's animation through a static call, and fades the screen and the level
 * music on request. PlayIntro reaches the banner through the instance that Awake stores, so it
 * does nothing before then. DoFade gives the music and the picture the same duration.
 */
#include "game/hud/UI_BattleIntroSequence.h"

#include "engine/animation/Animator.h"
#include "engine/types/Type.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {

REGISTER_TYPE(UI_BattleIntroSequence);

void UI_BattleIntroSequence::Describe(Type<UI_BattleIntroSequence>& type) {
    type.Field("_introStateName", &UI_BattleIntroSequence::_introStateName);
}

void UI_BattleIntroSequence::Awake() {
    _instance = this;
    _animator = GetComponent<Animator>();
}

std::string UI_BattleIntroSequence::introStateName() {
    return _instance ? _instance->_introStateName : "";
}

void UI_BattleIntroSequence::PlayIntro() {
    if (!_instance || !_instance->_animator || introStateName().empty()) return;
    // The zero start time restarts a banner that is already playing.
    _instance->_animator->Play(introStateName(), 0, 0.0f);
}

REGISTER_TYPE(ScreenTransitionFadeCaller);

void ScreenTransitionFadeCaller::Describe(Type<ScreenTransitionFadeCaller>& type) {
    type.Field("_DurationOfFade", &ScreenTransitionFadeCaller::_DurationOfFade)
        .Field("_Color", &ScreenTransitionFadeCaller::_Color)
        .Field("_CallOnStart", &ScreenTransitionFadeCaller::_CallOnStart)
        .Method("DoFade", &ScreenTransitionFadeCaller::DoFade);
}

void ScreenTransitionFadeCaller::DoFade() {
    MusicManager::instance()->StopLevelMusic(_DurationOfFade);
    // The music stops even where no fader is loaded; _DoingFade is set only when the picture fades
    // too.
    if (const Ref<UI_SceneTransitioner> fader = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>()) {
        fader->FadeToColor(_Color, _DurationOfFade, true);
        _DoingFade = true;
    }
}

} // namespace TVX
