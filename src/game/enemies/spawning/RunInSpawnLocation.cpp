/*
 * At start, the points of all child rows are gathered into one flat list, and each request then
 * draws at random from those inside a window of x. Whether a point is active is read only during
 * that gathering, so switching one on or off later does not change the list. The rows check the
 * spacing of their own points separately.
 */
#include "game/enemies/spawning/RunInSpawnLocation.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/types/Type.h"

namespace TVX {
namespace {

constexpr float kWindow = 1;

} // namespace

REGISTER_TYPE(RunInSpawnLocationRow);

void RunInSpawnLocationRow::Describe(Type<RunInSpawnLocationRow>& type) {
    type.Field("allRunInSpawnPoint", &RunInSpawnLocationRow::allRunInSpawnPoint);
}

std::vector<Ref<SceneObject>> RunInSpawnLocationRow::GetRunInWorldSpawnPoint() const {
    std::vector<Ref<SceneObject>> points;
    for (const Ref<SceneObject>& point : allRunInSpawnPoint) {
        if (point && point->ActiveInHierarchy()) points.push_back(point);
    }
    return points;
}

void RunInSpawnLocationRow::Check() {
    // The registry looks in a window one unit wide, so a wider gap leaves camera places with no point.
    std::vector<float> xs;
    for (const Ref<SceneObject>& point : allRunInSpawnPoint) {
        if (point) xs.push_back(point->Position().x);
    }
    std::ranges::sort(xs);
    for (size_t i = 1; i < xs.size(); ++i) {
        // Sorting first makes the authored order irrelevant. Points at 0, 1 and 2 pass, while 0
        // and 1.5 fail.
        if (xs[i] - xs[i - 1] > kWindow) GetObject().Source().Fail("run-in points stand at most one unit apart");
    }
}

REGISTER_TYPE(RunInSpawnLocation);

void RunInSpawnLocation::Start() {
    for (const Ref<RunInSpawnLocationRow>& row : GetComponentsInChildren<RunInSpawnLocationRow>()) {
        for (const Ref<SceneObject>& point : row->GetRunInWorldSpawnPoint()) allRunInLocation.push_back(point);
    }
}

Ref<SceneObject> RunInSpawnLocation::GetRunInLocation(float fInitalPointX, float fPosMinX, float fPosMaxX,
                                                      bool bBothSide) const {
    const auto within = [](float x, float low, float high) { return x >= low && x <= high; };
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& point : allRunInLocation) {
        if (!point) continue;
        const float x = point->Position().x;
        if (within(x, fInitalPointX + fPosMinX, fInitalPointX + fPosMaxX)) found.push_back(point);
        // The second window mirrors the first around the initial x: with 10, a minimum of 8 and a
        // maximum of 9, the first covers 18 to 19 and this one 1 to 2.
        if (bBothSide &&
            within(x, fInitalPointX - std::max(fPosMinX, fPosMaxX), fInitalPointX - std::min(fPosMinX, fPosMaxX))) {
            found.push_back(point);
        }
    }
    // Null tells the caller that no point lies in range.
    if (found.empty()) return nullptr;
    if (found.size() == 1) return found.front();
    return found[Random.Range(0, Count(found))];
}

} // namespace TVX
