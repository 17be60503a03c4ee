#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "engine/scene/ComponentFilter.h"
#include "engine/scene/Layer.h"
#include "engine/types/TypeInfo.h"

namespace engine {

class ObjectWatcher;
template <class T>
class Type;

/// Whether a search also looks at objects that are switched off. The object that it starts from always counts.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named thing in a scene: a placement, children, and the components that give it behaviour.
class SceneObject final : public DescribedObject {
public:
    static void Describe(Type<SceneObject>& type);

    /// An empty object in the active scene, or under `parent`.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);

    SceneObject();
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/This", for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    /// Where it was authored, for errors; null for an object made by code.
    const Node& Source() const { return _source; }

    // Life

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs Awake, OnEnable or OnDisable before it returns. Switching off ends the routines of the whole subtree.
    void SetActive(bool active);

    /// Destroys the object and its children later in this frame. Asking twice is harmless.
    void Destroy();
    /// The delay is in game time, and runs for an inactive object too.
    void DestroyAfter(float seconds);
    void DestroyNow();

    /// Lets a root object and its children outlive scene loads. Does nothing for a child.
    void KeepAcrossSceneLoads();
    bool IsKeptAcrossSceneLoads() const;
    /// Makes it a root of the active scene.
    void MoveToActiveScene();
    /// Empty for a template's original.
    std::string_view SceneName() const;

    // Hierarchy

    Ref<SceneObject> Parent() const { return _parent && !_parent->_isScene ? _parent : nullptr; }
    Ref<SceneObject> Root();
    /// With no parent it becomes a root of the scene that it is in.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    /// Also true for the object itself.
    bool IsInside(const SceneObject* ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Empty when there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, safe to walk while they change.
    std::vector<Ref<SceneObject>> Children() const;
    /// By name or by a path such as "Avatar/Sprite", active or not. "." is this object and ".." its parent.
    Ref<SceneObject> FindChild(std::string_view path);
    int SiblingIndex() const;
    /// Clamped, so a large index makes it the last.
    void SetSiblingIndex(int index);
    /// Changes whenever an object or component at or below this one is added, removed, reordered or switched.
    uint32_t StructureVersion() const { return _structureVersion; }

    // Placement. Rotations are Euler angles in degrees; local ones read back as written.

    Vec3 LocalPosition() const { return _localPosition; }
    Vec3 LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Placed().position; }
    Vec3 Rotation() const;
    /// The product of the local scales from the root down.
    Vec3 Scale() const { return Placed().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Vec3 degrees);
    /// Moves along the object's own axes, whatever its scale.
    void Translate(Vec3 offset) { SetPosition(Position() + TransformDirection(offset)); }

    Vec3 Right() const { return Placed().rotation[0]; }
    Vec3 Up() const { return Placed().rotation[1]; }
    Vec3 Forward() const { return Placed().rotation[2]; }
    /// The local axes in the world, scale included.
    const Mat3& Basis() const { return Placed().basis; }
    Vec3 TransformPoint(Vec3 local) const { return Placed().position + Placed().basis * local; }
    Vec3 TransformDirection(Vec3 local) const { return Placed().rotation * local; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the placement in the world may have, a new parent included.
    uint32_t PlacementVersion() const { return Placed().version; }
    /// The watcher removes itself before it is destroyed.
    void AddWatcher(ObjectWatcher& watcher) { _watchers.push_back(&watcher); }
    void RemoveWatcher(ObjectWatcher& watcher) { std::erase(_watchers, &watcher); }

    // Components. T is a class or an interface; several are listed in hierarchy order.

    /// Awake and OnEnable run at once if the object is active.
    template <class T>
    Ref<T> AddComponent() {
        static_cast<void>(kPlacedByCode<T>);
        return static_cast<T&>(AddComponent(TypeInfo::Of(typeid(T))));
    }
    Component& AddComponent(const TypeInfo& type);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    /// The Hook bits that the class of at least one of its components overrides.
    uint32_t OverriddenHooks() const { return _overriddenHooks; }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Every<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Every<T>(Reach::Children, inactive);
    }
    /// Passes over subclasses of T.
    template <class T>
    Ref<T> GetExactComponent() const {
        return static_cast<T*>(FindExact(typeid(T)));
    }

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneManager;
    friend class World;

    enum class Reach { Self, Children, Parents };

    struct WorldPlacement {
        Vec3 position;
        Vec3 scale{1};
        Mat3 rotation{1};
        Mat3 basis{1};
        uint32_t version = 0;
    };

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        return ComponentFilter::Cast<T>(Search(ComponentFilter::Of<T>(), reach, inactive, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> Every(Reach reach, Inactive inactive) const {
        std::vector<Component*> found;
        Search(ComponentFilter::Of<T>(), reach, inactive, &found);
        std::vector<Ref<T>> result;
        for (Component* component : found) result.emplace_back(ComponentFilter::Cast<T>(component));
        return result;
    }
    /// Returns the first match or, given a list, appends them all.
    Component* Search(ComponentFilter& filter, Reach reach, Inactive inactive, std::vector<Component*>* all) const;
    Component* FindExact(const std::type_info& type) const;
    Component& Attach(const TypeInfo& type);

    const WorldPlacement& Placed() const { return _moved ? Place() : _world; }
    const WorldPlacement& Place() const;
    void MarkMoved();
    void MarkReparented();
    void MarkRestructured();

    const SceneObject* Scene() const;
    void MoveUnder(SceneObject& parent, Keep keep);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivation();
    void SpreadActivation(std::vector<Component*>& affected);
    void CollectSubtree(std::vector<SceneObject*>& objects);

    std::string _name;
    std::string _tag;
    Node _source;
    /// Each scene is itself a hidden object, the parent of its roots.
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<ObjectWatcher*> _watchers;

    Vec3 _localPosition;
    Vec3 _localRotation;
    Vec3 _localScale{1};
    mutable WorldPlacement _world;
    /// Set on the whole subtree of a moved object until each is asked where it is.
    mutable bool _moved = true;

    uint32_t _structureVersion = 0;
    uint32_t _overriddenHooks = 0;
    Layer _layer;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isScene = false;
    bool _destroying = false;
};

} // namespace engine
