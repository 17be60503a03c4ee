#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace engine {

/// Calls the frame hooks of every enabled component, and carries out destruction.
class World : public Service<World> {
public:
    static void SortByClassOrder(std::vector<Component*>& components);

    uint64_t NextSerial() { return ++_serial; }
    /// Called whenever a component becomes enabled.
    void Enlist(Component& component);

    /// Starts every enabled component that has not started, also those that this creates.
    void RunPendingStarts();
    /// Runs pending starts, then FixedUpdate, Update or LateUpdate.
    void Run(Hook hook);

    void DestroyLater(DescribedObject& objectOrComponent) { _doomed.emplace_back(objectOrComponent); }
    void DestroyNow(SceneObject& object);
    /// Destroys a scene's roots. Each stays within reach of the others' hooks until the last is gone.
    void DestroyRoots(SceneObject& scene);
    void DestroyDoomed();
    /// Frees what was destroyed. Only between frames, when no hook is running.
    void FreeDestroyed();

    /// For objects that have left the hierarchy but that running code may still be using.
    void FreeLater(std::unique_ptr<Object> object) { _destroyed.push_back(std::move(object)); }

private:
    /// Components leave a list lazily, when a pass finds them disabled.
    struct HookList {
        Hook hook;
        void (Component::*call)();
        std::string_view name;
        std::vector<Component*> members{};
        std::vector<Component*> joining{};
    };

    static bool RunsBefore(const Component* a, const Component* b);
    static void DropDisabled(std::vector<Component*>& components, Hook hook);
    static void Retire(Component& component);
    static void Bury(SceneObject& tree);
    /// Runs the tree's last hooks and takes it out of its scene. False if that is already done or under way.
    bool Dismantle(SceneObject& object);
    void Schedule(Component& component);
    void DestroyNow(Component& component);

    std::array<HookList, 3> _lists{{{Hook::FixedUpdate, &Component::FixedUpdate, "FixedUpdate"},
                                    {Hook::Update, &Component::Update, "Update"},
                                    {Hook::LateUpdate, &Component::LateUpdate, "LateUpdate"}}};
    std::vector<Component*> _starting;
    std::vector<Ref<DescribedObject>> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
    uint64_t _serial = 0;
};

} // namespace engine
