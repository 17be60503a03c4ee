/*
 * Keeps ordered lists of the components that take part in each frame hook, and destroys objects in
 * stages. A component that overrides Start waits in _starting and joins the hook lists only when
 * started; others join at once. Destruction runs the last hooks, detaches the object, marks it
 * dead and hands it to FreeLater. The lists hold plain pointers, so memory is released only in
 * FreeDestroyed, after they have been purged.
 */
#include "engine/scene/internal/World.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr uint32_t Bit(Hook hook) {
    return static_cast<uint32_t>(hook);
}

int ClassOrder(const Component* component) {
    return component->GetType().order;
}

} // namespace

void World::SortByClassOrder(std::vector<Component*>& components) {
    // Stable, so components of equal class order keep the sequence they came in.
    if (!std::ranges::is_sorted(components, {}, ClassOrder)) std::ranges::stable_sort(components, {}, ClassOrder);
}

bool World::RunsBefore(const Component* a, const Component* b) {
    // Class order decides first and the serial breaks ties: (0, 7) runs before (0, 9), and both
    // before (1, 2).
    return std::pair(ClassOrder(a), a->_serial) < std::pair(ClassOrder(b), b->_serial);
}

void World::Enlist(Component& component) {
    if (component._stage == Component::Stage::Started || !component.Overrides(Hook::Start)) return Schedule(component);
    // The bit in _listedFor keeps a component that is disabled and enabled again from being listed
    // twice.
    if (component._listedFor & Bit(Hook::Start)) return;
    component._listedFor |= Bit(Hook::Start);
    _starting.push_back(&component);
}

void World::Schedule(Component& component) {
    for (HookList& list : _lists) {
        if (!component.Overrides(list.hook) || component._listedFor & Bit(list.hook)) continue;
        component._listedFor |= Bit(list.hook);
        // Newcomers wait in `joining`, because Run may be iterating over `members` at this moment.
        list.joining.push_back(&component);
    }
}

void World::RunPendingStarts() {
    while (!_starting.empty()) {
        // Starts may enlist further components; those go into a fresh list and form the next
        // batch.
        std::vector<Component*> batch = std::exchange(_starting, {});
        std::ranges::sort(batch, RunsBefore);
        for (Component* component : batch) {
            // Cleared even for a component that is not running, so that it can be enlisted again
            // once enabled.
            component->_listedFor &= ~Bit(Hook::Start);
            if (!component->_running) continue;
            component->_stage = Component::Stage::Started;
            Schedule(*component);
            component->Guard("Start", [component] { component->Start(); });
        }
    }
}

void World::Run(Hook hook) {
    RunPendingStarts();
    HookList& list = *std::ranges::find(_lists, hook, &HookList::hook);
    for (Component* component : list.joining) {
        // Inserting at the upper bound keeps the list sorted without sorting it anew. Components
        // enabled during the pass below have to wait for the next one.
        list.members.insert(std::ranges::upper_bound(list.members, component, RunsBefore), component);
    }
    list.joining.clear();
    for (Component* component : list.members) {
        if (component->_running) component->Guard(list.name, [&] { (component->*list.call)(); });
    }
    DropDisabled(list.members, hook);
}

void World::DropDisabled(std::vector<Component*>& components, Hook hook) {
    std::erase_if(components, [hook](Component* component) {
        if (!component->_running) component->_listedFor &= ~Bit(hook);
        return !component->_running;
    });
}

void World::DestroyNow(SceneObject& object) {
    // An object already being destroyed may have left its scene, so it is not mistaken for a
    // template.
    if (!object._destroying && !object.Scene()) {
        return Log::Error("{} is a template's original and cannot be destroyed", object.Path());
    }
    if (Dismantle(object)) Bury(object);
}

void World::DestroyRoots(SceneObject& scene) {
    std::vector<SceneObject*> dismantled;
    for (const Ref<SceneObject>& root : scene.Children()) {
        SceneObject* object = root;
        // Hooks of an earlier root may have destroyed this one or moved it elsewhere.
        if (object && object->_parent == &scene && Dismantle(*object)) dismantled.push_back(object);
    }
    for (SceneObject* object : dismantled) Bury(*object);
}

bool World::Dismantle(SceneObject& object) {
    if (object._destroying) return false;
    object._destroying = true;
    object.RefreshActivation();

    // Gathered after the disable hooks, which may still have moved children out.
    std::vector<SceneObject*> objects;
    object.CollectSubtree(objects);
    for (SceneObject* member : objects) member->_destroying = true;
    for (SceneObject* member : objects) {
        // Goes by index, since OnDestroy may add components; the size is read anew each time.
        for (size_t i = 0; i < member->_components.size(); ++i) Retire(*member->_components[i]);
    }

    // Collected again, because the OnDestroy hooks may have changed the subtree.
    objects.clear();
    object.CollectSubtree(objects);
    for (SceneObject* member : objects) {
        for (const auto& component : member->_components) component->MarkDying();
        member->MarkDying();
    }
    if (object._parent) FreeLater(object.Detach());
    return true;
}

void World::Bury(SceneObject& tree) {
    for (const auto& component : tree._components) component->MarkDead();
    for (const auto& child : tree._children) Bury(*child);
    tree.MarkDead();
}

void World::DestroyNow(Component& component) {
    Retire(component);
    component.MarkDead();
    SceneObject& object = component.GetObject();
    // Looked up only after Retire, whose hooks may have changed the list.
    const auto place = std::ranges::find(object._components, &component, &std::unique_ptr<Component>::get);
    FreeLater(std::move(*place));
    object._components.erase(place);
    // The mask cannot simply lose this component's bits, as another component may override the
    // same hooks.
    object._overriddenHooks = 0;
    for (const auto& kept : object._components) object._overriddenHooks |= kept->GetType().hooks;
    object.MarkRestructured();
}

void World::Retire(Component& component) {
    if (std::exchange(component._destroying, true)) return;
    component.StopAllRoutines();
    component.FollowActivation();
    component.MarkDying();
    // A component still asleep gets no OnDestroy.
    if (component._stage != Component::Stage::Asleep) component.Guard("OnDestroy", [&] { component.OnDestroy(); });
}

void World::DestroyDoomed() {
    for (size_t i = 0; i < _doomed.size(); ++i) {
        // Copied, because hooks may doom more and so move the list. Those are destroyed in this
        // same loop.
        const Ref<DescribedObject> doomed = _doomed[i];
        if (const auto object = doomed.As<SceneObject>()) DestroyNow(*object);
        if (const auto component = doomed.As<Component>()) DestroyNow(*component);
    }
    _doomed.clear();
}

void World::FreeDestroyed() {
    if (_destroyed.empty()) return;
    // Destroyed components must leave every list before their memory goes, or the next pass would
    // follow dangling pointers.
    DropDisabled(_starting, Hook::Start);
    for (HookList& list : _lists) {
        DropDisabled(list.members, list.hook);
        DropDisabled(list.joining, list.hook);
    }
    _destroyed.clear();
}

} // namespace engine
