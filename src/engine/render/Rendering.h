#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

/// A frame read back from the screen.
struct Screenshot {
    /// Counted from the lower left corner, like all positions on the screen.
    Color32 At(int x, int y) const { return pixels[(size.y - 1 - y) * size.x + x]; }
    void SavePng(const std::filesystem::path& file) const;

    Vec2i size;
    /// Rows from the top down.
    std::vector<Color32> pixels;
};

/// The drawing of a frame: each camera in turn, then the overlay.
namespace Rendering {

/// Raised before each camera gathers what it sees, with or without a window.
Event<Camera&>& OnPreCull();
/// Lets what is no Renderer add groups to a camera's list.
Event<Camera&, DrawList&>& OnDrawCamera();
/// The same for the list that is drawn over all cameras.
Event<DrawList&>& OnDrawOverlay();

/// Draws the latest frame, offscreen if there is no window, and reads it back.
Screenshot Capture();
/// Draws the latest frame and waits until that is done, for measuring. Returns the number of draw calls.
int DrawNow();

} // namespace Rendering
} // namespace engine
