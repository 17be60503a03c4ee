#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// A load or unload under way.
struct SceneOperation {
    static constexpr float kReadyToActivate = 0.9f;

    /// While false, a load stays at kReadyToActivate.
    bool allowActivation = true;
    float progress = 0;
    /// Also set when it failed, which is logged and leaves the scenes as they were.
    bool isDone = false;
};

/// The loaded scenes. Every change happens at the start of a later frame, never inside the call.
namespace Scenes {

/// After the new objects' Awake and OnEnable, and before their Start. Additive loads raise it too.
inline Event<const std::string&, LoadMode> OnLoaded;
inline Event<const std::string&> OnUnloaded;
/// With the names of the previous and the new active scene.
inline Event<const std::string&, const std::string&> OnActiveChanged;

void Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Reads the scene in one frame and activates it in a later one.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Reads ahead, a little in each frame, the content that the scene is built from, so that loading it takes a shorter
/// frame: for a room change behind a fade. Does nothing for a scene that does not exist.
void Prefetch(std::string_view name);
/// Does nothing for a scene that is absent or the only one.
std::shared_ptr<SceneOperation> Unload(std::string_view name);

/// The scene last loaded singly; new objects go there.
const std::string& ActiveName();
bool IsLoaded(std::string_view name);
bool Exists(std::string_view name);
std::vector<std::string> AllNames();
/// True while a scene's objects are being destroyed.
bool IsTearingDown();

/// The root objects of every loaded scene, and those kept across loads.
std::vector<Ref<SceneObject>> Roots();

// These searches walk every active object, in hierarchy order: keep what they find.

/// `name` may go on as a path: "Canvas/Title".
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

/// T is a class or an interface. The component itself may be disabled.
template <class T>
Ref<T> Find() {
    for (const Ref<SceneObject>& root : Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        if (const Ref<T> found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        if (inactive == Inactive::Skip && !root->ActiveInHierarchy()) continue;
        for (const Ref<T>& found : root->GetComponentsInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

} // namespace Scenes
} // namespace engine
