/*
 * Copies one player's device state into flags once a frame, with the game state deciding between
 * the menu set and the combat set. Combat reading fills directions and buttons first, then
 * attacks, then running and dodging, and applies the standard-button lock last. A scene fade calls
 * StopAllInput and disables the component until the fade completes. Start is followed across
 * frames in _holdingStart, by which the readers tell a new press from one still held.
 */
#include "game/core/input/PlayerInput.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/types/Type.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"

namespace TVX {
namespace {

/// Ahead of the fighters and menus that read the flags.
constexpr int kOrder = -1000;

// The comparisons are strict: an axis at exactly 0.3 still counts as centred, while 0.31 gives 1
// and -0.31 gives -1.
constexpr float kDeadZone = 0.3f;
constexpr float kRunThreshold = 0.9f;
constexpr float kDodgeThreshold = 0.9f;

int DirectionOf(float axis) {
    return std::abs(axis) > kDeadZone ? static_cast<int>(Sign(axis)) : 0;
}

} // namespace

REGISTER_TYPE(PlayerInput, CombatInput);

void PlayerInput::Describe(Type<PlayerInput>& type) {
    type.Order(kOrder)
        .Field("_playerId", &PlayerInput::_playerId)
        .Field("m_LockInput", &PlayerInput::m_LockInput)
        .Field("_inputActiveVariable", &PlayerInput::InputActiveVariable)
        .Field("_isGamepadActive", &PlayerInput::_isGamepadActive);
}

InputPlayer& PlayerInput::InputMapperPlayer() const {
    return Input::Player(_playerId);
}

bool PlayerInput::IsGamepadActive() const {
    // With no variable assigned, the gamepad is assumed.
    return !_isGamepadActive || _isGamepadActive->Value();
}

void PlayerInput::SetLockInput(bool locked) {
    m_LockInput = locked;
    if (InputActiveVariable) InputActiveVariable->SetValue(!locked);
}

void PlayerInput::ResetDebugMenuInput() {
    UI_Jump = UI_Special = UI_Block = UI_Swap = UI_StartInput = false;
    Jump = Block = Recruit = Taunt = Run = false;
}

void PlayerInput::StopAllInput() {
    SetInputsToZero();
    ClearStandardButtons();
    Run = Dodge = BackAttack = StartInput = _dodgeLimit = false;
}

void PlayerInput::FullResetForInput() {
    StartInput = InputMapperPlayer().Button("Start").held;
}

Routine PlayerInput::CoResetStart() {
    co_await NextFrame();
    co_await NextFrame();
    FullResetForInput();
}

void PlayerInput::Start() {
    // Sends the authored lock value to InputActiveVariable, so that the two agree from the first
    // frame.
    SetLockInput(m_LockInput);

    const Ref<UI_SceneTransitioner> fader = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>();
    if (!fader) return;
    fader->OnFadeStart.Add(this, &PlayerInput::OnFadeStart);
    fader->OnFadeOutComplete.Add(this, &PlayerInput::OnFadeComplete);
    fader->OnFadeInComplete.Add(this, &PlayerInput::OnFadeComplete);
    // A fade that began before the handlers were added has already sent its OnFadeStart, so its
    // state is asked for directly.
    SetEnabled(!fader->IsFadeRunning());
}

void PlayerInput::OnFadeStart() {
    // A disabled component gets no Update, so a direction or button left set here would stay set
    // for the whole fade.
    StopAllInput();
    SetEnabled(false);
}

void PlayerInput::Update() {
    const InputPlayer& player = InputMapperPlayer();
    switch (GameState::CurrentState) {
        // Nothing is read in this state, so the other flags keep what was last written to them;
        // only Start is tracked.
        case GameStates::Tutorial: break;
        case GameStates::Paused:
        case GameStates::Cinematic: ReadMenu(player); break;
        case GameStates::Playing:
            PortraitStart = false;
            if (m_LockInput) {
                // Repeated in each locked frame. The return also skips TrackStartButton, so
                // _holdingStart keeps its value from before the lock.
                StopAllInput();
                return;
            }
            ReadCombat(player);
            break;
    }
    // Has to follow the readers, which still need last frame's _holdingStart.
    TrackStartButton(player);
}

void PlayerInput::ReadMenu(const InputPlayer& player) {
    UI_HorizontalDir = DirectionOf(player.Axis("MoveHorizontal"));
    UI_VerticalDir = DirectionOf(player.Axis("MoveVertical"));
    UI_HorizontalRelease = player.EitherSide("MoveHorizontal").up;
    UI_VerticalRelease = player.EitherSide("MoveVertical").up;

    UI_Quick = player.Button("QuickAttack").down;
    UI_Heavy = player.Button("HeavyAttack").down;
    UI_Special = player.Button("SpecialAttack").down;
    UI_Block = player.Button("Block").down;
    UI_Swap = player.Button("Recruit").down;

    (InPortrait ? PortraitJump : UI_Jump) = player.Button("Jump").down;
    UI_Jump = UI_Jump || UI_Quick;
    PortraitStart = InPortrait && player.Button("Start").down;

    if (UI_Special) StartInput = false;
    // A new press raises UI_StartInput in its first frame. During the hold the flag is left alone,
    // until TrackStartButton sees the release.
    if (_holdingStart) return;
    UI_StartInput = player.Button("Start").held;
    if (StartInput) StartRoutine(CoResetStart());
}

void PlayerInput::ReadCombat(const InputPlayer& player) {
    HorizontalDir = DirectionOf(player.Axis("MoveHorizontal"));
    VerticalDir = DirectionOf(player.Axis("MoveVertical"));
    Jump = player.Button("Jump").down;
    JumpRelease = player.Button("Jump").up;
    Recruit = player.Button("Recruit").down;
    Taunt = player.Button("Taunt").down;
    // Sampled only if Start was up last frame, so code that clears StartInput during a hold does
    // not see it raised again by the same press.
    if (!_holdingStart) StartInput = player.Button("Start").held;

    const bool blockHeld = player.Button("Block").held;
    if (!blockHeld) _LockBlockUntilRelease = false;
    Block = blockHeld && !_LockBlockUntilRelease;

    ReadAttacks(player);
    if (IsGamepadActive()) {
        ReadDoublePresses(player);
    } else {
        ReadTouchStick(player);
    }
    // Comes last because BackAttack is worked out from Quick and Heavy: under the lock those two
    // end up false, while BackAttack can still be true.
    StopAllStandardButtonInput();
}

void PlayerInput::ReadAttacks(const InputPlayer& player) {
    const ButtonState& quick = player.Button("QuickAttack");
    // A press is taken from Quick only where a simple tap uses the interactable. If the use has to
    // be held or happens by itself, the press still attacks, while InteractQuick follows the held
    // button.
    const bool pressInteracts = InInteractRange && !_inHoldInteraction && !_inAutoInteractive;
    Quick = quick.down && !pressInteracts;
    InteractQuick = quick.held && InInteractRange;

    Heavy = player.Button("HeavyAttack").down;
    BackAttack = Quick && Heavy;

    const ButtonState& special = player.Button("SpecialAttack");
    Special = special.down;
    // Not one of the standard buttons that ClearStandardButtons resets, so the lock is tested
    // here.
    SpecialHold = special.held && !LockStandardButtonPress;
}

void PlayerInput::ReadDoublePresses(const InputPlayer& player) {
    Run = HorizontalDir != 0 && player.EitherSide("MoveHorizontal").doublePressHeld;
    Dodge = player.EitherSide("MoveVertical").doublePressDown;
}

void PlayerInput::ReadTouchStick(const InputPlayer& player) {
    Run = std::abs(player.Axis("MoveHorizontal")) > kRunThreshold;

    const bool pushedToDodge = std::abs(player.Axis("MoveVertical")) > kDodgeThreshold;
    // One push gives one dodge. Readings of 0.95, 0.95, 0.5 and 0.95 give a dodge, nothing,
    // nothing and a dodge, since a reading of 0.9 or less rearms it.
    Dodge = pushedToDodge && !_dodgeLimit;
    _dodgeLimit = pushedToDodge;
}

void PlayerInput::TrackStartButton(const InputPlayer& player) {
    _holdingStart = player.Button("Start").held;
    if (!_holdingStart) StartInput = _justEnabled = false;
    if (!_holdingStart || _justEnabled) UI_StartInput = false;
}

} // namespace TVX
