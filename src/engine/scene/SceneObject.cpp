/*
 * Keeps the tree of scene objects, in which a parent owns its children and an object owns its
 * components. Changes to the tree go through Detach and Adopt, and whatever may alter activity
 * ends in RefreshActivation, which first updates the flags of the subtree and then lets the
 * affected components run their hooks. Structural changes also raise version counters up the chain
 * of parents. Searches for components walk the same tree, downwards or upwards.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/scene/internal/ObjectBuilder.h"
#include "engine/scene/internal/SceneManager.h"
#include "engine/scene/internal/Scheduler.h"
#include "engine/scene/internal/World.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

/// Apart from the searches for the first, so that their loop stays short.
[[gnu::noinline]] void AppendMatches(std::span<const std::unique_ptr<Component>> components, ComponentFilter& filter,
                                     std::vector<Component*>& all) {
    for (const auto& component : components) {
        if (filter.Matches(*component)) all.push_back(component.get());
    }
}

} // namespace

REGISTER_TYPE(SceneObject);

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("name", &SceneObject::_name)
        .Field("tag", &SceneObject::_tag)
        .Property("layer", &SceneObject::_layer, &SceneObject::SetLayer)
        .Property("active", &SceneObject::_activeSelf, &SceneObject::SetActive)
        .Property("position", &SceneObject::_localPosition, &SceneObject::SetLocalPosition)
        .Property("rotation", &SceneObject::_localRotation, &SceneObject::SetLocalRotation)
        .Property("scale", &SceneObject::_localScale, &SceneObject::SetLocalScale)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("Destroy", &SceneObject::Destroy);
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>();
    object->_name = std::move(name);
    return ObjectBuilder::Attach(std::move(object), parent ? *parent : SceneManager::Get().ActiveRoot());
}

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Under an inactive parent only this flag changes: SpreadActivation then finds the same result
    // as before, and no hook runs.
    _activeSelf = active;
    RefreshActivation();
}

// Works in two passes, so that hooks run only after the whole subtree has its new flags. Sorting
// the components of all its objects together makes class order hold across the subtree, not just
// within one object.
void SceneObject::RefreshActivation() {
    std::vector<Component*> affected;
    SpreadActivation(affected);
    MarkRestructured();
    World::SortByClassOrder(affected);
    // The routines of all deactivated components are stopped before the first hook runs.
    for (Component* component : affected) {
        if (!component->_object->_activeInHierarchy) component->StopAllRoutines();
    }
    for (Component* component : affected) component->FollowActivation();
}

void SceneObject::SpreadActivation(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_destroying && (_isScene || (_parent && _parent->_activeInHierarchy));
    // The children depend on this object only through this flag, so if it stays the same the whole
    // subtree can be skipped. A child that is itself switched off, for example, stays out when its
    // parent is activated.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    ++_structureVersion;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivation(affected);
}

void SceneObject::Destroy() {
    World::Get().DestroyLater(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    if (seconds <= 0) return Destroy();
    Scheduler::Get().CallLater(*this, seconds, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    World::Get().DestroyNow(*this);
}

void SceneObject::KeepAcrossSceneLoads() {
    // Applies only to an object directly beneath a scene's root; one deeper in the tree stays
    // where it is.
    if (_parent && _parent->_isScene) MoveUnder(SceneManager::Get().KeptRoot(), Keep::LocalPlacement);
}

bool SceneObject::IsKeptAcrossSceneLoads() const {
    return Scene() == &SceneManager::Get().KeptRoot();
}

void SceneObject::MoveToActiveScene() {
    MoveUnder(SceneManager::Get().ActiveRoot(), Keep::WorldPlacement);
}

std::string_view SceneObject::SceneName() const {
    const SceneObject* scene = Scene();
    return scene ? std::string_view(scene->_name) : "";
}

const SceneObject* SceneObject::Scene() const {
    return _isScene ? this : _parent ? _parent->Scene() : nullptr;
}

Ref<SceneObject> SceneObject::Root() {
    return Parent() ? _parent->Root() : Ref(this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // Null means the top level of the object's present scene: the parent of its topmost object.
    if (!parent) parent = Root()->_parent;
    if (parent) MoveUnder(*parent, keep);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    // An object without a parent, such as a scene's root, cannot be moved, nor can anything be
    // moved out of or into what is being destroyed.
    if (&parent == _parent || !_parent || _destroying || parent._destroying) return;
    // Also true when the parent is this object itself. Going on would make a cycle that owns
    // itself and hangs from no scene.
    if (parent.IsInside(this)) return Log::Error("{} cannot become a child of {}", Path(), parent.Path());
    // Read before detaching, because world placement depends on the old parents.
    const Vec3 position = Position();
    const Vec3 rotation = Rotation();
    const Vec3 scale = Scale();
    parent.Adopt(Detach());
    MarkReparented();
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent.Scale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 3 becomes a local 2. Where the parent's
            // scale is 0 no local value could restore it, so the old one stays.
            if (inherited[axis] != 0) _localScale[axis] = scale[axis] / inherited[axis];
        }
        // Needed because the loop writes `_localScale` directly rather than through its setter.
        MarkMoved();
    }
    RefreshActivation();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->MarkMoved();
    MarkRestructured();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The caller receives the only ownership of this object, so dropping the result
// destroys it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    // The version is raised on the old parent and those above it, which the object can no longer
    // reach once `_parent` is cleared.
    std::exchange(_parent, nullptr)->MarkRestructured();
    return self;
}

void SceneObject::MarkRestructured() {
    // Includes every ancestor, so an object's version also tells of changes anywhere beneath it.
    for (SceneObject* object = this; object; object = object->_parent) ++object->_structureVersion;
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (const auto& child : _children) child->CollectSubtree(objects);
}

bool SceneObject::IsInside(const SceneObject* ancestor) const {
    return this == ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

// Takes one step for each part of the path: an empty part or "." stays, ".." goes up, and a name
// picks the first child that has it. There is no backtracking, so of two children called "Arm"
// only the first is searched for "Arm/Hand".
Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    SceneObject* next = name.empty() || name == "." ? this : name == ".." ? _parent : nullptr;
    for (size_t i = 0; !next && i < _children.size(); ++i) {
        if (_children[i]->_name == name) next = _children[i].get();
    }
    if (next && slash != std::string_view::npos) return next->FindChild(path.substr(slash + 1));
    // A scene's root may be passed through, as in "../Door" from a top-level object, but is not
    // itself a result.
    return next && !next->_isScene ? next : nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject* parent = _parent;
    if (!parent) return;
    // Detached first, so the index counts among the other children. With A, B and C, moving A to 5
    // leaves B and C, clamps to 2 and gives B, C, A.
    auto self = Detach();
    // Detach cleared it. Adopt would not do here, as it appends at the end.
    _parent = parent;
    parent->_children.insert(parent->_children.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    component.FollowActivation();
    return component;
}

// Leaves the component asleep, so that it can be set up before FollowActivation wakes it;
// AddComponent does both at once. `type` must describe a Component, as the cast is unchecked.
Component& SceneObject::Attach(const TypeInfo& type) {
    Component& component = *_components.emplace_back(static_cast<Component*>(type.create().release()));
    component._object = this;
    component._serial = World::Get().NextSerial();
    _overriddenHooks |= component.GetType().hooks;
    MarkRestructured();
    return component;
}

// Looks at this object first, then depth first through the children or upwards through the
// parents. With `all` it gathers every match and returns null, so the early returns below do not
// cut the walk short.
Component* SceneObject::Search(ComponentFilter& filter, Reach reach, Inactive inactive,
                               std::vector<Component*>* all) const {
    if (all) {
        AppendMatches(_components, filter, *all);
    } else {
        for (const auto& component : _components) {
            if (filter.Matches(*component)) return component.get();
        }
    }
    if (reach == Reach::Children) {
        for (const auto& child : _children) {
            // Tests the child's own flag, not its activity in the hierarchy, so a search from
            // within an inactive object still works. A skipped child takes its subtree with it,
            // whereas a skipped parent below is merely passed over.
            if (inactive == Inactive::Skip && !child->_activeSelf) continue;
            if (Component* found = child->Search(filter, reach, inactive, all)) return found;
        }
    }
    for (const SceneObject* above = _parent; reach == Reach::Parents && above; above = above->_parent) {
        if (inactive == Inactive::Skip && !above->_activeSelf) continue;
        if (Component* found = above->Search(filter, Reach::Self, inactive, all)) return found;
    }
    return nullptr;
}

Component* SceneObject::FindExact(const std::type_info& type) const {
    for (const auto& owned : _components) {
        Component& component = *owned;
        // Compares the dynamic type, so a component of a derived class does not match.
        if (typeid(component) == type) return &component;
    }
    return nullptr;
}

} // namespace engine
