#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "game/combat/hits/PropAttacker.h"
#include "game/space/entity/Entity.h"

namespace engine {
class Material;
class RigidBody;
} // namespace engine

namespace TVX {

class CollisionResponse;
class CombatEntity;
class ProjectileSetting;
class VeduzoEntity;
class WaterStreamArch;
using engine::Material;

/// The fish form's water attack: an arc of water out of the floor in front of her, then one under each player, wave
/// after wave. It chooses where each pooled arc stands and scrolls the water's texture.
class FishStreamController : public Component {
public:
    static void Describe(Type<FishStreamController>& type);

    void StartFishStreamAttack();
    void StopStream();
    /// Starts a free arc about the target; none when every arc is busy.
    Ref<WaterStreamArch> SummonWave(Vec3 vec3Target, int inStartPoint, int inDirection, float fDelayStart);
    Ref<WaterStreamArch> GetWaterStreamArch() const;
    static void RaycastWallCheck(Vec3 positionCheck, float outwardDistance, bool& bHitLeft, bool& bHitRight);
    bool IsRunning() const { return _waves.IsRunning(); }

    float _OffsetFirstStartX = 0;
    int _howManyToFire = 3;
    float _DurationBetweenShotStart = 5;
    float _FirstShotDelayStart = 1;
    float _AfterFirstShotDelayStart = 1;
    std::vector<Ref<WaterStreamArch>> _WaterStreamArch;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { StopStream(); }
    Routine CoStartWaves();

    std::vector<Ref<CombatEntity>> _lstAllPlayers;
    Ref<VeduzoEntity> _VeduzoEntity;
    Ref<Material> m_BodyMaterialToSet;
    Vec2 vec2_TextureOffset;
    float _SpeedOfTexture = 1;
    RoutineHandle _waves;
};

/// One arc of water: its head runs from the start over the apex to the end, stays, and its tail follows, carrying the
/// hurt boxes that lie under the water.
class WaterStreamArch : public Entity, public PropAttacker {
public:
    enum class state { Start, MovingStart, FullArch, MovingEnd, Ending, FinalEnding };

    static void Describe(Type<WaterStreamArch>& type);

    void StartAttack();
    void EndAttack();
    void HitWall();
    void OnCollision_WallCheck(Ref<CollisionResponse> response, Ref<Collider> collider);
    Vec3 GetPosition(float fT) const;
    void SetPositionOfStartAndEnd();
    void SetCollsionBoxes();
    void TurnOffAllCollisionBoxes();
    void EnableVFXPositions(bool bEnd, bool bStart);
    Ref<ProjectileSetting> GetProjectileSetting() const { return mProjectileSetting; }
    /// Places the hurt boxes along the path, for authoring.
    void SetCollisionLocation();
    bool IsFree() const { return !GetObject().ActiveInHierarchy(); }
    state CurrentState() const { return _CurrentState; }

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }

    Curve _halfArch;
    float _Duration_BeforeMoving = 1;
    float _Duration_MovingStart = 1;
    float _Duration_StayAtFullArch = 1;
    float _Duration_MovingEnd = 1;
    float _Duration_StayingEnd = 1;
    float _Arch_Front = 0;
    float _Arch_Back = 0;
    bool _EnableCollisions = true;
    std::vector<Ref<SceneObject>> _AllCollisions;

private:
    void Update() override;
    void FixedUpdate() override {}
    void Check() override;
    void Enter(state next, float duration);
    void SetHeadCollider(bool enable) const;

    Ref<SceneObject> _pointStart;
    Ref<SceneObject> _pointApex;
    Ref<SceneObject> _pointEnd;
    Ref<SceneObject> _movingPoint_Start;
    Ref<SceneObject> _vfx_Start;
    Ref<SceneObject> _vfx_Start_HitGround;
    Ref<SceneObject> _vfx_Start_HitWall;
    Ref<SceneObject> _movingPoint_End;
    Ref<SceneObject> _vfx_End;
    std::string sfx_water_arch_appear;
    state _CurrentState = state::Start;
    float fTimeCounter = 0;
    float fSpeed = 1;
    bool _HitWall = false;
    Ref<ProjectileSetting> mProjectileSetting;
};

/// Where along its arc a hurt box lies, written when the boxes are placed.
class WaterStreamCollisionBox : public Component {
public:
    static void Describe(Type<WaterStreamCollisionBox>& type);

    float _WhenToTurnOn = 0;
};

} // namespace TVX
