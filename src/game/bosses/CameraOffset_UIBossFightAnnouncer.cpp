/*
 * Moves the view against the anchored offset of the announcer's shaking rect by writing a scaled
 * correction into the camera state whenever the camera calls the extension.
 */
#include "game/bosses/CameraOffset_UIBossFightAnnouncer.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"

namespace TVX {

REGISTER_TYPE(CameraOffset_UIBossFightAnnouncer, engine::CameraExtension);

void CameraOffset_UIBossFightAnnouncer::Describe(Type<CameraOffset_UIBossFightAnnouncer>& type) {
    type.Field("_BossFightAnnouncer", &CameraOffset_UIBossFightAnnouncer::BossFightAnnouncer)
        .Field("_intensity", &CameraOffset_UIBossFightAnnouncer::intensity);
}

void CameraOffset_UIBossFightAnnouncer::PostPipelineStageCallback(engine::VirtualCamera& /*camera*/,
                                                                  engine::CameraStage /*stage*/,
                                                                  engine::CameraState& state, float /*deltaTime*/) {
    // With no announcer, or no rect to shake, the camera state passes through unchanged.
    if (!BossFightAnnouncer) return;
    const Ref<RectTransform> rect = BossFightAnnouncer->RectToShake();
    if (!rect) return;
    // With intensity 0.002, a rect at (50, -20) gives (0.1, -0.04), so the correction changes by
    // -0.1 in x and +0.04 in y.
    const Vec2 offset = rect->AnchoredPosition() * intensity;
    state.positionCorrection.x -= offset.x;
    state.positionCorrection.y -= offset.y;
}

} // namespace TVX
