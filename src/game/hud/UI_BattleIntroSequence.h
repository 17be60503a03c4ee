#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace engine {
class Animator;
} // namespace engine

namespace TVX {

/// The banner that opens a battle, played by the players' fanfare.
class UI_BattleIntroSequence : public Singleton<UI_BattleIntroSequence> {
public:
    static void Describe(Type<UI_BattleIntroSequence>& type);

    /// Plays the banner from its start; without a banner or a state to play, nothing happens.
    static void PlayIntro();
    static std::string introStateName();

private:
    void Awake() override;

    static inline Ref<UI_BattleIntroSequence> _instance;

    Ref<Animator> _animator;
    std::string _introStateName;
};

/// Lets a scene fade the screen out and the level music with it, from a wired call.
class ScreenTransitionFadeCaller : public Component {
public:
    static void Describe(Type<ScreenTransitionFadeCaller>& type);

    void DoFade();

private:
    float _DurationOfFade = 1;
    Color _Color = kBlack;
    bool _CallOnStart = false;
    bool _DoingFade = false;
};

} // namespace TVX
