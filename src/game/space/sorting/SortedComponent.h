#pragma once

#include <optional>

#include "game/space/sorting/Sortable.h"

namespace engine {
class Camera;
} // namespace engine

namespace TwoP5 {

/// What sprites and proxies share: while enabled, they are projected and depth-sorted before each camera draws.
class SortedComponent : public Component {
public:
    static void Describe(Type<SortedComponent>& type);

    Ref<Shape> sortShape() const { return m_sortShape; }
    void SetSortShape(Ref<Shape> shape) { m_sortShape = shape; }
    /// The sorting order of what it draws; higher is on top.
    virtual int sortPriority() const = 0;
    virtual void SetSortPriority(int priority) = 0;
    /// On the screen plane, where it was last placed.
    virtual Bounds calcWorldBounds() = 0;
    /// Null while it is disabled.
    Sortable* GetSortable() { return m_sortable ? &*m_sortable : nullptr; }

    Sortable::SortParams sortable_getSortParams() const;
    Sortable::NodeProperties sortable_calcNodeProperties();

    /// The object whose Shape it sorts as. By default its own, or else its parent.
    Ref<SceneObject> sortShapeObj;
    /// Among those that share a shape, higher is in front.
    int sameShapePriority = 0;
    /// A cycle in the order is cut where this is lowest.
    int cycleAuthority = 0;
    /// When set, it takes that object's priority plus `sortWithPriority` instead of a place of its own.
    Ref<SceneObject> sortWithObj;
    int sortWithPriority = 0;
    /// When set, it takes `forceSortPriority` whatever its place.
    bool forceSort = false;
    int forceSortPriority = 0;
    /// Two that both have this are compared by depth alone.
    bool fastZSort = false;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Puts what it draws at its projected position.
    virtual void Place() = 0;

private:
    void OnPreCull(Camera& /*camera*/) { Place(); }

    Ref<Shape> m_sortShape;
    std::optional<Sortable> m_sortable;
};

} // namespace TwoP5
