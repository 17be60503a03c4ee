#pragma once

#include <cstddef>

namespace engine {

// clang-format off
/// A key by its place on the keyboard, named as on a US one. Numbered like USB key codes, except for the modifiers.
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Apostrophe, Grave, Comma, Period, Slash,
    CapsLock, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Right = 79, Left, Down, Up,
    KeypadEnter = 88, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0,
    LeftControl, LeftShift, LeftAlt, LeftSystem, RightControl, RightShift, RightAlt,
};

/// Face buttons go by their place: A is the lowest, B is on the right. Each direction of the stick is a control.
enum class PadControl {
    A, B, X, Y, Back, Start, LeftStickClick, RightStickClick,
    LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    StickUp, StickDown, StickLeft, StickRight,
};
// clang-format on

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::RightAlt) + 1;
inline constexpr size_t kPadControlCount = static_cast<size_t>(PadControl::StickRight) + 1;

enum class InputDevice { Keyboard, Gamepad, Touch };

/// One way along an axis. A plain button has only the positive one.
enum class AxisSide { Positive, Negative };

/// One key, button or half axis, as a level from 0 to 1 that holds for a frame.
class Control {
public:
    /// A press and release that both fall between two frames are played out over the next ones, never lost.
    void Set(bool held);
    /// For analogue controls, where only the latest level counts.
    void Slide(float level);
    void BeginFrame();

    float Level() const { return _level; }
    bool IsHeld() const { return _level > 0; }
    bool WentDown() const { return IsHeld() && !_wasHeld; }

private:
    float _level = 0;
    float _latest = 0;
    int _changesOwed = 0;
    bool _wasHeld = false;
};

} // namespace engine
