/*
 * Owns the controls, gamepads and players, and runs the two halves of a frame. ReadDevices settles
 * keys, pads and pointers; after the on-screen controls have reported, MapActions combines all
 * sources into one value per action and lets the players raise their events. It also decides which
 * player gets a gamepad that is connected or left over.
 */
#include "engine/input/internal/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/input/internal/SdlDevices.h"

namespace engine {

// `bindings` is declared before the members that are sized by it, and so is ready when they are
// built.
InputSystem::InputSystem(const DataFolder& data)
    : bindings(InputBindings::Load(data)),
      players{InputPlayer(0, bindings.actions.size()), InputPlayer(1, bindings.actions.size())},
      _touchControls(bindings.actions.size()) {}

// Defined here because destroying the unique_ptr needs the complete SdlDevices.
InputSystem::~InputSystem() = default;

void InputSystem::OpenDevices() {
    _devices = std::make_unique<SdlDevices>(*this);
}

void InputSystem::ReadDevices() {
    // Comes first, so that what it reports still counts in this frame. Without opened devices,
    // only virtual ones report.
    if (_devices) _devices->Exchange();

    pointers.BeginFrame();
    for (Control& key : _keys) key.BeginFrame();
    for (const auto& gamepad : _gamepads) gamepad->BeginFrame(bindings.stickDeadZone);
}

void InputSystem::MapActions() {
    // These begin their frame here and not in ReadDevices, to include what the on-screen controls
    // report between the two.
    for (auto& [positive, negative] : _touchControls) {
        positive.BeginFrame();
        negative.BeginFrame();
    }

    // Both players are mapped before either raises events, so a listener may ask about the other
    // one too. An exception ends that player's events for the frame, not the other's.
    for (InputPlayer& player : players) MapActions(player);
    for (InputPlayer& player : players) {
        try {
            player.RaiseEvents();
        } catch (const std::exception& error) {
            Log::Error("A listener to player {}'s input failed: {}", player.PlayerId(), error.what());
        }
    }
}

void InputSystem::MapActions(InputPlayer& player) {
    for (size_t i = 0; i < bindings.actions.size(); ++i) {
        const BoundAction& action = bindings.actions[i];
        float value = PadLevel(action.positive, player) - PadLevel(action.negative, player);
        InputDevice source = InputDevice::Gamepad;
        const auto consider = [&](InputDevice device, float pushed) {
            // Only a stronger push takes over, so on a tie the gamepad goes before the keyboard,
            // and the keyboard before touch. A stick at -0.4 loses to a key level of 1, but stays
            // if two opposite keys cancel out to 0. Gamepads are switched off by their own
            // SetEnabled.
            if (!_keysAndTouchEnabled || std::abs(pushed) <= std::abs(value)) return;
            value = pushed;
            source = device;
        };

        consider(InputDevice::Keyboard, KeyLevel(action.positive, player) - KeyLevel(action.negative, player));
        if (player.PlayerId() == 0) {
            consider(InputDevice::Touch, _touchControls[i].positive.Level() - _touchControls[i].negative.Level());
        }
        player._actions[i].Follow(value, source);
    }
}

float InputSystem::KeyLevel(const BoundControls& bound, const InputPlayer& player) {
    float level = 0;
    // The highest level counts, so two keys for the same action do not add up.
    for (const Key key : bound.keys[player.PlayerId()]) level = std::max(level, ControlOf(key).Level());
    return level;
}

float InputSystem::PadLevel(const BoundControls& bound, const InputPlayer& player) {
    float level = 0;
    for (const Gamepad* gamepad : player.Gamepads()) {
        for (const PadControl control : bound.pad) level = std::max(level, gamepad->Level(control));
    }
    return level;
}

Gamepad& InputSystem::Connect(std::string name, bool hasMotors) {
    // Held by pointer, so references to a gamepad survive the list growing.
    Gamepad& gamepad = *_gamepads.emplace_back(std::make_unique<Gamepad>(std::move(name), hasMotors));
    const auto taker = std::ranges::find_if(players, [](const InputPlayer& each) { return each.Gamepads().empty(); });
    // If both players have one, it stays unassigned as a spare.
    if (taker != players.end()) taker->AssignGamepad(gamepad);
    return gamepad;
}

void InputSystem::Disconnect(const Gamepad& gamepad) {
    for (InputPlayer& player : players) {
        if (!Contains(player.Gamepads(), &gamepad)) continue;
        // Someone whose battery has died picks up the spare.
        const auto spare = std::ranges::find_if(_gamepads, [this](const auto& each) { return !IsAssigned(*each); });
        // Only after the search for a spare: until now the departing gamepad counts as assigned,
        // and so cannot be chosen to replace itself.
        player.RemoveGamepad(gamepad);
        if (player.Gamepads().empty() && spare != _gamepads.end()) player.AssignGamepad(**spare);
    }
    // Destroys the gamepad, so the players must have let go of it before.
    std::erase_if(_gamepads, [&](const auto& each) { return each.get() == &gamepad; });
}

bool InputSystem::IsAssigned(const Gamepad& gamepad) const {
    return std::ranges::any_of(players, [&](const InputPlayer& each) { return Contains(each.Gamepads(), &gamepad); });
}

void InputSystem::SetControllersEnabled(bool enabled) {
    _keysAndTouchEnabled = enabled;
    for (const auto& gamepad : _gamepads) gamepad->SetEnabled(enabled);
}

void InputSystem::ReleaseKeysAndPointers() {
    for (Control& key : _keys) key.Set(false);
    pointers.CancelAll();
}

} // namespace engine
