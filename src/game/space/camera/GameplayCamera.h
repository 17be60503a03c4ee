#pragma once

#include "game/core/Singleton.h"
#include "game/space/camera/CameraShake.h"

namespace engine {
class TargetGroup;
} // namespace engine

namespace TVX {

/// A room's camera rig: follows the players and the boss, and shakes.
class GameplayCamera : public Singleton<GameplayCamera> {
public:
    static void Describe(Type<GameplayCamera>& type);

    /// Fills the target group anew. Whoever changes who is in the room calls it.
    void SetupTargets();

    void Shake(float initialTime) { Shake({.InitialTime = initialTime}); }
    void Shake(float initialTime, float intensity) {
        Shake({.InitialIntensity = intensity, .InitialTime = initialTime});
    }
    void Shake(const CameraShakeDesc& description);
    void StopShake();

    /// The virtual camera's object is never shaken; the real one's is.
    SceneObject& GetCameraTransform(bool virtualCamera) const;
    /// Without its brain the real camera stays where it is put.
    void EnableCameraBrain(bool enabled) { _cameraBrain->SetEnabled(enabled); }
    void SetCameraBrainPosition(Vec3 position) { _cameraBrain->SetPosition(position); }

    Ref<engine::Camera> Camera;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void FollowPlayers(TargetGroup& group) const;

    bool _followTargets = true;
    bool _Debug_TurnOff_CameraFollowBothPlayerAndBoss = false;
    Ref<VirtualCamera> _virtualCamera;
    Ref<CameraShake> _cameraShake;
    Ref<CameraBrain> _cameraBrain;
    float _debugZoom = 0;
};

} // namespace TVX
