#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

/// Where a segment of a path starts. Building the path gives it its end.
class ISplinePoint {
public:
    Vec3 startPoint() const { return _start; }
    Vec3 endPoint() const { return _end; }
    void SetEnd(Vec3 end) { _end = end; }

protected:
    Vec3 _start;
    Vec3 _end;
};

/// A path that things follow by a position from 0 to 1.
class ISpline {
public:
    virtual ~ISpline() = default;

    virtual const std::string& splineName() const = 0;
    virtual Vec3 Evaluate(float pos) = 0;
    /// Makes no search: it returns `incPos` and sets `pos` to 0.
    virtual Vec3 GetClosestPoint(Vec3 incPos, float& pos) = 0;
    virtual Vec3 startPos() = 0;
    virtual Vec3 endPos() = 0;
};

/// Links points into segments, each of which takes an equal share of the position whatever its length.
template <class T>
class Spline {
public:
    /// The points are shared with whoever hands them over.
    using Points = std::vector<std::shared_ptr<T>>;

    void Construct(Points points) {
        splinePoints = std::move(points);
        if (splinePoints.empty()) return;
        for (size_t i = 1; i < splinePoints.size(); ++i) splinePoints[i - 1]->SetEnd(splinePoints[i]->startPoint());
        splinePoints.back()->SetEnd((loop ? splinePoints.front() : splinePoints.back())->startPoint());
    }

    /// The point whose segment holds `pos`, with the place along that segment in `t`; null without points.
    const T* GetPoint(float pos, float& t) const {
        t = 0;
        if (splinePoints.empty()) return nullptr;
        if (pos >= 1) {
            t = 1;
            return splinePoints.back().get();
        }
        const int segments = loop ? splineCount() : splineCount() - 1;
        const float along = pos > 0 ? pos * static_cast<float>(segments) : 0;
        const int index = static_cast<int>(along);
        t = along - static_cast<float>(index);
        return splinePoints[index].get();
    }

    int splineCount() const { return static_cast<int>(splinePoints.size()); }

    bool loop = true;
    Points splinePoints;
};

/// The enabled splines, by name.
namespace SplineUtils {

/// The first of a name keeps it.
void RegisterSpline(Ref<ISpline> spline);
/// Removes whichever spline has that one's name.
void DeregisterSpline(const ISpline& spline);
Ref<ISpline> GetSpline(const std::string& splineName);

} // namespace SplineUtils

} // namespace TVX
