/*
 * Builds the engine's facilities in one struct, drives them through a fixed order of calls in each
 * frame, and takes them down after the objects that use them. Run turns real time into whole
 * frames and draws once for a batch of them; RunFrame can also be called directly, and then waits
 * for no clock. Within a frame, physics steps come before Update, and animation comes between
 * Update and LateUpdate. A file-level flag carries the news of a loaded scene from the scene
 * callback to the end of the frame.
 */
#include "engine/Engine.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/animation/Animators.h"
#include "engine/animation/Tween.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/internal/AssetLibrary.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/input/internal/InputSystem.h"
#include "engine/navigation/internal/NavWorld.h"
#include "engine/particles/internal/ParticleRandom.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsWorld2D.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/internal/Window.h"
#include "engine/render/internal/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/SceneManager.h"
#include "engine/scene/internal/Scheduler.h"
#include "engine/scene/internal/World.h"
#include "engine/services/Application.h"
#include "engine/ui/internal/Typeface.h"
#include "engine/ui/internal/UiSystem.h"

namespace engine {
namespace {

/// A scene was loaded in this frame: the room has changed.
bool sceneLoaded = false;

void NoteSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) {
    sceneLoaded = true;
}

void TellEveryComponent(std::string_view hook, const std::function<void(Component&)>& tell) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        // The list is gathered once, before the first hook runs, so a reference in it may be empty
        // by its turn.
        if (component) component->Guard(hook, [&] { tell(*component); });
    }
}

AudioOutput SoundOutput(const EngineOptions& options) {
    if (options.window) return AudioOutput::Speakers;
    return options.captureSound ? AudioOutput::Loopback : AudioOutput::None;
}

} // namespace

/// In the order of creation. Assets and objects come last, so that every facility outlives them.
struct Engine::Facilities {
    explicit Facilities(const EngineOptions& engineOptions) : options(engineOptions) {}

    // Refers to the Engine's own copy, which is declared before the facilities and so outlives
    // them. It stands first here because the initializers below read it.
    const EngineOptions& options;

    Clock clock{options.physicsStep};
    DataFolder data{options.dataFolders};
    ApplicationState application;
    Window window{std::string(Application::Name()), options.windowSize, options.window};
    Animators animators;
    Tweens tweens;
    // Takes its sounds from `data`, which must therefore stay declared above it.
    AudioSystem audio{SoundLibrary::Load(data), SoundOutput(options)};
    RenderSystem rendering;
    ParticleRandom particleRandom{options.seed};
    InputSystem input{data};
    Typefaces typefaces;
    UiSystem ui;

    PhysicsWorld physics;
    PhysicsWorld2D physics2D;
    NavWorld navigation;

    AssetLibrary assets;
    World world;
    SceneManager scenes{options.boot};
    Scheduler scheduler;
};

std::filesystem::path EngineOptions::ShippedData() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

Engine::Engine(EngineOptions options)
    : _options(std::move(options)), _facilities(std::make_unique<Facilities>(_options)) {
    Random = RandomStream(_options.seed);
    if (_options.window) _facilities->input.OpenDevices();
    // Added before the first load is asked for, so that this load sets the flag too.
    Scenes::OnLoaded.Add(&NoteSceneLoaded);
    if (!_options.firstScene.empty()) Scenes::Load(_options.firstScene);
}

Engine::~Engine() {
    Scenes::OnLoaded.Remove(&NoteSceneLoaded);
    // The quit hooks run while objects and facilities still exist; the facilities themselves go
    // only after this body has ended.
    TellEveryComponent("OnApplicationQuit", &Component::OnApplicationQuit);
    _facilities->scenes.DestroyEverything();
}

void Engine::Run() {
    Facilities& the = *_facilities;
    FramePacer pacer(std::chrono::steady_clock::now());
    bool inBackground = false;
    while (!_quitRequested) {
        const FramePacer::Turn turn = pacer.Next(std::chrono::steady_clock::now());
        std::this_thread::sleep_until(turn.start);

        const Window::Requests requests = the.window.PollEvents();
        if (requests.quit) return RequestQuit();
        // The exchange hands back the former state, so SetPaused is called on a change only, and
        // with the new state.
        if (std::exchange(inBackground, requests.background) != requests.background) SetPaused(inBackground);
        // The turn's frames are skipped, but the loop goes on polling, or it would never learn
        // that the window has come back.
        if (inBackground) continue;

        // When a turn holds several frames, all of them run and only the state after the last is
        // drawn.
        for (int i = 0; i < turn.frames && !_quitRequested; ++i) RunFrame();
        if (!_options.window) continue;
        the.rendering.DrawFrame();
        the.window.Present();
    }
}

void Engine::RunFrame() {
    Facilities& the = *_facilities;
    the.clock.BeginFrame();
    the.input.ReadDevices();

    the.scenes.ServeRequests();
    the.world.RunPendingStarts();
    the.ui.RoutePointers();
    the.input.MapActions();

    while (the.clock.TakePhysicsStep()) RunPhysicsStep();

    the.world.Run(Hook::Update);

    the.scheduler.AfterUpdate();
    the.tweens.Step();

    // Gives components created since the first pass their Start before LateUpdate reaches them.
    the.world.RunPendingStarts();

    // After Update, so that a state asked for there shows in this same frame, and before
    // LateUpdate, which can then adjust the finished pose.
    the.animators.Step();
    the.world.Run(Hook::LateUpdate);

    the.world.DestroyDoomed();

    the.world.RunPendingStarts();
    the.ui.LayOut();
    the.rendering.BuildFrame();

    the.scheduler.AtEndOfFrame();
    // A second pass, for what the end-of-frame work has doomed. Memory is freed only after it.
    the.world.DestroyDoomed();
    the.world.FreeDestroyed();
    // Reads and clears the flag in one go, so that a load is reported in one frame only.
    the.assets.EndFrame(std::exchange(sceneLoaded, false));
    the.audio.Update(Time::UnscaledDeltaTime());
}

void Engine::RunPhysicsStep() {
    Facilities& the = *_facilities;
    the.world.Run(Hook::FixedUpdate);
    the.world.RunPendingStarts();

    the.physics.Step(the.clock.step);
    the.physics2D.Step();

    the.scheduler.AfterPhysicsStep();
}

void Engine::SetPaused(bool paused) {
    if (_options.window) _facilities->audio.SetSuspended(paused);
    TellEveryComponent("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

} // namespace engine
