#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

/// Fades a room's background sprites to a colour, holds, and fades them back.
class BackgroundColorChanger : public Component {
public:
    enum class State {
        AtStandardColor,
        FadingToNewColor,
        AtNewColor,
        FadingToOldColor,
        WaitingToGoBackToOldColor,
        MAX
    };

    static void Describe(Type<BackgroundColorChanger>& type);

    void StartFadingToNewColor();
    void StartFadingToPreviousColor() { _currentState = State::FadingToOldColor; }
    void SetColorByPercentage(float percent);
    void SetColorByPercentage() { SetColorByPercentage(_currentPercent); }

    State CurrentState() const { return _currentState; }
    float CurrentPercent() const { return _currentPercent; }

private:
    void FixedUpdate() override;

    std::vector<Ref<TwoP5::SpriteComponent>> allSpriteComponent;
    std::vector<Ref<SpriteRenderer>> allSpriteRenderer;
    std::vector<Color> allPreviousColorOnComponent;
    std::vector<Color> allPreviousColorOnRenderer;
    Color _ColorToTurnTo;
    float _durationToFade = 1;
    /// Fractions of a fade a second.
    float _fadeSpeed = 1;
    /// Zero or less holds the new colour until told.
    float _howLongBeforeFadeBack = -1;
    float mHowLongBeforeFadeBackCounter = 0;
    /// 0 is the old colours, 1 the new.
    float _currentPercent = 0;
    State _currentState = State::AtStandardColor;
};

} // namespace TVX
