/*
 * Queues requests to load and unload scenes and carries them out in ServeRequests, so that asking
 * for a change never alters the scene list on the spot. Advance takes a load through building, a
 * wait for permission, and Activate; an unload is done in one go. The front of _scenes is the
 * active scene, and the list is never left empty between operations. Emptying a scene goes through
 * World, which keeps the removed objects in memory until later. Exceptions from building and from
 * listeners are logged by Guard and do not stop the sequence.
 */
#include "engine/scene/internal/SceneManager.h"

#include "engine/assets/DataFolder.h"
#include "engine/assets/internal/AssetLibrary.h"
#include "engine/base/ContentError.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/internal/ObjectBuilder.h"
#include "engine/scene/internal/World.h"

namespace engine {
namespace {

/// How many files each frame may read ahead: a few milliseconds' work, so that a fade stays smooth.
constexpr int kPrefetchedPerFrame = 2;

// Catches only what derives from std::exception; the result tells Advance whether a build
// succeeded.
bool Guard(std::string_view during, const auto& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", during, error.what());
        return false;
    }
}

std::unique_ptr<SceneObject> Build(std::string_view name) {
    const auto files = SceneManager::FilesByName();
    const auto file = files.find(name);
    if (file == files.end()) throw ContentError("scenes/", UnknownName("scene", name, KeysOf(files)));
    return ObjectBuilder::BuildScene(file->second);
}

std::unique_ptr<SceneObject> ActiveEmptyScene(std::string_view name) {
    auto scene = ObjectBuilder::EmptyScene(name);
    scene->SetActive(true);
    return scene;
}

} // namespace

SceneManager::SceneManager(std::function<void()> boot) : _kept(ActiveEmptyScene("Kept")), _boot(std::move(boot)) {
    // The nameless scene gives ActiveRoot something to return before the first load.
    _scenes.push_back(ActiveEmptyScene(""));
}

std::map<std::string_view, std::string_view> SceneManager::FilesByName() {
    std::map<std::string_view, std::string_view> files;
    for (const std::string_view path : DataFolder::Get().List("scenes/")) {
        // "scenes/caves/Entry.json" is cut to "scenes/caves/Entry" and filed under "Entry", so
        // names must be unique across all subfolders.
        const std::string_view file = path.substr(0, path.rfind('.'));
        if (!files.emplace(file.substr(file.rfind('/') + 1), file).second) {
            throw ContentError(path, "another scene has the same name");
        }
    }
    return files;
}

std::vector<Ref<SceneObject>> SceneManager::Roots() const {
    std::vector<Ref<SceneObject>> roots = _kept->Children();
    for (const auto& scene : _scenes) {
        for (const auto& root : scene->_children) roots.emplace_back(*root);
    }
    return roots;
}

bool SceneManager::IsLoaded(std::string_view name) const {
    // The nameless starting scene never counts as loaded.
    return !name.empty() && std::ranges::any_of(_scenes, [name](const auto& scene) { return scene->Name() == name; });
}

std::shared_ptr<SceneOperation> SceneManager::RequestLoad(std::string_view name, LoadMode mode) {
    _requests.push_back({.name = std::string(name), .mode = mode});
    return _requests.back().operation;
}

std::shared_ptr<SceneOperation> SceneManager::RequestUnload(std::string_view name) {
    _requests.push_back({.name = std::string(name), .mode = std::nullopt});
    return _requests.back().operation;
}

void SceneManager::Prefetch(std::string_view name) {
    const auto files = FilesByName();
    if (const auto file = files.find(name); file != files.end()) {
        AssetLibrary::Get().GetDocuments().Prefetch(file->second);
        _isPrefetching = true;
    }
}

void SceneManager::ServeRequests() {
    if (_isPrefetching) {
        _isPrefetching = AssetLibrary::Get().GetDocuments().StepPrefetch(kPrefetchedPerFrame);
    }
    if (_requests.empty()) return;
    std::vector<Request> unfinished;
    // The queue is taken out first, because hooks and listeners run by Advance may add requests.
    // Unfinished ones go back in front of those, which keeps the order of asking.
    for (Request& request : std::exchange(_requests, {})) {
        if (Advance(request)) {
            request.operation->progress = 1;
            request.operation->isDone = true;
        } else {
            unfinished.push_back(std::move(request));
        }
    }
    _requests.insert(_requests.begin(), std::move_iterator(unfinished.begin()), std::move_iterator(unfinished.end()));
}

