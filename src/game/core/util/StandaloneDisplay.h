#pragma once

#include <span>
#include <vector>

#include "engine/platform/Screen.h"

/// The display modes that the options screen offers.
namespace TVX::StandaloneDisplay {

using engine::Screen::IsFullScreen;
using engine::Screen::SetResolution;

/// In a window, the window's size with the display's refresh rate.
engine::DisplayMode GetCurrentResolution();
/// One mode for each width: at 60 Hz if possible, else at 59, else the fastest.
std::vector<engine::DisplayMode> GetSupportedResolutions(
    std::span<const engine::DisplayMode> modes = engine::Screen::DisplayModes());

} // namespace TVX::StandaloneDisplay
