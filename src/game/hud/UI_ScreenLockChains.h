#pragma once

#include <array>
#include <optional>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace TVX {

/// The chains and padlock that frame the screen while an arena holds the players in a fight: they rattle when a
/// fighter slams a side, the padlock cracks as the fight is won, and all of it breaks away when the arena opens.
class UI_ScreenLockChains : public Component {
public:
    enum class ChainDirections { Top, Bottom, Left, Right };
    enum class ChainsStates { IdleHidden, Intro, Idle, Outro };

    static void Describe(Type<UI_ScreenLockChains>& type);

    static Ref<UI_ScreenLockChains> Instance() { return _instance; }

    void ShowChains();
    void HideChains(bool bPlaySound);
    void WobbleChain(int chainNumber);
    void WobbleAllChains();
    /// The share of the kills still to make.
    void OnEnemyDied(float completePercent);
    void ShowLock();
    /// The padlock's animation calls it as the lock lands, takes a hit and opens.
    void PlayLockSparks();

    ChainsStates State() const { return _state; }

private:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    Routine ExitChains();
    /// The padlock shares the top band's middle with the level-up panels, and steps below them while they show.
    void KeepClearOfLevelUps();
    Animator* Chain(ChainDirections direction) const;

    static inline Ref<UI_ScreenLockChains> _instance;

    Ref<ParticleSystem> _lockIntroSparksVFX;
    Ref<ParticleSystem> _lockSparksVFX;
    Ref<ParticleSystem> _lockUnlockVFX;
    EventPath _lockAppearSFX;
    EventPath _lockBreakSFX;
    std::vector<Ref<Animator>> _chainAnimators;
    Ref<Animator> _lockAnimator;
    float _showLockDelay = 0.4f;

    ChainsStates _state = ChainsStates::IdleHidden;
    float _showLockDelayTimer = 0;
    bool _showingLock = false;
    std::optional<Vec2> _padlockHome;
};

} // namespace TVX
