#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Controls.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"

// Devices for tests and bots. They go through the same mapping as real ones, from the next frame on.
namespace engine {

/// A gamepad that is plugged in for as long as it lives. It works the first control that is bound to an action.
class VirtualPad {
public:
    /// Goes to the first player without a gamepad, as a real one does.
    VirtualPad();
    explicit VirtualPad(int player);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    /// Down for one frame and up in the next.
    void Press(InputAction action);
    void Hold(InputAction action, bool held = true);
    void Release(InputAction action) { Hold(action, false); }
    /// Leaves the stick there: x to the right and y up, each from -1 to 1.
    void Move(Vec2 stick) { _gamepad->ReportStick(stick); }
    /// Lets go of every button and of the stick.
    void ReleaseAll();

    Gamepad& Device() const { return *_gamepad; }

private:
    Ref<Gamepad> _gamepad;
};

/// The one keyboard.
namespace VirtualKeys {

/// Down for one frame and up in the next.
void Press(Key key);
void Hold(Key key, bool held = true);
void Release(Key key);

} // namespace VirtualKeys

/// A finger, or the mouse when given Pointer::kMouse. Positions are in screen pixels from the lower left corner.
class VirtualFinger {
public:
    explicit VirtualFinger(int64_t id = 0) : _id(id) {}

    /// Down for one frame and up in the next.
    void Tap(Vec2 position);
    void Touch(Vec2 position);
    void MoveTo(Vec2 position);
    void Lift();

private:
    int64_t _id;
    Vec2 _position;
};

} // namespace engine
