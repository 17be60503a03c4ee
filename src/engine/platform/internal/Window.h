#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/base/Service.h"
#include "engine/platform/Screen.h"

namespace engine {

/// The window and its GL context. One that is not shown opens no device until something is to be drawn, and then
/// draws offscreen.
class Window : public Service<Window> {
public:
    /// What the system has asked of the game.
    struct Requests {
        bool quit = false;
        bool background = false;
    };

    /// Throws std::runtime_error, with one line for the player, if there is no display or no GL.
    Window(std::string title, Vec2i size, bool shown);

    Requests PollEvents();
    /// Makes sure that GL calls reach a surface of Size. Throws like the constructor.
    void PrepareToDraw();
    void Present();

    Vec2i Size() const { return _size; }
    float Dpi() const;
    bool IsFullScreen() const { return _fullScreen; }
    void SetResolution(Vec2i size, bool fullScreen);
    DisplayMode CurrentMode() const;
    std::vector<DisplayMode> Modes() const;

    Event<> onResized;

private:
    void OpenVideo();
    void OpenSurface();
    void Handle(const SDL_Event& event);
    Vec2i SurfaceSize() const;
    void SetSize(Vec2i size);

    std::string _title;
    Vec2i _size;
    bool _shown;
    bool _fullScreen = false;
    bool _hasVideo = false;
    Requests _requests;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

} // namespace engine
