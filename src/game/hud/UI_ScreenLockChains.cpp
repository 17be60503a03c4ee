/*
 * Moves the screen's chains and padlock through a small state machine: hidden, intro, idle, outro
 * and back to hidden. Showing starts the chains at once and the padlock after a delay counted in
 * Update, while hiding opens only the padlock. PlayLockSparks, called from the padlock's
 * animation, then carries the state on: it ends the intro, and in the outro it starts the routine
 * that releases the chains group by group. Chains, padlock and effects that are not assigned are
 * skipped.
 */
#include "game/hud/UI_ScreenLockChains.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/UI_LevelUpManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

/// The chains break away top first, then the sides, then the bottom.
constexpr float kExitStagger = 0.075f;
/// Between a level-up panel and the padlock below it, in the interface's units.
constexpr float kLevelUpGap = 12;

// Clears the listed triggers before setting the new one, so that a request left pending by an
// earlier phase cannot fire in this one. With set left empty it only clears.
void Retrigger(Animator& animator, std::initializer_list<std::string_view> reset, std::string_view set = {}) {
    for (const std::string_view trigger : reset) animator.ResetTrigger(trigger);
    if (!set.empty()) animator.SetTrigger(set);
}

} // namespace

REGISTER_TYPE(UI_ScreenLockChains);

void UI_ScreenLockChains::Describe(Type<UI_ScreenLockChains>& type) {
    type.Field("_lockIntroSparksVFX", &UI_ScreenLockChains::_lockIntroSparksVFX)
        .Field("_lockSparksVFX", &UI_ScreenLockChains::_lockSparksVFX)
        .Field("_lockUnlockVFX", &UI_ScreenLockChains::_lockUnlockVFX)
        .Field("_lockAppearSFX", &UI_ScreenLockChains::_lockAppearSFX)
        .Field("_lockBreakSFX", &UI_ScreenLockChains::_lockBreakSFX)
        .Field("_chainAnimators", &UI_ScreenLockChains::_chainAnimators)
        .Field("_lockAnimator", &UI_ScreenLockChains::_lockAnimator)
        .Field("_showLockDelay", &UI_ScreenLockChains::_showLockDelay)
        .Method("WobbleAllChains", &UI_ScreenLockChains::WobbleAllChains)
        .Method("PlayLockSparks", &UI_ScreenLockChains::PlayLockSparks);
}

void UI_ScreenLockChains::OnEnable() {
    _instance = this;
    _state = ChainsStates::IdleHidden;
}

// A newer object may have taken over the instance in its OnEnable, and its reference must survive
// this one's end.
void UI_ScreenLockChains::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// The animators must be listed in the order of ChainDirections: top, bottom, left, right. An index
// past the end of the list gives null, as does an unassigned entry, so callers test the result.
Animator* UI_ScreenLockChains::Chain(ChainDirections direction) const {
    const auto index = static_cast<size_t>(direction);
    return index < _chainAnimators.size() ? _chainAnimators[index].Get() : nullptr;
}

void UI_ScreenLockChains::ShowChains() {
    _showingLock = false;
    _state = ChainsStates::Intro;
    _showLockDelayTimer = 0;
    TVXAudio::PlayOneShot(_lockAppearSFX);
    for (const Ref<Animator>& chain : _chainAnimators) {
        if (chain) Retrigger(*chain, {"Wobble", "Exit"}, "Show");
    }
    // The padlock is only cleared here; ShowLock sets its trigger once the delay has run out.
    if (_lockAnimator) Retrigger(*_lockAnimator, {"Wobble", "Exit"});
}

void UI_ScreenLockChains::HideChains(bool bPlaySound) {
    _state = ChainsStates::Outro;
    if (bPlaySound) TVXAudio::PlayOneShot(_lockBreakSFX);
    if (_lockAnimator) Retrigger(*_lockAnimator, {"Wobble", "Show"});
    // The chains are cleared but not sent away yet: their exit waits until the padlock's animation
    // calls PlayLockSparks in the Outro state.
    for (const Ref<Animator>& chain : _chainAnimators) {
        if (chain) Retrigger(*chain, {"Wobble", "Show"});
    }
    if (_lockAnimator) _lockAnimator->SetTrigger("Exit");
}

