/*
 * Passes each request on to the one Window service and stores nothing itself; the safe area and
 * the orientation are worked out from its size.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/internal/Window.h"

namespace engine {

Vec2i Screen::Size() {
    return Window::Get().Size();
}

Event<>& Screen::OnResized() {
    return Window::Get().onResized;
}

Rect Screen::SafeArea() {
    return Rect::FromCorners({}, Size());
}

// A square surface counts as landscape: 800 by 800 passes the >= test. Unknown is never returned.
ScreenOrientation Screen::Orientation() {
    return Size().x >= Size().y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

float Screen::Dpi() {
    return Window::Get().Dpi();
}

bool Screen::IsFullScreen() {
    return Window::Get().IsFullScreen();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    Window::Get().SetResolution({width, height}, fullScreen);
}

DisplayMode Screen::CurrentDisplayMode() {
    return Window::Get().CurrentMode();
}

std::vector<DisplayMode> Screen::DisplayModes() {
    return Window::Get().Modes();
}

} // namespace engine
