#pragma once

#include "engine/camera/VirtualCamera.h"
#include "game/core/Game.h"

namespace TVX {

/// A shake: the view flips to and fro at full strength, and then less and less. Times are in game seconds.
struct CameraShakeDesc {
    static void Describe(Type<CameraShakeDesc>& type);

    float InitialIntensity = 0.125f;
    float InitialTime = 0.15f;
    float FalloffTime = 0.6f;
    /// The time between flips.
    float IterationIncrement = 0.025f;
    bool RandomDirection = false;
    Vec2 Direction{0, 1};
    /// Stays at full strength until stopped.
    bool Constant = false;
};

/// Shakes a virtual camera that has a confiner. A new shake replaces the one under way.
class CameraShake : public CameraExtension {
public:
    void Shake(float initialTime) { Shake({.InitialTime = initialTime}); }
    void Shake(float initialTime, float intensity) {
        Shake({.InitialIntensity = intensity, .InitialTime = initialTime});
    }
    void Shake(const CameraShakeDesc& description);
    void Stop() { _shakeRoutine.Stop(); }
    Vec3 GetOffset() const { return _shakeRoutine.IsRunning() ? _shakeVector : Vec3(); }

    void PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) override;

private:
    Routine Shaking(CameraShakeDesc description);

    RoutineHandle _shakeRoutine;
    Vec3 _shakeVector;
};

} // namespace TVX