bool SceneManager::Advance(Request& request) {
    if (!request.mode) {
        Unload(request.name);
        return true;
    }
    // A failed build finishes the request, so whoever waits on its operation does not wait for
    // ever.
    if (!request.built && !Guard("Loading " + request.name, [&] { request.built = Build(request.name); })) return true;
    // The first visit only reports readiness and returns false, so activation comes at the
    // earliest in the next ServeRequests, even if it was allowed from the start.
    const bool wasReady = std::exchange(request.operation->progress, SceneOperation::kReadyToActivate) > 0;
    if (!wasReady || !request.operation->allowActivation) return false;
    Activate(std::move(request.built), *request.mode);
    return true;
}

void SceneManager::Activate(std::unique_ptr<SceneObject> scene, LoadMode mode) {
    const std::string name = scene->Name();
    const std::string previous = ActiveRoot().Name();
    if (mode == LoadMode::Single) {
        while (_scenes.size() > 1) Unload(std::string(_scenes.back()->Name()));
        // Unload refuses to remove the last scene, so the remaining one is emptied and replaced
        // here.
        Empty(ActiveRoot());
        if (!previous.empty()) Guard("Unloading " + previous, [&] { Scenes::OnUnloaded.Invoke(previous); });
        // Whatever the listeners created in the leaving scene goes with it.
        Empty(ActiveRoot());
        World::Get().FreeLater(std::move(_scenes.front()));
        _scenes.clear();
        Clock::Get().sceneLoadedAt = Clock::Get().now;
    }
    // The scene joins the list before it is activated, so its first hooks already find it there.
    _scenes.emplace_back(std::move(scene))->SetActive(true);
    if (mode == LoadMode::Single) Guard("Entering " + name, [&] { Scenes::OnActiveChanged.Invoke(previous, name); });
    Guard("Entering " + name, [&] { Scenes::OnLoaded.Invoke(name, mode); });
    if (_boot) Guard("Starting up", std::exchange(_boot, {}));
}

void SceneManager::Unload(const std::string& name) {
    // Searches from the back, so of several scenes with one name the newest goes.
    const auto last =
        std::find_if(_scenes.rbegin(), _scenes.rend(), [&](auto& scene) { return scene->Name() == name; });
    if (last == _scenes.rend() || _scenes.size() == 1) return;
    // The base of a reverse iterator lies one past its element; stepping on once first gives the
    // forward iterator to the same scene.
    const auto scene = std::next(last).base();
    const bool wasActive = scene == _scenes.begin();
    Empty(**scene);
    World::Get().FreeLater(std::move(*scene));
    _scenes.erase(scene);
    Guard("Unloading " + name, [&] {
        Scenes::OnUnloaded.Invoke(name);
        // With scenes A and B, unloading A moves B to the front, and listeners hear of the change
        // from A to B.
        if (wasActive) Scenes::OnActiveChanged.Invoke(name, ActiveRoot().Name());
    });
}

void SceneManager::Empty(SceneObject& scene) {
    // Hooks may create objects as theirs go, and so may those objects' hooks, but not for ever.
    constexpr int kMostRounds = 16;
    _tearingDown = true;
    // Each round destroys the roots present at its start; what their hooks create is left to the
    // next round.
    for (int round = 0; round < kMostRounds && scene.ChildCount() > 0; ++round) World::Get().DestroyRoots(scene);
    _tearingDown = false;
    if (scene.ChildCount() == 0) return;
    Log::Error("{} creates another object whenever it is destroyed", scene.Child(0)->Name());
    // After sixteen rounds the leftovers stay in the scene but are switched off with it.
    scene.SetActive(false);
}

void SceneManager::DestroyEverything() {
    _requests.clear();
    for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) Empty(**scene);
    Empty(*_kept);
    // Emptied a second time, because hooks of the kept objects may have put new ones here.
    Empty(ActiveRoot());
}

} // namespace engine
