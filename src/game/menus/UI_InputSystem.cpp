/*
 * Turns each player's input flags into menu events every frame and remembers which item each slot
 * rests on. Update walks the slots, and UpdateSlot runs the button and direction checks in a fixed
 * order before the latches are cleared. Latches make a held button count once, while HoldToRepeat
 * deliberately makes a held direction count again. Listeners can ask for a sound through the
 * shared _makeSound flag, which the PlayOneShot call after each check uses up. Nothing is routed
 * until the slots have been filled, one frame after enabling.
 */
#include "game/menus/UI_InputSystem.h"

#include <algorithm>

#include "engine/types/Type.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr float kInputSwitchDelay = 0.25f;
/// Only the map screen may leave a slot without an item.
constexpr std::string_view kMapScreenMark = "Map";

} // namespace

REGISTER_TYPE(UI_InputSystem);

void UI_InputSystem::Describe(Type<UI_InputSystem>& type) {
    type.Field("_playerInputs", &UI_InputSystem::_playerInputs)
        .Field("_scrollDelayTime", &UI_InputSystem::_scrollDelayTime)
        .Field("_tickDelayTime", &UI_InputSystem::_tickDelayTime)
        .Field("_tickCountMax", &UI_InputSystem::_tickCountMax)
        .Field("_tickDelayCurve", &UI_InputSystem::_tickDelayCurve)
        .Field("_minSoundDelay", &UI_InputSystem::_minSoundDelay)
        .Field("_screenManager", &UI_InputSystem::_screenManager)
        .Field("_sfxNavigate", &UI_InputSystem::_sfxNavigate)
        .Field("_sfxConfirm", &UI_InputSystem::_sfxConfirm)
        .Field("_sfxReturn", &UI_InputSystem::_sfxReturn)
        .Field("_sfxCannot", &UI_InputSystem::_sfxCannot)
        .Method("ToggleCanReceiveInput", &UI_InputSystem::ToggleCanReceiveInput)
        .Method("LockPlayerInput", &UI_InputSystem::LockPlayerInput)
        .Method("UnlockPlayerInput", &UI_InputSystem::UnlockPlayerInput)
        .Method("ToggleAllPlayerInput", &UI_InputSystem::ToggleAllPlayerInput)
        .Method("ResetPlayerInputs", &UI_InputSystem::ResetPlayerInputs)
        .Method("PlayTapSFX", &UI_InputSystem::PlayTapSFX)
        .Method("PlayTapSFXNavigate", &UI_InputSystem::PlayTapSFXNavigate)
        .Method("PlayTapSFXConfirm", &UI_InputSystem::PlayTapSFXConfirm)
        .Method("PlayTapSFXReturn", &UI_InputSystem::PlayTapSFXReturn)
        .Method("PlayTapSFXCannot", &UI_InputSystem::PlayTapSFXCannot);
}

// Emptying _currentSelectables is what holds input back: Update and SetPlayerSelectable both do
// nothing until FillSlotsNextFrame has sized the list again. Locks from before are dropped with
// the old slots.
void UI_InputSystem::OnEnable() {
    _slots.assign(_playerInputs.size(), Slot{});
    _currentSelectables.clear();
    StartRoutine(FillSlotsNextFrame());
}

Routine UI_InputSystem::FillSlotsNextFrame() {
    co_await NextFrame();
    _currentSelectables.assign(_playerInputs.size(), nullptr);
    const Ref<UI_MenuScreen> screen = CurrentScreen();
    if (!screen) co_return;
    // Slots beyond the screen's player count stay empty: with two inputs on a one-player screen,
    // only slot 0 gets the start item.
    for (int slot = 0; slot < std::min(SlotCount(), screen->PlayerCount()); ++slot) {
        _currentSelectables[slot] = screen->StartSelectable();
        if (_currentSelectables[slot]) HandleSelectableHover(slot);
    }
}

// Routing stops or resumes at once, but the input components follow after kInputSwitchDelay in
// real time, so the two disagree for a quarter of a second.
void UI_InputSystem::ToggleCanReceiveInput(bool on) {
    _canReceiveInput = on;
    StartRoutine(SwitchInputsLater(on));
}

