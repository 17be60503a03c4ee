/*
 * Turns lists of points into paths that can be sampled, for straight and for quadratic segments.
 * Both share one template, which builds its path at the first use, lets it pick the segment and
 * has that segment's point work out the place. The built path keeps its own list and loop flag
 * until ConstructSpline runs again.
 */
#include "game/core/splines/SplineComponents.h"

#include "engine/types/Type.h"

namespace TVX {

void LinearSplinePoint::Describe(Type<LinearSplinePoint>& type) {
    type.Field("_start", &LinearSplinePoint::_start);
}

void QuadraticSplinePoint::Describe(Type<QuadraticSplinePoint>& type) {
    type.Field("_start", &QuadraticSplinePoint::_start).Field("controlPoint", &QuadraticSplinePoint::controlPoint);
}

template <class Point>
Vec3 SplineComponent<Point>::Evaluate(float pos) {
    float t = 0;
    // With four points, 0.5 gives the start of the third when looped (0.5 of 4 segments), but the
    // middle of the second segment when not (0.5 of 3).
    const Point* point = spline().GetPoint(pos, t);
    return point ? point->At(t) : Vec3();
}

template <class Point>
Vec3 SplineComponent<Point>::GetClosestPoint(Vec3 incPos, float& pos) {
    pos = 0;
    return incPos;
}

template <class Point>
Bounds SplineComponent<Point>::GetBoundingBox() const {
    if (splinePoints.empty()) return {};
    // Begins at the first point, because an empty box would draw in the origin. Control points are
    // not counted.
    Bounds box = Bounds::Around(splinePoints.front()->startPoint(), {});
    for (const auto& point : splinePoints) box.Include(point->startPoint());
    return box;
}

template <class Point>
Spline<Point>& SplineComponent<Point>::spline() {
    if (!_spline) ConstructSpline();
    return *_spline;
}

template <class Point>
void SplineComponent<Point>::ConstructSpline() {
    if (!_spline) _spline.emplace();
    _spline->loop = loop;
    _spline->Construct(splinePoints);
}

// The template's bodies are in this file, so a further kind of point needs its own line here.
template class SplineComponent<LinearSplinePoint>;
template class SplineComponent<QuadraticSplinePoint>;

REGISTER_TYPE(LinearSpline);

void LinearSpline::Describe(Type<LinearSpline>& type) {
    // The points are called _splinePoints here but splinePoints in QuadraticSpline, though both
    // fill the same member.
    type.Field("_splineName", &LinearSpline::_splineName)
        .Field("_splinePoints", &LinearSpline::splinePoints)
        .Field("loop", &LinearSpline::loop)
        .Field("entryPoint", &LinearSpline::entryPoint)
        .Field("exitPoint", &LinearSpline::exitPoint);
}

REGISTER_TYPE(QuadraticSpline);

void QuadraticSpline::Describe(Type<QuadraticSpline>& type) {
    type.Field("_splineName", &QuadraticSpline::_splineName)
        .Field("splinePoints", &QuadraticSpline::splinePoints)
        .Field("loop", &QuadraticSpline::loop)
        .Field("entryPoint", &QuadraticSpline::entryPoint)
        .Field("exitPoint", &QuadraticSpline::exitPoint);
}

// Stores a copy. A path that is already built takes it in only when it is constructed again.
void QuadraticSpline::AddSplinePoint(const QuadraticSplinePoint& point) {
    splinePoints.push_back(std::make_shared<QuadraticSplinePoint>(point));
}

} // namespace TVX
