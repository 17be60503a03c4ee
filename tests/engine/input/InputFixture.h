#pragma once

#include <string>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {

/// The engine, running with the game's own bindings.
class InputFixture : public EngineTest {
protected:
    static std::string GameBindings() {
        return ReadFile(Fixture("../../content/settings/input.yaml").lexically_normal());
    }

    void SetUp() override {
        Write("settings/input.yaml", GameBindings());
        StartEngine();
    }

    /// A letter for each of the next frames: Down, Held, Up, 2 for a double press, = while that lasts, or a dot.
    std::string Trace(int frames, InputAction action, int player = 0, AxisSide side = AxisSide::Positive) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            trace += Letter(Input::Player(player).Button(action, side));
        }
        return trace;
    }

private:
    static char Letter(const ButtonState& button) {
        if (button.doublePressDown) return '2';
        if (button.doublePressHeld) return '=';
        if (button.down) return 'D';
        if (button.up) return 'U';
        return button.held ? 'H' : '.';
    }
};

} // namespace engine
