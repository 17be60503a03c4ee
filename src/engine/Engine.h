#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"

namespace engine {

/// All that differs between a player's run, a playtest and a test.
struct EngineOptions {
    /// The `data` folder beside the running program.
    static std::filesystem::path ShippedData();

    /// Files of later folders hide those of earlier ones.
    std::vector<std::filesystem::path> dataFolders;
    /// Where saves go. Empty for the platform's per-user folder.
    std::filesystem::path userFolder;
    /// Loaded in the first frame, if named.
    std::string firstScene;
    /// Runs once, after the first scene's Awake and OnEnable hooks and before any Start.
    std::function<void()> boot;

    /// Without a window the engine opens no device at all, and draws only when asked for a picture.
    bool window = false;
    /// Without a window, mixes sound all the same, for AudioSystem::Render to take.
    bool captureSound = false;
    Vec2i windowSize{1280, 720};
    uint64_t seed = 1;
    float physicsStep = Time::UnscaledDeltaTime();
};

/// Owns every facility and runs the frame. Destroying it runs the quit hooks and destroys every object.
class Engine : public Service<Engine> {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    /// Runs frames in step with the real clock until asked to quit.
    void Run();
    /// Advances the game by 1/60 s.
    void RunFrame();

    /// Ends Run after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Tells every active component that the application has gone to the background or come back.
    void SetPaused(bool paused);

    const EngineOptions& Options() const { return _options; }

private:
    struct Facilities;

    void RunPhysicsStep();

    EngineOptions _options;
    std::unique_ptr<Facilities> _facilities;
    bool _quitRequested = false;
};

} // namespace engine
