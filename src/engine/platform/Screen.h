#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace engine {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const DisplayMode&) const = default;
};

enum class ScreenOrientation { Unknown, Portrait, Landscape };

/// The surface that the game draws on. Positions on it are in pixels from the lower left corner.
namespace Screen {

Vec2i Size();
/// Raised when Size has changed.
Event<>& OnResized();
/// The part that no notch or rounded corner hides.
Rect SafeArea();
ScreenOrientation Orientation();
/// Dots per inch; 0 when the display does not tell.
float Dpi();

bool IsFullScreen();
/// Full screen keeps the display's own mode, whatever the size.
void SetResolution(int width, int height, bool fullScreen);
DisplayMode CurrentDisplayMode();
/// From the smallest to the largest.
std::vector<DisplayMode> DisplayModes();

} // namespace Screen
} // namespace engine
