#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/splines/Spline.h"

namespace TVX {

/// The start of a straight segment.
class LinearSplinePoint : public ISplinePoint {
public:
    static void Describe(Type<LinearSplinePoint>& type);

    Vec3 At(float t) const { return (1 - t) * _start + t * _end; }
};

/// The start of a segment that bends towards a control point.
class QuadraticSplinePoint : public ISplinePoint {
public:
    static void Describe(Type<QuadraticSplinePoint>& type);

    QuadraticSplinePoint() = default;
    QuadraticSplinePoint(Vec3 start, Vec3 control) : controlPoint(control) { _start = start; }

    Vec3 At(float t) const { return (1 - t) * (1 - t) * _start + 2 * t * (1 - t) * controlPoint + t * t * _end; }

    Vec3 controlPoint;
};

/// An authored path through points of one kind, known by name while it is enabled.
template <class Point>
class SplineComponent : public Component, public ISpline {
public:
    const std::string& splineName() const override { return _splineName; }
    void SetSplineName(std::string name) { _splineName = std::move(name); }
    /// Zero without points.
    Vec3 Evaluate(float pos) override;
    Vec3 GetClosestPoint(Vec3 incPos, float& pos) override;
    Vec3 startPos() override { return entryPoint ? entryPoint->Position() : Evaluate(0); }
    Vec3 endPos() override { return exitPoint ? exitPoint->Position() : Evaluate(1); }
    /// Around the points' starts alone.
    Bounds GetBoundingBox() const;

    /// Built on first use. Whoever changes the points builds it again.
    Spline<Point>& spline();
    void ConstructSpline();

    typename Spline<Point>::Points splinePoints;
    bool loop = false;
    Ref<SceneObject> entryPoint;
    Ref<SceneObject> exitPoint;

protected:
    void OnEnable() override { SplineUtils::RegisterSpline(this); }
    void OnDisable() override { SplineUtils::DeregisterSpline(*this); }

    std::string _splineName;

private:
    std::optional<Spline<Point>> _spline;
};

/// A path of straight segments.
class LinearSpline : public SplineComponent<LinearSplinePoint> {
public:
    static void Describe(Type<LinearSpline>& type);
};

/// A path of one quadratic Bézier curve for each segment.
class QuadraticSpline : public SplineComponent<QuadraticSplinePoint> {
public:
    static void Describe(Type<QuadraticSpline>& type);

    void AddSplinePoint(const QuadraticSplinePoint& point);
    void Clear() { splinePoints.clear(); }
};

} // namespace TVX
