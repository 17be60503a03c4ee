#pragma once

#include <string>
#include <vector>

#include "game/space/sorting/Global.h"

namespace TwoP5 {

class Shape;
class SortedComponent;
class SpriteComponent;

/// A sprite's or proxy's entry in the depth sort, registered for as long as it lives.
class Sortable {
public:
    /// Whether it takes a place in the order of its own.
    struct SortParams {
        Ref<SceneObject> sortWithObj;
        int sortWithPriority = 0;
        bool forceSort = false;
        int forceSortPriority = 0;
    };

    /// What the sorter compares it by.
    struct NodeProperties {
        Vec3 worldPos;
        /// On the screen plane.
        Bounds worldBounds;
        const Shape* sortShape = nullptr;
        int sameShapePriority = 0;
        int cycleAuthority = 0;
        bool fastZSort = false;
    };

    /// `sprite` is the owner again, unless that is a proxy.
    Sortable(SortedComponent& owner, SpriteComponent* sprite);
    ~Sortable();
    Sortable(const Sortable&) = delete;
    Sortable& operator=(const Sortable&) = delete;

    /// In the order of registration.
    static const std::vector<Sortable*>& allInstances();
    /// The first one registered for the object, or null.
    static Sortable* Find(const SceneObject* object);

    SpriteComponent* Sprite() const { return _SpriteComponent; }
    const std::string& debug_name() const;

    /// Pulls the four values below from the owner.
    void updateSortParams();
    Sortable* sortWith() const { return m_sortWith; }
    int sortWithPriority() const { return m_sortWithPriority; }
    bool forceSort() const { return m_forceSort; }
    int forceSortPriority() const { return m_forceSortPriority; }

    NodeProperties calcNodeProperties() const;
    int priority() const { return m_priority; }
    void SetPriority(int priority);

    // The sorter's scratch state, which means something only between these two calls.
    void detail_beginSort();
    void detail_endSort();
    int detail_ordering = 0;
    std::vector<Sortable*> detail_dependents;

private:
    SortedComponent& _owner;
    SpriteComponent* _SpriteComponent;
    Sortable* m_sortWith = nullptr;
    int m_sortWithPriority = 0;
    bool m_forceSort = false;
    int m_forceSortPriority = 0;
    int m_priority = 0;
};

} // namespace TwoP5
