/*
 * Runs the SDL window, its GL context and its events. A shown window opens all of this in the
 * constructor; a hidden one waits for PrepareToDraw, which must run before GL calls and again
 * after a change of size. OpenVideo has to come before OpenSurface, since the GL attributes it
 * sets count only when a window and context are made. Size changes from the system or the game end
 * in SetSize, which raises onResized.
 */
#include "engine/platform/internal/Window.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr Vec2i kSmallestWindow{480, 270};

// Call it right after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

/// Without a display SDL falls back on drivers that show nothing.
bool HasDisplay() {
    // SDL names a driver only once video is initialized, and a string_view cannot be made from
    // null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that the hint asks for is accepted, which lets the offscreen one through for a
    // hidden window.
    return (driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

DisplayMode ToMode(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate};
}

} // namespace

Window::Window(std::string title, Vec2i size, bool shown) : _title(std::move(title)), _size(size), _shown(shown) {
    if (!_shown) return;
    OpenVideo();
    OpenSurface();
    SDL_SetWindowMinimumSize(_window.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // On a high density display the surface can have more pixels than the size asked for, so it is
    // read back.
    _size = SurfaceSize();
}

void Window::OpenVideo() {
    if (!_shown) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the event that SDL turns a signal into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and asking for it would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    _hasVideo = true;
    if (!HasDisplay()) throw std::runtime_error("There is no display to open a window on.");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Video and the GL driver stay for the rest of the process, since drivers leak their tables when unloaded.
    // Should loading fail, opening the surface says so.
    SDL_GL_LoadLibrary(nullptr);
}

void Window::OpenSurface() {
    const Uint32 flags = SDL_WINDOW_OPENGL | (_shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    _window.reset(
        SDL_CreateWindow(_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _size.x, _size.y, flags));
    // The context outlives the window it was made for: a replacement window only has it made
    // current again.
    if (_window && !_context) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_window || !_context || SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) {
        Fail("The game needs OpenGL ES 3.0, which this machine does not offer");
    }
}

void Window::PrepareToDraw() {
    if (!_hasVideo) OpenVideo();
    // An offscreen surface cannot be resized, only replaced.
    if (!_shown && (!_window || !_context || SurfaceSize() != _size)) OpenSurface();
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

Window::Requests Window::PollEvents() {
    if (!_shown) return _requests;
    // The input devices watch the events as they arrive, so the queue is ours to empty.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Read once the queue is empty, so a burst of resize events raises onResized once at most.
    SetSize(SurfaceSize());
    return _requests;
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) _requests.quit = true;
    if (event.type != SDL_WINDOWEVENT) return;
    // The window's present state is used instead of the event's own kind, so one path covers
    // minimizing, restoring and full screen.
    const Uint32 flags = SDL_GetWindowFlags(_window.get());
    _requests.background = (flags & SDL_WINDOW_MINIMIZED) != 0;
    _fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
}

Vec2i Window::SurfaceSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetSize(Vec2i size) {
    if (size == _size || size.x <= 0 || size.y <= 0) return;
    // Set before the event, so that listeners who ask for Size get the new one.
    _size = size;
    try {
        onResized.Invoke();
    } catch (const std::exception& error) {
        Log::Error("While resizing the screen: {}", error.what());
    }
}

void Window::SetResolution(Vec2i size, bool fullScreen) {
    _fullScreen = fullScreen;
    // A hidden window only takes note of the size; PrepareToDraw replaces the surface later.
    if (!_shown) return SetSize(size);
    if (SDL_SetWindowFullscreen(_window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Full screen could not be switched: {}", SDL_GetError());
        _fullScreen = !fullScreen;
    }
    // After a failed switch to full screen the flag is false again, so the window still takes the
    // size. The next PollEvents passes the result to SetSize.
    if (!_fullScreen) SDL_SetWindowSize(_window.get(), size.x, size.y);
}

float Window::Dpi() const {
    float dpi = 0;
    if (_shown) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr);
    return dpi;
}

DisplayMode Window::CurrentMode() const {
    SDL_DisplayMode mode;
    if (_shown && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0) return ToMode(mode);
    return {_size.x, _size.y, kFramesPerSecond};
}

std::vector<DisplayMode> Window::Modes() const {
    std::vector<DisplayMode> modes;
    if (_shown) {
        const int display = SDL_GetWindowDisplayIndex(_window.get());
        // SDL lists the largest modes first, so walking backwards gives the smallest first. An
        // error count is negative and skips the loop.
        for (int i = SDL_GetNumDisplayModes(display) - 1; i >= 0; --i) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back(ToMode(mode));
        }
    }
    if (modes.empty()) modes.push_back(CurrentMode());
    return modes;
}

} // namespace engine
