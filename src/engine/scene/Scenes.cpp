/*
 * Hands load, unload and name requests to SceneManager, and searches the loaded scenes for active
 * objects. The searches share VisitActive, which goes through the roots depth first, a parent
 * before its children, and stops as soon as the visitor returns true.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/internal/SceneManager.h"

namespace engine {
namespace {

/// Visits the active objects until `visit` returns true.
bool VisitActive(SceneObject& object, const auto& visit) {
    // An inactive object ends the walk of its whole branch, since nothing below it can be active.
    if (!object.ActiveInHierarchy()) return false;
    if (visit(object)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (VisitActive(*object.Child(i), visit)) return true;
    }
    return false;
}

void VisitActive(const auto& visit) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (VisitActive(*root, visit)) return;
    }
}

} // namespace

void Scenes::Load(std::string_view name, LoadMode mode) {
    // Makes the same request as LoadAsync, but puts progress at 0.9 at once and gives the caller
    // no operation with which to hold back activation.
    SceneManager::Get().RequestLoad(name, mode)->progress = SceneOperation::kReadyToActivate;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return SceneManager::Get().RequestLoad(name, mode);
}

void Scenes::Prefetch(std::string_view name) {
    SceneManager::Get().Prefetch(name);
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string_view name) {
    return SceneManager::Get().RequestUnload(name);
}

const std::string& Scenes::ActiveName() {
    return SceneManager::Get().ActiveRoot().Name();
}

bool Scenes::IsLoaded(std::string_view name) {
    return SceneManager::Get().IsLoaded(name);
}

bool Scenes::Exists(std::string_view name) {
    return SceneManager::FilesByName().contains(name);
}

std::vector<std::string> Scenes::AllNames() {
    std::vector<std::string> names;
    for (const auto& [name, file] : SceneManager::FilesByName()) names.emplace_back(name);
    return names;
}

bool Scenes::IsTearingDown() {
    return SceneManager::Get().IsTearingDown();
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    return SceneManager::Get().Roots();
}

Ref<SceneObject> Scenes::FindObject(std::string_view name) {
    // "Canvas/Title" splits into "Canvas" and "/Title"; a plain name leaves an empty rest.
    // FindChild receives that rest with its leading slash, so it has to accept both forms, the
    // empty one meaning the object itself.
    const std::string_view first = name.substr(0, name.find('/'));
    Ref<SceneObject> found;
    VisitActive([&](SceneObject& object) {
        if (object.Name() != first) return false;
        const Ref<SceneObject> end = object.FindChild(name.substr(first.size()));
        // FindChild also returns inactive objects, hence the test. If the path fails or ends at an
        // inactive object, the walk goes on to the next object called `first`.
        if (end && end->ActiveInHierarchy()) found = end;
        return found != nullptr;
    });
    return found;
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    VisitActive([&](SceneObject& object) {
        if (object.Tag() == tag) found = &object;
        return found != nullptr;
    });
    return found;
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitActive([&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        // Never stops the walk, so that every active match is collected, in hierarchy order.
        return false;
    });
    return found;
}

} // namespace engine
