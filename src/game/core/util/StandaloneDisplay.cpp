/*
 * Reports the current display mode and thins a mode list down to one entry for each width,
 * choosing between entries by refresh rate.
 */
#include "game/core/util/StandaloneDisplay.h"

#include <algorithm>

namespace TVX::StandaloneDisplay {
namespace {

using engine::DisplayMode;

constexpr int kBestRate = 60;
constexpr int kNextBestRate = 59;

// Rates of 144, 59, 60 and 75 for one width leave 144, then 59, then 60, and 75 no longer
// displaces it.
bool Replaces(int rate, int chosenRate) {
    if (rate == kBestRate) return true;
    if (chosenRate == kBestRate) return false;
    return rate == kNextBestRate || (chosenRate != kNextBestRate && rate > chosenRate);
}

} // namespace

DisplayMode GetCurrentResolution() {
    const DisplayMode display = engine::Screen::CurrentDisplayMode();
    const engine::Vec2i window = engine::Screen::Size();
    return IsFullScreen() ? display : DisplayMode{window.x, window.y, display.refreshRate};
}

std::vector<DisplayMode> GetSupportedResolutions(std::span<const DisplayMode> modes) {
    std::vector<DisplayMode> choices;
    for (const DisplayMode& mode : modes) {
        // Replacing in place keeps the widths in the order in which they first appeared.
        const auto choice = std::ranges::find(choices, mode.width, &DisplayMode::width);
        if (choice == choices.end()) {
            choices.push_back(mode);
        } else if (Replaces(mode.refreshRate, choice->refreshRate)) {
            *choice = mode;
        }
    }
    return choices;
}

} // namespace TVX::StandaloneDisplay
