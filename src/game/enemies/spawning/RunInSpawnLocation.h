#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

/// A row of authored points from which enemies run into the screen.
class RunInSpawnLocationRow : public Component {
public:
    static void Describe(Type<RunInSpawnLocationRow>& type);

    /// Those present and active, in order.
    std::vector<Ref<SceneObject>> GetRunInWorldSpawnPoint() const;

private:
    void Check() override;

    std::vector<Ref<SceneObject>> allRunInSpawnPoint;
};

/// Gathers the run-in points of the rows below it, once, at start.
class RunInSpawnLocation : public Component {
public:
    /// A point whose x lies from min to max beyond the initial x, or, on both sides, as far before it; a point in
    /// both windows counts twice in the draw.
    Ref<SceneObject> GetRunInLocation(float fInitalPointX, float fPosMinX, float fPosMaxX, bool bBothSide) const;

private:
    void Start() override;

    std::vector<Ref<SceneObject>> allRunInLocation;
};

} // namespace TVX
