#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string_view>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Collider;
class Collider2D;
struct Contact;

/// The hooks that the engine calls only on classes that override them.
enum class Hook : uint32_t {
    Start = 1 << 0,
    Update = 1 << 1,
    FixedUpdate = 1 << 2,
    LateUpdate = 1 << 3,
    OnTriggerEnter = 1 << 4,
    OnTriggerStay = 1 << 5,
    OnTriggerExit = 1 << 6,
    OnCollisionEnter = 1 << 7,
    OnCollisionStay = 1 << 8,
    OnCollisionExit = 1 << 9,
    OnTriggerEnter2D = 1 << 10,
    OnTriggerExit2D = 1 << 11,
};

/// The class order of the engine's own components: they are ready before any game component on the object wakes.
inline constexpr int kEngineOrder = -10000;

/// One piece of a scene object's behaviour. Constructors only set defaults: templates' originals are constructed too.
class Component : public DescribedObject {
public:
    static void Describe(Type<Component>& type);

    /// Once, when the object is first active, even if the component is disabled. Authored fields are set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after the first OnEnable and before the first frame or physics hook.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After animation.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if Awake ran. References to this component already test as empty.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Contact& /*contact*/) {}
    virtual void OnCollisionStay(const Contact& /*contact*/) {}
    virtual void OnCollisionExit(const Contact& /*contact*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Called by the content check alone, on components that are loaded but never woken, for faults that loading
    /// does not show. Report them by GetObject().Source().Fail.
    virtual void Check() {}

    SceneObject& GetObject() const { return *_object; }
    const std::string& Name() const { return _object->Name(); }
    Vec3 Position() const { return _object->Position(); }
    void SetPosition(Vec3 position) { _object->SetPosition(position); }

    /// A disabled component gets no frame hooks, but keeps its routines and listeners.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _running; }
    bool Overrides(Hook hook) const { return (GetType().hooks & static_cast<uint32_t>(hook)) != 0; }
    /// Removes this component alone, later in this frame.
    void DestroyComponent();

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInParent<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInChildren<T>(inactive);
    }

    /// Runs the routine at once up to its first wait. It ends when it is stopped or the object is deactivated or
    /// destroyed. On an inactive object it is refused, with an error.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for a lambda, which is kept alive with its captures.
    RoutineHandle StartRoutine(std::function<Routine()> makeRoutine);
    /// Calls a described method that returns a Routine.
    void StartRoutineByName(std::string_view method, std::span<const ValueView> arguments = {});
    void StopRoutinesByName(std::string_view method);
    void StopAllRoutines();

    /// Calls after a delay in game time, even if the object is inactive by then, unless it is destroyed.
    void CallLater(float seconds, std::function<void()> call);

    /// Runs `action`; if it throws, logs that against this component and returns false.
    template <class Action>
    bool Guard(std::string_view during, Action&& action) const {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            ReportFailure(during, error);
            return false;
        }
    }

private:
    friend class SceneObject;
    friend class World;

    enum class Stage : uint8_t { Asleep, Waking, Awake, Started };

    /// Runs whichever of Awake, OnEnable and OnDisable is owed. Safe to enter again from inside those hooks.
    void FollowActivation();
    void ReportFailure(std::string_view during, const std::exception& error) const;

    SceneObject* _object = nullptr;
    uint64_t _serial = 0;
    /// The Hook bits of the World's lists that hold this component.
    uint32_t _listedFor = 0;
    Stage _stage = Stage::Asleep;
    bool _enabled = true;
    bool _running = false;
    bool _destroying = false;
    bool _hasStartedRoutines = false;
};

} // namespace engine
