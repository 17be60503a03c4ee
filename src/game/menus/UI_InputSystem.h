#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"

namespace TVX {

class PlayerInput;
class UI_InputSelectable;
class UI_MenuScreen;
class UI_ScreenManager;

/// Turns the menu flags of one or two players' inputs into menu events for each player slot: moves that repeat
/// while held, select, back, X, Y, Start and the triggers. It keeps each slot's current item, and plays the menu's
/// sounds when a screen asks for them. Everything runs in real time, so menus work while the game stands still.
class UI_InputSystem : public Component {
public:
    /// Slot, direction, the slot's current item, and the sound and internal-move flags that handlers may set.
    using PlayerMovementEvent = Event<int, Vec2, Ref<UI_InputSelectable>&, bool&, bool&>;
    using PlayerMoveReleaseEvent = Event<int, bool&>;
    using PlayerSelectionEvent = Event<int, Ref<UI_InputSelectable>, bool&>;
    using PlayerXPressEvent = Event<int, Ref<UI_InputSelectable>, bool&>;
    using PlayerYPressEvent = Event<int, Ref<UI_InputSelectable>, bool&>;
    using PlayerHitStartEvent = Event<int, bool&>;
    using PlayerHitTriggerEvent = Event<int, bool&>;

    static void Describe(Type<UI_InputSystem>& type);

    bool CanReceiveInput() const { return _canReceiveInput; }
    /// Takes effect at once; the players' input components follow 0.25 s of real time later.
    void ToggleCanReceiveInput(bool on);

    /// A locked slot hears only back and Start.
    bool IsPlayerLocked(int player) const;
    void LockPlayerInput(int player);
    void UnlockPlayerInput(int player);
    void ToggleAllPlayerInput(bool locked);

    void SetPlayerSelectable(int player, Ref<UI_InputSelectable> selectable, bool forceBoth);
    /// Puts the item into every slot, without a hover update.
    void ReassignStartSelectable(Ref<UI_InputSelectable> selectable);
    void HandleSelectableHover(int player);
    /// Per slot, the slot's index when it holds the item, else -1.
    std::vector<int> CheckStartSelection(const Ref<UI_InputSelectable>& selectable) const;
    Ref<UI_InputSelectable> CurrentSelectable(int slot) const;

    /// Forgets the first slot's back, select and Start presses, and clears the inputs' menu presses.
    void ResetPlayerInputs();
    void ResetPlayerInput_NoWait();

    /// Plays the sound if a handler asked for one (or `force`), unless it has just played.
    void PlayOneShot(const std::string& sound, bool force);
    /// For on-screen buttons, which ask for no flag.
    void PlayTapSFX(const std::string& sound);
    void PlayTapSFXNavigate() { PlayTapSFX(_sfxNavigate); }
    void PlayTapSFXConfirm() { PlayTapSFX(_sfxConfirm); }
    void PlayTapSFXReturn() { PlayTapSFX(_sfxReturn); }
    void PlayTapSFXCannot() { PlayTapSFX(_sfxCannot); }

    const std::string& SFXNavigate() const { return _sfxNavigate; }
    const std::string& SFXConfirm() const { return _sfxConfirm; }
    const std::string& SFXReturn() const { return _sfxReturn; }
    const std::string& SFXCannot() const { return _sfxCannot; }
    Ref<UI_ScreenManager> ScreenManager() const { return _screenManager; }
    int SlotCount() const { return static_cast<int>(_playerInputs.size()); }

    PlayerMovementEvent OnPlayerMovedDoubleCheck;
    PlayerMovementEvent OnPlayerMoved;
    PlayerMoveReleaseEvent OnPlayerHorizontalReleased;
    PlayerMoveReleaseEvent OnPlayerVerticalReleased;
    /// Select, X and Y name the player id of the slot's input; every other event names the slot.
    PlayerSelectionEvent OnPlayerSelected;
    PlayerSelectionEvent OnPlayerDeselect;
    PlayerXPressEvent OnPlayerXPress;
    PlayerYPressEvent OnPlayerYPress;
    PlayerHitStartEvent OnPlayerHitStart;
    PlayerHitTriggerEvent OnPlayerHitTriggerLeft;
    PlayerHitTriggerEvent OnPlayerHitTriggerRight;

private:
    /// A button's state last frame, and the latch that lets it fire once per press.
    struct ButtonLatch {
        bool previous = false;
        bool latched = false;
    };
    struct Slot {
        bool locked = false;
        int horizontal = 0;
        int vertical = 0;
        bool justMoved = false;
        /// Shared by select, X and Y, so that one press raises one of them.
        ButtonLatch select;
        ButtonLatch back;
        ButtonLatch start;
        ButtonLatch triggerLeft;
        ButtonLatch triggerRight;
    };
    struct InputSoundDelayContainer {
        std::string SoundName;
        float SoundTime = 0;
    };
    enum class Axis { Horizontal, Vertical };

    void OnEnable() override;
    void Update() override;

    Routine FillSlotsNextFrame();
    Routine SwitchInputsLater(bool on);
    Ref<UI_MenuScreen> CurrentScreen() const;
    int ScreenPlayerCount() const;
    void UpdateSlot(int slot);
    void BackCheck(int slot);
    void TriggerCheck(int slot);
    void StartCheck(int slot);
    void SelectCheck(int slot);
    void MoveCheck(int slot, Axis axis);
    void HoldToRepeat(int slot);
    void ClearLatches(int slot);
    void AgeSounds();

    /// Sets the latch on a change of the flag, and says whether that fires the event. Callers store the flag as
    /// `previous` only after raising, reading it again: a handler may have cleared it.
    static bool Pressed(ButtonLatch& latch, bool flag);
    template <class... Args>
    void Raise(const Event<Args...>& event, auto&&... args) {
        if (!event.HasListeners()) return;
        event.Invoke(args...);
        _justInputted = true;
    }

    std::vector<Ref<PlayerInput>> _playerInputs;
    float _scrollDelayTime = 0;
    float _tickDelayTime = 0;
    float _tickCountMax = 1;
    Curve _tickDelayCurve;
    float _minSoundDelay = 0;
    Ref<UI_ScreenManager> _screenManager;
    std::string _sfxNavigate;
    std::string _sfxConfirm;
    std::string _sfxReturn;
    std::string _sfxCannot;

    bool _canReceiveInput = true;
    std::vector<Ref<UI_InputSelectable>> _currentSelectables;
    std::vector<Slot> _slots;
    /// A router serves at most two slots.
    std::array<float, 2> _scrollDelayTimers{};
    std::array<float, 2> _tickDelayTimers{};
    std::array<float, 2> _tickCount{};
    Vec2 _currentMoveDirection{};
    Vec2 _previousDelayedDirection{};
    /// A button event reached a screen; the next slot processed restarts its repeat.
    bool _justInputted = false;
    bool _makeSound = false;
    /// Handlers own this one: the router never clears it.
    bool _internalMove = false;
    std::vector<InputSoundDelayContainer> _soundDelayList;
};

} // namespace TVX
