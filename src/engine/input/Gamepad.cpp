/*
 * Turns a pad's reports into per-frame controls and times its motors. Reports are stored as they
 * arrive, and BeginFrame makes them visible.
 */
#include "engine/input/Gamepad.h"

#include "engine/base/Time.h"

namespace engine {
namespace {

/// A trigger is a button. It lets go further back than it engages, so a trembling finger does not hammer it.
constexpr float kTriggerPress = 0.4f;
constexpr float kTriggerRelease = 0.25f;

} // namespace

void Gamepad::SetVibration(int motor, float level, float seconds) {
    if (motor < 0 || motor >= MotorCount()) return;
    // Rounds up, so that a short span still gets a frame: 0.01 seconds is 0.6 frames, and runs for
    // 1.
    _motors[motor] = {Clamp01(level), CeilToInt(seconds * kFramesPerSecond)};
}

float Gamepad::VibrationLevel(int motor) const {
    return _motors.at(motor).framesLeft > 0 ? _motors[motor].level : 0;
}

void Gamepad::ReportButton(PadControl button, bool held) {
    ControlOf(button).Set(held);
}

void Gamepad::ReportTrigger(PadControl trigger, float pull) {
    // Between the two thresholds the button keeps its state: a pull of 0.3 neither presses nor
    // releases.
    if (pull > kTriggerPress) ReportButton(trigger, true);
    if (pull < kTriggerRelease) ReportButton(trigger, false);
}

void Gamepad::BeginFrame(float deadZone) {
    // The dead zone is round, and beyond it the stick's values are not rescaled.
    const Vec2 stick = glm::length(_stick) > deadZone ? _stick : Vec2();
    ControlOf(PadControl::StickRight).Slide(Clamp01(stick.x));
    ControlOf(PadControl::StickLeft).Slide(Clamp01(-stick.x));
    ControlOf(PadControl::StickUp).Slide(Clamp01(stick.y));
    ControlOf(PadControl::StickDown).Slide(Clamp01(-stick.y));

    // Comes after the slides, which would otherwise show a frame late.
    for (Control& control : _controls) control.BeginFrame();
    for (Motor& motor : _motors) {
        if (motor.framesLeft > 0) --motor.framesLeft;
    }
}

} // namespace engine
