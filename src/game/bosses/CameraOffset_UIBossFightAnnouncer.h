/*
 * Declares a camera extension that holds a reference to the announcer and, on the pipeline
 * callback, turns its banner's movement into a position correction.
 */
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "game/core/Game.h"

namespace TVX {

class UI_BossFightAnnouncer;

/// Shakes the gameplay view with the announcer's shaking banner.
class CameraOffset_UIBossFightAnnouncer : public engine::CameraExtension {
public:
    static void Describe(Type<CameraOffset_UIBossFightAnnouncer>& type);

    void Init(Ref<UI_BossFightAnnouncer> announcer) { BossFightAnnouncer = announcer; }

    Ref<UI_BossFightAnnouncer> BossFightAnnouncer;
    // Multiplies the banner's anchored position to get view units; 0 stops the shake.
    float intensity = 0.002f;

private:
    void PostPipelineStageCallback(engine::VirtualCamera& camera, engine::CameraStage stage, engine::CameraState& state,
                                   float deltaTime) override;
};

} // namespace TVX
