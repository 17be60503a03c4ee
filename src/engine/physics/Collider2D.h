#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// An outline in the x-y plane. It never stops anything: it is point data for other components or, as a trigger,
/// reports the 2D colliders of other objects that enter and leave it.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }
    /// Added to every point, in the object's own space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// The outline where it is now; valid until the object or the outline changes.
    std::span<const Vec2> WorldPoints();
    Rect WorldBounds();
    /// An outline that is not closed contains nothing.
    bool Contains(Vec2 worldPoint);
    bool Overlaps(Collider2D& other);

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Without the offset.
    virtual void ListPoints(std::vector<Vec2>& points) const = 0;
    virtual bool IsClosed() const { return true; }
    void MarkStale() { _isStale = true; }

private:
    friend class PhysicsWorld2D;

    void Refresh();
    bool Crosses(Vec2 from, Vec2 to) const;
    size_t SideCount() const;

    Vec2 _offset;
    bool _isTrigger = false;

    std::vector<Vec2> _worldPoints;
    Rect _worldBounds;
    uint32_t _placementVersion = 0;
    bool _isStale = true;
    /// Given anew each time it is enabled, and 0 while it is not.
    uint32_t _serial2D = 0;
};

/// A rectangle around the offset.
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void ListPoints(std::vector<Vec2>& points) const override;

    Vec2 _size{1};
};

/// An outline given by its points.
class PathCollider2D : public Collider2D {
public:
    static void Describe(Type<PathCollider2D>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void ListPoints(std::vector<Vec2>& points) const override { points = _points; }

    std::vector<Vec2> _points;
};

/// A closed outline, which may be concave.
class PolygonCollider2D final : public PathCollider2D {};

/// An open chain of lines.
class EdgeCollider2D final : public PathCollider2D {
    bool IsClosed() const override { return false; }
};

} // namespace engine