Routine UI_InputSystem::SwitchInputsLater(bool on) {
    co_await RealSeconds(kInputSwitchDelay);
    for (const Ref<PlayerInput>& input : _playerInputs) {
        if (input) input->SetEnabled(on);
    }
}

// A player without a slot counts as unlocked.
bool UI_InputSystem::IsPlayerLocked(int player) const {
    return player >= 0 && player < static_cast<int>(_slots.size()) && _slots[player].locked;
}

// A lock holds back triggers, moves and selects; UpdateSlot still handles back and start for a
// locked slot. A player without a slot is ignored.
void UI_InputSystem::LockPlayerInput(int player) {
    if (player >= 0 && player < static_cast<int>(_slots.size())) _slots[player].locked = true;
}

void UI_InputSystem::UnlockPlayerInput(int player) {
    if (_slots.empty()) _slots.resize(2);
    if (player >= 0 && player < static_cast<int>(_slots.size())) _slots[player].locked = false;
}

// True means locked here, the reverse of ToggleCanReceiveInput, where true lets input through.
void UI_InputSystem::ToggleAllPlayerInput(bool locked) {
    for (Slot& slot : _slots) slot.locked = locked;
}

Ref<UI_MenuScreen> UI_InputSystem::CurrentScreen() const {
    return _screenManager ? _screenManager->CurrentScreen() : nullptr;
}

int UI_InputSystem::ScreenPlayerCount() const {
    const Ref<UI_MenuScreen> screen = CurrentScreen();
    return screen ? screen->PlayerCount() : 0;
}

// On a screen that does not allow multiple inputs, every player drives slot 0. Otherwise a player
// beyond the screen's count is dropped, even with forceBoth: on a two-player screen, player 2
// changes nothing. With forceBoth the item goes to all slots, and the screen is told once for
// each.
void UI_InputSystem::SetPlayerSelectable(int player, Ref<UI_InputSelectable> selectable, bool forceBoth) {
    if (_currentSelectables.empty()) return;
    const Ref<UI_MenuScreen> screen = CurrentScreen();
    if (!screen || !screen->AllowMultipleInputs()) {
        player = 0;
    } else if (player > screen->PlayerCount() - 1) {
        return;
    }
    if (!forceBoth) {
        _currentSelectables[player] = selectable;
        HandleSelectableHover(player);
        return;
    }
    for (int slot = 0; slot < SlotCount(); ++slot) {
        _currentSelectables[slot] = selectable;
        HandleSelectableHover(slot);
    }
}

// Unlike SetPlayerSelectable, this does not tell the screen, so no hover follows from it.
void UI_InputSystem::ReassignStartSelectable(Ref<UI_InputSelectable> selectable) {
    std::ranges::fill(_currentSelectables, selectable);
}

void UI_InputSystem::HandleSelectableHover(int player) {
    const Ref<UI_MenuScreen> screen = CurrentScreen();
    if (screen && player < static_cast<int>(_currentSelectables.size()))
        screen->HandleSelectableHover(player, _currentSelectables[player]);
}

// Gives one entry per input, holding the slot's own number if it rests on the item and -1 if not.
// With two inputs and just the second on the item, the result is {-1, 1}.
std::vector<int> UI_InputSystem::CheckStartSelection(const Ref<UI_InputSelectable>& selectable) const {
    std::vector<int> slots(_playerInputs.size(), -1);
    for (int slot = 0; slot < static_cast<int>(_currentSelectables.size()) && slot < SlotCount(); ++slot) {
        if (_currentSelectables[slot] == selectable) slots[slot] = slot;
    }
    return slots;
}

Ref<UI_InputSelectable> UI_InputSystem::CurrentSelectable(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_currentSelectables.size()) ? _currentSelectables[slot] : nullptr;
}

void UI_InputSystem::ResetPlayerInputs() {
    if (!_slots.empty()) {
        Slot& first = _slots[0];
        first.back = {};
        first.select = {};
        first.start = {};
    }
    ResetPlayerInput_NoWait();
}

void UI_InputSystem::ResetPlayerInput_NoWait() {
    for (const Ref<PlayerInput>& input : _playerInputs) {
        if (input) input->ResetDebugMenuInput();
    }
}

