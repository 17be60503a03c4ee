/*
 * Blends a set of sprites and renderers between the colours they had and one target colour.
 * StartFadingToNewColor records the present colours, and FixedUpdate then steps through the
 * states, moving `_currentPercent` between 0 and 1. Each blend starts from the recorded colours
 * and not from those on screen, so rounding errors do not build up and 0 gives the old colours
 * back.
 */
#include "game/world/BackgroundColorChanger.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/types/Type.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {

REGISTER_TYPE(BackgroundColorChanger);

void BackgroundColorChanger::Describe(Type<BackgroundColorChanger>& type) {
    type.Field("allSpriteComponent", &BackgroundColorChanger::allSpriteComponent)
        .Field("allSpriteRenderer", &BackgroundColorChanger::allSpriteRenderer)
        .Field("_ColorToTurnTo", &BackgroundColorChanger::_ColorToTurnTo)
        .Field("_durationToFade", &BackgroundColorChanger::_durationToFade)
        .Field("_howLongBeforeFadeBack", &BackgroundColorChanger::_howLongBeforeFadeBack)
        .Field("_currentPercent", &BackgroundColorChanger::_currentPercent)
        .Method("StartFadingToNewColor", &BackgroundColorChanger::StartFadingToNewColor)
        .Method("StartFadingToPreviousColor", &BackgroundColorChanger::StartFadingToPreviousColor);
}

void BackgroundColorChanger::StartFadingToNewColor() {
    // The records run parallel to the target lists. An empty target still takes a slot, which
    // keeps the indices matched.
    allPreviousColorOnComponent.assign(allSpriteComponent.size(), Color());
    allPreviousColorOnRenderer.assign(allSpriteRenderer.size(), Color());
    for (size_t i = 0; i < allSpriteComponent.size(); ++i) {
        if (allSpriteComponent[i]) allPreviousColorOnComponent[i] = allSpriteComponent[i]->color;
    }
    for (size_t i = 0; i < allSpriteRenderer.size(); ++i) {
        if (allSpriteRenderer[i]) allPreviousColorOnRenderer[i] = allSpriteRenderer[i]->color;
    }
    _currentState = State::FadingToNewColor;
    // A duration of 2 seconds gives 0.5 a second, so a fixed step of 0.02 seconds moves the fade
    // by 0.01.
    _fadeSpeed = 1 / _durationToFade;
}

// The argument is not stored in `_currentPercent`, so a value set directly lasts only until the
// next step of a fade.
void BackgroundColorChanger::SetColorByPercentage(float percent) {
    const float t = std::clamp(percent, 0.0f, 1.0f);
    // A channel going from 0.2 to 1 stands at 0.4 when t is 0.25.
    const auto blend = [&](Color from) { return from + (_ColorToTurnTo - from) * t; };
    // Before any fade there are no colours to start from, and nothing changes.
    for (size_t i = 0; i < std::min(allSpriteComponent.size(), allPreviousColorOnComponent.size()); ++i) {
        if (allSpriteComponent[i]) allSpriteComponent[i]->color = blend(allPreviousColorOnComponent[i]);
    }
    for (size_t i = 0; i < std::min(allSpriteRenderer.size(), allPreviousColorOnRenderer.size()); ++i) {
        if (allSpriteRenderer[i]) allSpriteRenderer[i]->color = blend(allPreviousColorOnRenderer[i]);
    }
}

void BackgroundColorChanger::FixedUpdate() {
    const float step = Time::FixedDeltaTime() * _fadeSpeed;
    switch (_currentState) {
        case State::FadingToNewColor:
            _currentPercent += step;
            if (_currentPercent >= 1) {
                // The overshoot is cut off so that the fade back starts from exactly 1 and takes
                // its full time.
                _currentPercent = 1;
                mHowLongBeforeFadeBackCounter = _howLongBeforeFadeBack;
                // Without a hold time the new colour stays until StartFadingToPreviousColor is
                // called.
                _currentState = _howLongBeforeFadeBack > 0 ? State::WaitingToGoBackToOldColor : State::AtNewColor;
            }
            SetColorByPercentage();
            break;
        case State::WaitingToGoBackToOldColor:
            // Counted in fades, so the hold lasts _howLongBeforeFadeBack times the fade's duration.
            mHowLongBeforeFadeBackCounter -= step;
            // No colours are written during the hold, so a change made elsewhere stays visible
            // until the fade back begins.
            if (mHowLongBeforeFadeBackCounter <= 0) _currentState = State::FadingToOldColor;
            break;
        case State::FadingToOldColor:
            _currentPercent -= step;
            if (_currentPercent <= 0) {
                _currentPercent = 0;
                _currentState = State::AtStandardColor;
            }
            // Called after the clamp, so the last step writes the recorded colours themselves.
            SetColorByPercentage();
            break;
        // The two resting states write nothing, which leaves the sprites' colours free for other
        // code.
        default: break;
    }
}

} // namespace TVX
