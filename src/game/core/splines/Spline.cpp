/*
 * Finds paths by name through one map for the whole program; an entry stays until a spline of that
 * name is deregistered, and an unknown name gives null.
 */
#include "game/core/splines/Spline.h"

#include <map>

namespace TVX {
namespace {

std::map<std::string, Ref<ISpline>> SplineList;

} // namespace

void SplineUtils::RegisterSpline(Ref<ISpline> spline) {
    SplineList.try_emplace(spline->splineName(), spline);
}

void SplineUtils::DeregisterSpline(const ISpline& spline) {
    // A name that the map lacks is ignored.
    SplineList.erase(spline.splineName());
}

Ref<ISpline> SplineUtils::GetSpline(const std::string& splineName) {
    const auto found = SplineList.find(splineName);
    return found == SplineList.end() ? nullptr : found->second;
}

} // namespace TVX
