#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/input/Controls.h"

namespace engine {

/// A connected gamepad. A Ref to it reads as empty once it is unplugged.
class Gamepad : public Object {
public:
    /// The heavy one, then the light one.
    static constexpr int kMotors = 2;

    Gamepad(std::string name, bool hasMotors) : _name(std::move(name)), _hasMotors(hasMotors) {}

    const std::string& Name() const { return _name; }

    /// A disabled pad reads as untouched.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    float Level(PadControl control) const { return _enabled ? _controls[static_cast<size_t>(control)].Level() : 0; }

    /// 0 for a pad that cannot vibrate.
    int MotorCount() const { return _hasMotors ? kMotors : 0; }
    /// Runs one motor at a level from 0 to 1 for a span of real time, replacing what it was doing.
    void SetVibration(int motor, float level, float seconds);
    void StopVibration() { _motors = {}; }
    float VibrationLevel(int motor) const;

    /// What the device reports. It shows from the next frame on.
    void ReportButton(PadControl button, bool held);
    void ReportTrigger(PadControl trigger, float pull);
    /// x to the right and y up, each from -1 to 1.
    void ReportStick(Vec2 position) { _stick = position; }
    void BeginFrame(float deadZone);

private:
    struct Motor {
        float level = 0;
        int framesLeft = 0;
    };

    Control& ControlOf(PadControl control) { return _controls[static_cast<size_t>(control)]; }

    std::string _name;
    std::array<Control, kPadControlCount> _controls;
    std::array<Motor, kMotors> _motors;
    Vec2 _stick;
    bool _hasMotors;
    bool _enabled = true;
};

} // namespace engine
