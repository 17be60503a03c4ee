#pragma once

#include "game/core/input/CombatInput.h"

namespace engine {
class InputPlayer;
} // namespace engine

namespace TVX {

class BoolVariable;

/// Reads one player's devices once a frame: into the combat flags during play, and into the UI_ flags while the game
/// is paused or in a cinematic.
class PlayerInput : public CombatInput {
public:
    static void Describe(Type<PlayerInput>& type);

    /// Both the input player and the player slot: 0 or 1.
    int PlayerID() const { return _playerId; }
    void SetInputMapperPlayerId(int id) { _playerId = id; }
    void SetGamepadActiveVariable(Ref<BoolVariable> variable) { _isGamepadActive = variable; }
    InputPlayer& InputMapperPlayer() const;
    /// False while the touch controls are in use.
    bool IsGamepadActive() const;

    /// While locked, every combat flag reads false.
    bool LockInput() const { return m_LockInput; }
    void SetLockInput(bool locked);
    /// Keeps a block button that is already held from blocking.
    void LockBlockUntilRelease() { _LockBlockUntilRelease = true; }

    /// Keeps a press made in one screen from acting in the next.
    void ResetDebugMenuInput();
    void StopAllInput();
    void FullResetForInput();

    /// Receives the opposite of the lock; may be empty.
    Ref<BoolVariable> InputActiveVariable;

    bool PortraitStart = false;
    bool SpecialHold = false;

    int UI_HorizontalDir = 0;
    int UI_VerticalDir = 0;
    /// Accept: jump or quick attack.
    bool UI_Jump = false;
    bool UI_Quick = false;
    bool UI_Heavy = false;
    bool UI_Special = false;
    bool UI_Block = false;
    /// The recruit button.
    bool UI_Swap = false;
    bool UI_StartInput = false;
    bool UI_HorizontalRelease = false;
    bool UI_VerticalRelease = false;

private:
    void OnEnable() override { _justEnabled = true; }
    void Start() override;
    void Update() override;

    void OnFadeStart();
    void OnFadeComplete() { SetEnabled(true); }
    Routine CoResetStart();

    void ReadMenu(const InputPlayer& player);
    void ReadCombat(const InputPlayer& player);
    void ReadAttacks(const InputPlayer& player);
    void ReadDoublePresses(const InputPlayer& player);
    void ReadTouchStick(const InputPlayer& player);
    void TrackStartButton(const InputPlayer& player);

    int _playerId = 0;
    Ref<BoolVariable> _isGamepadActive;
    bool m_LockInput = false;
    bool _LockBlockUntilRelease = false;
    bool _holdingStart = false;
    /// Lasts until Start is let go, so that a press from before does not reach a menu.
    bool _justEnabled = false;
    /// The touch stick has dodged and is still pushed.
    bool _dodgeLimit = false;
};

} // namespace TVX
