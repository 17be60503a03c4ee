#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class OffMeshLink;
} // namespace engine

namespace TVX {

/// Drops the ends of the links below it onto the navigation mesh, one link a frame, and then switches itself off.
class OffmeshLink_RaycastAdjust : public Component {
public:
    static void Describe(Type<OffmeshLink_RaycastAdjust>& type);

private:
    void Start() override;
    void Update() override;
    void DropOntoLowestFloor(SceneObject& end) const;

    std::vector<Ref<OffMeshLink>> allOffMeshLink;
    int NaveMeshLinkCalculated = 0;
    float _startHeightForRaycast = 5;
    float _downLength = 100;
};

} // namespace TVX