// Without force, the sound plays only if _makeSound is set. Clearing the flag afterwards keeps one
// check's request from playing the next check's sound as well.
void UI_InputSystem::PlayOneShot(const std::string& sound, bool force) {
    if (force) {
        _makeSound = true;
    } else if (!_makeSound) {
        return;
    }
    PlayTapSFX(sound);
    _makeSound = false;
}

// Drops a sound that is still in the delay list, and a dropped request does not lengthen the wait.
// With a minimum delay of 0.1 s, a sound played at 0 is refused at 0.05 and plays again at 0.12.
void UI_InputSystem::PlayTapSFX(const std::string& sound) {
    const bool recent =
        std::ranges::any_of(_soundDelayList, [&](const auto& entry) { return entry.SoundName == sound; });
    if (recent) return;
    TVXAudio::PlayOneShot(sound);
    _soundDelayList.push_back({sound, 0});
}

void UI_InputSystem::Update() {
    if (!_canReceiveInput) return;
    const Ref<UI_SceneTransitioner> fader = _screenManager ? _screenManager->Transitioner() : nullptr;
    // Slots are not read during a fade, so their latches keep their state: a button held from
    // before the fade does not fire again after it. Clearing _justInputted keeps an earlier press
    // from resetting the repeat timers later.
    if (fader && fader->Fading) {
        _justInputted = false;
    } else if (!_currentSelectables.empty() && !UI_DebugMenu_Manager::HasControls()) {
        // A slot index is used on the inputs, the items and the latches alike, so the smallest
        // count rules. Without a screen the count is 0 and no slot is updated.
        const int players = std::min({SlotCount(), ScreenPlayerCount(), static_cast<int>(_slots.size())});
        for (int slot = 0; slot < players; ++slot) {
            if (_playerInputs[slot]) UpdateSlot(slot);
        }
    }
    // Runs during a fade or with the debug menu open too, so sounds do not stay blocked through
    // either.
    AgeSounds();
}

void UI_InputSystem::UpdateSlot(int slot) {
    BackCheck(slot);
    if (!_slots[slot].locked) {
        TriggerCheck(slot);
        // Fetched after the back and trigger checks, since their listeners may have changed the
        // screen.
        const Ref<UI_MenuScreen> screen = CurrentScreen();
        if (!_currentSelectables[slot] && screen && screen->ScreenName().find(kMapScreenMark) != std::string::npos) {
            // The map may leave a slot empty. Its latches still have to clear, or each button works only once.
            ClearLatches(slot);
            StartCheck(slot);
            return;
        }
        // _screenManager needs no test here: Update reaches a slot only if a current screen was
        // found through it.
        if (!_currentSelectables[slot]) _screenManager->ResetCurrentSelectable();
        MoveCheck(slot, Axis::Horizontal);
        MoveCheck(slot, Axis::Vertical);
        HoldToRepeat(slot);
        SelectCheck(slot);
    }
    StartCheck(slot);
    // Has to follow the checks, which first bring each latch's previous value up to date.
    ClearLatches(slot);
}

// Any change of the flag counts as a press while the latch is open. For a button that is down for
// two frames, the first raises the event and closes the latch, and the second sees no change. On
// release the flag changes again, and only the closed latch stops that from counting as another
// press; ClearLatches then opens it.
bool UI_InputSystem::Pressed(ButtonLatch& latch, bool flag) {
    if (latch.previous == flag || latch.latched) return false;
    latch.latched = true;
    return true;
}

void UI_InputSystem::BackCheck(int slot) {
    const PlayerInput& input = *_playerInputs[slot];
    ButtonLatch& back = _slots[slot].back;
    if (Pressed(back, input.UI_Special)) Raise(OnPlayerDeselect, slot, _currentSelectables[slot], _makeSound);
    back.previous = input.UI_Special;
    PlayOneShot(_sfxReturn, false);
}