// The number is a ChainDirections value, so 0 is the top, and only that one shakes the padlock
// too. A number outside the list finds no chain and does nothing.
void UI_ScreenLockChains::WobbleChain(int chainNumber) {
    const auto direction = static_cast<ChainDirections>(chainNumber);
    if (Animator* chain = Chain(direction)) chain->SetTrigger("Wobble");
    if (direction == ChainDirections::Top && _lockAnimator) _lockAnimator->SetTrigger("Wobble");
}

void UI_ScreenLockChains::WobbleAllChains() {
    for (const Ref<Animator>& chain : _chainAnimators) {
        if (chain) chain->SetTrigger("Wobble");
    }
    if (_lockAnimator) _lockAnimator->SetTrigger("Wobble");
}

void UI_ScreenLockChains::OnEnemyDied(float completePercent) {
    if (!_lockAnimator) return;
    // The share falls as the fight goes on: 0.75 gives Damage_1, 0.5 gives Damage_2, and 0.4 or
    // less gives Damage_3.
    const std::string_view damage = completePercent > 0.7f   ? "Damage_1"
                                    : completePercent > 0.4f ? "Damage_2"
                                                             : "Damage_3";
    _lockAnimator->ResetTrigger(damage);
    _lockAnimator->SetTrigger(damage);
}

void UI_ScreenLockChains::ShowLock() {
    if (_showingLock) return;
    _showingLock = true;
    if (_lockAnimator) _lockAnimator->SetTrigger("Show");
}

void UI_ScreenLockChains::Update() {
    KeepClearOfLevelUps();
    // Leaving the Intro state also stops the countdown, so a padlock not yet shown stays away if
    // the chains are hidden early.
    if (_state != ChainsStates::Intro || _showingLock) return;
    _showLockDelayTimer += Time::DeltaTime();
    if (_showLockDelayTimer >= _showLockDelay) ShowLock();
}

void UI_ScreenLockChains::KeepClearOfLevelUps() {
    RectTransform& padlock = RectTransform::Of(GetObject());
    // The home place is taken once, before the first shift; reading it anew each frame would take
    // a shifted place for home.
    if (!_padlockHome) _padlockHome = padlock.AnchoredPosition();
    UI_LevelUpManager::KeepBelowShownPanels(padlock, *_padlockHome, kLevelUpGap);
}

void UI_ScreenLockChains::PlayLockSparks() {
    switch (_state) {
        case ChainsStates::Intro:
            if (_lockIntroSparksVFX) _lockIntroSparksVFX->Play();
            _state = ChainsStates::Idle;
            break;
        case ChainsStates::Idle:
            if (_lockSparksVFX) _lockSparksVFX->Play();
            break;
        case ChainsStates::Outro:
            if (_lockUnlockVFX) _lockUnlockVFX->Play();
            StartRoutine(ExitChains());
            // Back to hidden at once, while the routine still runs, so a further call from the
            // animation cannot start a second exit.
            _state = ChainsStates::IdleHidden;
            break;
        case ChainsStates::IdleHidden: break;
    }
}

Routine UI_ScreenLockChains::ExitChains() {
    if (Animator* top = Chain(ChainDirections::Top)) top->SetTrigger("Exit");
    co_await RealSeconds(kExitStagger);
    for (const ChainDirections side : {ChainDirections::Left, ChainDirections::Right}) {
        if (Animator* chain = Chain(side)) chain->SetTrigger("Exit");
    }
    co_await RealSeconds(kExitStagger);
    if (Animator* bottom = Chain(ChainDirections::Bottom)) bottom->SetTrigger("Exit");
}

} // namespace TVX
