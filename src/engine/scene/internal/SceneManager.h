#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// Owns the loaded scenes and carries out the requests to change them.
class SceneManager : public Service<SceneManager> {
public:
    /// `boot` runs once, after the first scene's Awake and OnEnable hooks and before any Start.
    explicit SceneManager(std::function<void()> boot);

    /// Each scene's file, without its extension.
    static std::map<std::string_view, std::string_view> FilesByName();

    SceneObject& ActiveRoot() const { return *_scenes.front(); }
    SceneObject& KeptRoot() const { return *_kept; }
    std::vector<Ref<SceneObject>> Roots() const;
    bool IsLoaded(std::string_view name) const;
    bool IsTearingDown() const { return _tearingDown; }

    std::shared_ptr<SceneOperation> RequestLoad(std::string_view name, LoadMode mode);
    std::shared_ptr<SceneOperation> RequestUnload(std::string_view name);
    void Prefetch(std::string_view name);
    /// Also goes on with what is being read ahead.
    void ServeRequests();
    void DestroyEverything();

private:
    struct Request {
        std::string name;
        /// None for an unload.
        std::optional<LoadMode> mode;
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
        std::unique_ptr<SceneObject> built{};
    };

    /// Says whether the request is finished.
    bool Advance(Request& request);
    void Activate(std::unique_ptr<SceneObject> scene, LoadMode mode);
    void Unload(const std::string& name);
    void Empty(SceneObject& scene);

    /// The first is the active one. Before any load it is an empty scene without a name.
    std::vector<std::unique_ptr<SceneObject>> _scenes;
    std::unique_ptr<SceneObject> _kept;
    std::vector<Request> _requests;
    std::function<void()> _boot;
    bool _tearingDown = false;
    bool _isPrefetching = false;
};

} // namespace engine
