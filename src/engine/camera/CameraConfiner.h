#pragma once

#include "engine/camera/VirtualCamera.h"

namespace engine {

class Collider2D;

/// Keeps the corners of a virtual camera's view inside an outline. Along an axis on which the outline is smaller than
/// the view, the view is centred on it.
class CameraConfiner : public CameraExtension {
public:
    static void Describe(Type<CameraConfiner>& type);

    void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) override;

    Ref<Collider2D> boundingShape;
    /// The seconds that it takes to push the view back inside.
    float damping = 0;
};

} // namespace engine