void UI_InputSystem::TriggerCheck(int slot) {
    const PlayerInput& input = *_playerInputs[slot];
    Slot& state = _slots[slot];
    if (Pressed(state.triggerLeft, input.UI_Swap)) Raise(OnPlayerHitTriggerLeft, slot, _makeSound);
    state.triggerLeft.previous = input.UI_Swap;
    // Both triggers in one frame count as the left one.
    if (!input.UI_Swap && Pressed(state.triggerRight, input.UI_Block)) Raise(OnPlayerHitTriggerRight, slot, _makeSound);
    state.triggerRight.previous = input.UI_Block;
    PlayOneShot(_sfxNavigate, false);
}

void UI_InputSystem::StartCheck(int slot) {
    const PlayerInput& input = *_playerInputs[slot];
    ButtonLatch& start = _slots[slot].start;
    if (Pressed(start, input.UI_StartInput)) Raise(OnPlayerHitStart, slot, _makeSound);
    start.previous = input.UI_StartInput;
    PlayOneShot(_sfxConfirm, false);
}

void UI_InputSystem::SelectCheck(int slot) {
    const PlayerInput& input = *_playerInputs[slot];
    ButtonLatch& select = _slots[slot].select;
    // Select, X and Y report the input's own player ID, while the other events report the slot
    // number; listeners must not assume that the two match.
    const int player = input.PlayerID();
    // The input layer reports X as a select press too, so an X press arrives as select.
    if (Pressed(select, input.UI_Jump)) Raise(OnPlayerSelected, player, _currentSelectables[slot], _makeSound);
    select.previous = input.UI_Jump;
    PlayOneShot(_sfxConfirm, false);
    // The three buttons share one latch, so after one of them has fired, the others stay silent
    // until it opens again.
    if (Pressed(select, input.UI_Quick)) Raise(OnPlayerXPress, player, _currentSelectables[slot], _makeSound);
    select.previous = input.UI_Quick;
    PlayOneShot(_sfxConfirm, false);
    if (Pressed(select, input.UI_Heavy)) Raise(OnPlayerYPress, player, _currentSelectables[slot], _makeSound);
    // The last value stored is the one for Y. It keeps the latch closed while Y is held, since
    // ClearLatches itself looks only at the select flag.
    select.previous = input.UI_Heavy;
    PlayOneShot(_sfxConfirm, false);
}

void UI_InputSystem::MoveCheck(int slot, Axis axis) {
    if (UI_TutorialSlideIn::IsCardOpen()) return;
    const PlayerInput& input = *_playerInputs[slot];
    // A diagonal returns before anything is stored, so both axes keep their last direction until
    // one of them is let go.
    if (input.UI_HorizontalDir != 0 && input.UI_VerticalDir != 0) return;

    const bool horizontal = axis == Axis::Horizontal;
    const int dir = horizontal ? input.UI_HorizontalDir : input.UI_VerticalDir;
    const Vec2 unit = horizontal ? Vec2{1, 0} : Vec2{0, 1};
    Slot& state = _slots[slot];
    int& stored = horizontal ? state.horizontal : state.vertical;
    Ref<UI_InputSelectable>& current = _currentSelectables[slot];

    // justMoved is shared by both axes and allows one move until they rest or HoldToRepeat rearms
    // it. Pressing right compares 1 with a stored 0 and moves; letting go compares 0 with a stored
    // 1, and justMoved stops that change from being a move of its own.
    if (dir != stored && !state.justMoved) {
        state.justMoved = true;
        const Vec2 direction = unit * static_cast<float>(dir);
        bool accepted = true;
        if (OnPlayerMovedDoubleCheck.HasListeners()) {
            // A probe: the screen names the item it would move to, and the router takes it back.
            const Ref<UI_InputSelectable> before = current;
            OnPlayerMovedDoubleCheck.Invoke(slot, direction, current, _makeSound, _internalMove);
            // An answer that is empty or the same item refuses the move, and OnPlayerMoved is then
            // not raised.
            accepted = current && current != before;
            current = before;
            if (!accepted && !_internalMove) _currentMoveDirection = {};
        }
        if (accepted && OnPlayerMoved.HasListeners()) {
            const Ref<UI_InputSelectable> before = current;
            OnPlayerMoved.Invoke(slot, direction, current, _makeSound, _internalMove);
            // A listener that empties the slot is overruled, so a move does not take away the item
            // the slot had.
            if (!current) current = before;
            _currentMoveDirection =
                unit * static_cast<float>(horizontal ? input.UI_HorizontalDir : input.UI_VerticalDir);
            HandleSelectableHover(slot);
        }
    }
    // Stored even when the move was refused, so the same held direction does not ask again on the
    // next frame.
    stored = dir;
    const PlayerMoveReleaseEvent& released = horizontal ? OnPlayerHorizontalReleased : OnPlayerVerticalReleased;
    if (released.HasListeners() && (horizontal ? input.UI_HorizontalRelease : input.UI_VerticalRelease))
        released.Invoke(slot, _makeSound);
    PlayOneShot(_sfxNavigate, false);
}

