/*
 * Moves a virtual camera to and fro by running a coroutine that rewrites _shakeVector at
 * intervals, while the camera pipeline reads that vector through GetOffset. Shake starts the
 * coroutine, and Shaking runs a full-strength phase followed by a fading one. GetOffset yields
 * zero as soon as the routine is no longer running, so the last vector needs no clearing.
 */
#include "game/space/camera/CameraShake.h"

#include "engine/base/Random.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/types/Type.h"

namespace TVX {

void CameraShakeDesc::Describe(Type<CameraShakeDesc>& type) {
    type.Field("InitialIntensity", &CameraShakeDesc::InitialIntensity)
        .Field("InitialTime", &CameraShakeDesc::InitialTime)
        .Field("FalloffTime", &CameraShakeDesc::FalloffTime)
        .Field("IterationIncrement", &CameraShakeDesc::IterationIncrement)
        .Field("RandomDirection", &CameraShakeDesc::RandomDirection)
        .Field("Direction", &CameraShakeDesc::Direction)
        .Field("Constant", &CameraShakeDesc::Constant);
}

REGISTER_TYPE(CameraShake);

void CameraShake::Shake(const CameraShakeDesc& description) {
    // The old routine has to end first, or two of them would write _shakeVector in turn.
    Stop();
    _shakeRoutine = StartRoutine(Shaking(description));
}

// The description is taken by value because the coroutine outlives the call, and Shake may have
// been given a temporary.
Routine CameraShake::Shaking(CameraShakeDesc description) {
    const Vec3 direction(Normalized(description.RandomDirection ? Random.InsideUnitCircle() : description.Direction),
                         0);
    float intensity = description.InitialIntensity;
    float last = Time::Now();
    // Gives the time since its previous call, so a wait that overruns IterationIncrement is
    // charged in full to the timer. Both loops share `last`, so the falloff's first step also pays
    // for the last wait at full strength.
    const auto elapsed = [&last] { return Time::Now() - std::exchange(last, Time::Now()); };

    // With Constant set this loop has no end of its own, and the falloff below is not reached.
    for (float timer = description.InitialTime; timer > 0 || description.Constant;) {
        _shakeVector = direction * intensity;
        intensity = -intensity;
        timer -= elapsed();
        co_await Seconds(description.IterationIncrement);
    }

    // The loss per flip. The defaults give 0.6 / 0.025 = 24 flips, so 0.125 / 24, or about 0.0052.
    const float step = std::abs(intensity) / (description.FalloffTime / description.IterationIncrement);
    for (float timer = description.FalloffTime; timer > 0;) {
        _shakeVector = direction * intensity;
        // Flips the sign and shrinks the size by one step: 0.125 becomes about -0.1198, then
        // 0.1146.
        intensity = (intensity > 0 ? step : -step) - intensity;
        timer -= elapsed();
        co_await Seconds(description.IterationIncrement);
    }
}

void CameraShake::PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                            float /*deltaTime*/) {
    if (stage != CameraStage::Noise) return;
    if (const Ref<CameraConfiner> confiner = camera.GetComponent<CameraConfiner>()) {
        // This happens at each Noise stage, shaking or not, so a damping set elsewhere on the
        // confiner does not last.
        confiner->damping = 0;
        state.positionCorrection += GetOffset();
    }
}

} // namespace TVX