// Repeats a held direction in two stages: it first has to be held for _scrollDelayTime, then it
// fires at an interval set by the curve. Must run after both move checks, whose stored directions
// it reads and may reset.
void UI_InputSystem::HoldToRepeat(int slot) {
    Slot& state = _slots[slot];
    // There are two sets of timers: slot 0 has its own, and any later slots share the second.
    const int timer = std::min(slot, 1);
    if (_justInputted) {
        // A held direction fires once more after a button press.
        _currentMoveDirection = {};
        _tickCount[timer] = _scrollDelayTimers[timer] = _tickDelayTimers[timer] = 0;
        state.justMoved = false;
        state.horizontal = state.vertical = 0;
        _justInputted = false;
        return;
    }
    const bool held = state.horizontal != 0 || state.vertical != 0;
    if (held && SameDirection(_currentMoveDirection, _previousDelayedDirection)) {
        _scrollDelayTimers[timer] += Time::UnscaledDeltaTime();
        if (_scrollDelayTimers[timer] >= _scrollDelayTime) {
            _tickDelayTimers[timer] += Time::UnscaledDeltaTime();
            // The curve scales the gap by the number of repeats so far relative to _tickCountMax,
            // which must not be zero; the pace can thus change the longer the direction is held.
            const float interval = _tickDelayCurve.Evaluate(_tickCount[timer] / _tickCountMax) * _tickDelayTime;
            if (_tickDelayTimers[timer] >= interval) {
                // Forgetting the direction makes the next frame's move check see it as new.
                _tickCount[timer] += 1;
                state.justMoved = false;
                state.horizontal = state.vertical = 0;
                _tickDelayTimers[timer] = 0;
            }
        }
    } else {
        _scrollDelayTimers[timer] = 0;
        // Starting the tick timer full makes the first repeat come as soon as the scroll delay is
        // over, if the curve starts at 1 or less. With a delay of 0.4 s, a tick of 0.1 s and a
        // flat curve of 1, repeats come at about 0.4, 0.5 and 0.6 s.
        _tickDelayTimers[timer] = _tickDelayTime;
        _tickCount[timer] = 0;
    }
    _previousDelayedDirection = _currentMoveDirection;
}

// A latch opens only when the button is up both now and in the stored value. The move lock opens
// once both stored directions are zero, whether through release or because HoldToRepeat reset
// them.
void UI_InputSystem::ClearLatches(int slot) {
    const PlayerInput& input = *_playerInputs[slot];
    Slot& state = _slots[slot];
    const auto clear = [](ButtonLatch& latch, bool flag) {
        if (!latch.previous && !flag) latch.latched = false;
    };
    if (state.horizontal == 0 && state.vertical == 0) state.justMoved = false;
    clear(state.select, input.UI_Jump);
    clear(state.back, input.UI_Special);
    clear(state.start, input.UI_StartInput);
    clear(state.triggerLeft, input.UI_Swap);
    clear(state.triggerRight, input.UI_Block);
}

// Ages by unscaled time, so a paused game does not hold sounds back. With a minimum delay of zero,
// every entry goes at the next call.
void UI_InputSystem::AgeSounds() {
    for (InputSoundDelayContainer& entry : _soundDelayList) entry.SoundTime += Time::UnscaledDeltaTime();
    std::erase_if(_soundDelayList, [&](const auto& entry) { return entry.SoundTime >= _minSoundDelay; });
}

} // namespace TVX
