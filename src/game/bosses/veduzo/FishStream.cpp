/*
 * Sends arcs of water across the arena: first one in front of the boss, then one at each player
 * per wave. A coroutine on the controller times the waves, takes a free arc from a fixed set,
 * places it and starts it. From there the arc runs by itself as a state machine in Update, which
 * waits, sends out its head, holds, draws in its tail and switches itself off. Head and tail are
 * fractions from 0 to 1 along the path, and the hurt boxes between them are the ones that can
 * strike.
 */
#include "game/bosses/veduzo/FishStream.h"

#include <numbers>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/combat/projectiles/CollisionResponse.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

/// An arc stands this far to the side of its target, so that its middle comes down on it.
constexpr float kArcHalfSpan = 2;
constexpr float kWallCheckNear = 2;
constexpr float kWallCheckFar = 4;
constexpr float kWallCheckHeight = 0.5f;
// Stands in for durations of zero or less, so that dividing by them stays finite.
constexpr float kShortestDuration = 0.0001f;
constexpr float kHalfTurn = 180;
constexpr float kQuarterTurn = 90;

// Accepts a null object, so the effects on an arc can be left unset.
void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

bool Showing(const Ref<SceneObject>& object) {
    return object && object->ActiveSelf();
}

} // namespace

REGISTER_TYPE(FishStreamController);
REGISTER_TYPE(WaterStreamArch);
REGISTER_TYPE(WaterStreamCollisionBox);

void FishStreamController::Describe(Type<FishStreamController>& type) {
    using C = FishStreamController;
    type.Field("_OffsetFirstStartX", &C::_OffsetFirstStartX)
        .Field("_howManyToFire", &C::_howManyToFire)
        .Field("_DurationBetweenShotStart", &C::_DurationBetweenShotStart)
        .Field("_FirstShotDelayStart", &C::_FirstShotDelayStart)
        .Field("_AfterFirstShotDelayStart", &C::_AfterFirstShotDelayStart)
        .Field("_WaterStreamArch", &C::_WaterStreamArch)
        .Field("m_BodyMaterialToSet", &C::m_BodyMaterialToSet)
        .Field("vec2_TextureOffset", &C::vec2_TextureOffset)
        .Field("_SpeedOfTexture", &C::_SpeedOfTexture)
        .Method("StartFishStreamAttack", &C::StartFishStreamAttack)
        .Method("StopStream", &C::StopStream);
}

void FishStreamController::Start() {
    // If none is found, the opening wave is left out and the waves at the players still come.
    _VeduzoEntity = Scenes::Find<VeduzoEntity>();
}

void FishStreamController::Update() {
    vec2_TextureOffset.x -= _SpeedOfTexture * Time::DeltaTime();
    // Keeps the offset between -1 and 0 so that it does not grow without end: -1.02 becomes -0.02,
    // which looks the same on a texture that repeats.
    if (vec2_TextureOffset.x <= -1) vec2_TextureOffset.x += 1;
    if (m_BodyMaterialToSet) m_BodyMaterialToSet->mainTextureOffset = vec2_TextureOffset;
}

void FishStreamController::StartFishStreamAttack() {
    // The list is taken afresh for each attack. Without a registry it stays empty, and the later
    // waves summon nothing.
    _lstAllPlayers.clear();
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        _lstAllPlayers = registry->GetListOfPlayers(true);
    // An earlier run is ended first, or two coroutines would summon waves side by side.
    _waves.Stop();
    _waves = StartRoutine(CoStartWaves());
}

void FishStreamController::StopStream() {
    // Ends the summoning alone; arcs already on their way play out through their own Update.
    _waves.Stop();
    _waves = {};
}

Routine FishStreamController::CoStartWaves() {
    // Counts waves, not arcs. With 3 there is one wave in front of the boss and two at the
    // players; the opening wave uses up its turn even when there is no boss.
    int left = _howManyToFire;
    if (_VeduzoEntity) {
        const int facing = _VeduzoEntity->Facing.FacingSign();
        // The facing sign puts the offset in front of her on either side: an offset of 3 gives +3
        // when the sign is 1 and -3 when it is -1.
        const Vec3 target = _VeduzoEntity->Position() + Vec3(_OffsetFirstStartX * static_cast<float>(facing), 0, 0);
        // Turns the facing sign into a direction for SummonWave: -1 becomes 1, and 1 becomes 0.
        // The first stands the arc to the left of the target with a half turn, the second to the
        // right without one.
        SummonWave(target, 0, facing == -1 ? 1 : (facing == 1 ? 0 : facing), _FirstShotDelayStart);
    }
    if (--left < 1) co_return;
    co_await Seconds(_AfterFirstShotDelayStart);
    while (true) {
        for (const Ref<CombatEntity>& player : _lstAllPlayers) {
            // The position is read as the wave is summoned, so a player can step away during the
            // arc's delay. When the arcs run out, the remaining players get none.
            if (player) SummonWave(player->Position(), 0, 0, _AfterFirstShotDelayStart);
        }
        if (--left < 1) co_return;
        co_await Seconds(_DurationBetweenShotStart);
    }
}

Ref<WaterStreamArch> FishStreamController::GetWaterStreamArch() const {
    for (const Ref<WaterStreamArch>& arch : _WaterStreamArch) {
        if (arch && arch->IsFree()) return arch;
    }
    // Null when every arc is busy; SummonWave then drops the wave instead of cutting an arc short.
    return nullptr;
}

void FishStreamController::RaycastWallCheck(Vec3 p, float d, bool& bHitLeft, bool& bHitRight) {
    static const LayerMask kWalls{Layer("Default"), Layer("WorldStatic"), Layer("WorldPlatform")};
    // Raised by half a unit so that the level line does not run along the floor it starts from.
    const Vec3 from{p.x, p.y + kWallCheckHeight, p.z};
    bHitLeft = Physics::Linecast(from, from - Vec3(d, 0, 0), kWalls).has_value();
    bHitRight = Physics::Linecast(from, from + Vec3(d, 0, 0), kWalls).has_value();
}

// startPoint selects how the arc stands to the target: 0 brings its middle down on it, 1 stands it
// on the target, 2 stands it to one side, away from a nearby wall. A negative startPoint or
// direction asks for a random one.
Ref<WaterStreamArch> FishStreamController::SummonWave(Vec3 target, int startPoint, int direction, float delay) {
    const Ref<WaterStreamArch> arch = GetWaterStreamArch();
    if (!arch) return nullptr;
    SceneObject& object = arch->GetObject();
    const auto place = [&](float x, bool halfTurn) {
        // The height is fixed at 0, so a target in the air still gets an arc that stands at ground
        // level.
        object.SetPosition({x, 0, target.z});
        object.SetRotation({0, halfTurn ? kHalfTurn : 0, 0});
    };
    const auto drawIfRandom = [](int value) { return value < 0 ? Random.Range(0, 2) : value; };
    if (startPoint < 0) startPoint = Random.Range(0, 3);
    bool left = false;
    bool right = false;
    switch (startPoint) {
        case 0:
            direction = drawIfRandom(direction);
            if (direction != 0) {
                place(target.x - kArcHalfSpan, true);
            } else {
                place(target.x + kArcHalfSpan, false);
            }
            break;
        case 1:
            RaycastWallCheck({target.x, 0, target.z}, kWallCheckNear, left, right);
            // A wall on the left forces the half turn, and one on the right alone forbids it. With
            // no wall near, the direction decides, and a random one is drawn only then.
            place(target.x, left || (!right && drawIfRandom(direction) == 0));
            break;
        case 2:
            RaycastWallCheck({target.x, 0, target.z}, kWallCheckFar, left, right);
            // The left wall is looked at first, so it decides when there are walls on both sides.
            if (left) {
                place(target.x + kArcHalfSpan, true);
            } else if (right) {
                place(target.x - kArcHalfSpan, false);
            } else if (drawIfRandom(direction) != 0) {
                place(target.x + kArcHalfSpan, true);
            } else {
                place(target.x - kArcHalfSpan, false);
            }
            break;
        default: break;
    }
    // Must be set before StartAttack, which works out the speed of the waiting phase from it.
    arch->_Duration_BeforeMoving = delay;
    arch->StartAttack();
    return arch;
}

// An arc

void WaterStreamArch::Describe(Type<WaterStreamArch>& type) {
    using A = WaterStreamArch;
    type.Field("_halfArch", &A::_halfArch)
        .Field("_Duration_BeforeMoving", &A::_Duration_BeforeMoving)
        .Field("_Duration_MovingStart", &A::_Duration_MovingStart)
        .Field("_Duration_StayAtFullArch", &A::_Duration_StayAtFullArch)
        .Field("_Duration_MovingEnd", &A::_Duration_MovingEnd)
        .Field("_Duration_StayingEnd", &A::_Duration_StayingEnd)
        .Field("_pointStart", &A::_pointStart)
        .Field("_pointApex", &A::_pointApex)
        .Field("_pointEnd", &A::_pointEnd)
        .Field("_movingPoint_Start", &A::_movingPoint_Start)
        .Field("_vfx_Start", &A::_vfx_Start)
        .Field("_vfx_Start_HitGround", &A::_vfx_Start_HitGround)
        .Field("_vfx_Start_HitWall", &A::_vfx_Start_HitWall)
        .Field("_movingPoint_End", &A::_movingPoint_End)
        .Field("_vfx_End", &A::_vfx_End)
        .Field("_EnableCollisions", &A::_EnableCollisions)
        .Field("_AllCollisions", &A::_AllCollisions)
        .Field("sfx_water_arch_appear", &A::sfx_water_arch_appear)
        .Field("mProjectileSetting", &A::mProjectileSetting)
        .Method("OnCollision_WallCheck", &A::OnCollision_WallCheck)
        .Method("SetCollisionLocation", &A::SetCollisionLocation);
}

void WaterStreamArch::Check() {
    // GetPosition and SetPositionOfStartAndEnd use these points without testing them, so a missing
    // one has to be reported here.
    if (!_pointStart || !_pointApex || !_pointEnd || !_movingPoint_Start || !_movingPoint_End)
        GetObject().Source().Fail("a water arc needs its start, apex, end, head and tail");
    if (!mProjectileSetting) GetObject().Source().Fail("a water arc needs the blow that its water deals");
    if (_AllCollisions.empty()) GetObject().Source().Fail("a water arc needs hurt boxes along its path");
}

SharedDamageInfo WaterStreamArch::GetDamageInfo(SceneObject& /*victim*/) {
    // Every touch is a new hit, so standing in the water hurts again and again.
    HitId = UniqueHitId::GetId();
    return mProjectileSetting ? mProjectileSetting->mDamageInfo->Get(Ref<IAttacking>(this)) : nullptr;
}

Vec3 WaterStreamArch::GetPosition(float fT) const {
    const Vec3 s = _pointStart->Position();
    const Vec3 a = _pointApex->Position();
    const Vec3 e = _pointEnd->Position();
    // Folds the path at its middle, so the curve describes one rising half and is mirrored for the
    // other: 0.25 and 0.75 both read it at 0.5, and the middle reads it at 1.
    const float u = fT < 0.5f ? 2 * fT : 2 - 2 * fT;
    const float h = _halfArch.Evaluate(u);
    const float t = std::clamp(fT, 0.0f, 1.0f);
    // Along the ground the point runs straight from start to end. The height is the curve times
    // the apex's height, measured from 0: an apex at 3 and a curve value of 0.5 give 1.5. The
    // heights of start and end are not used.
    return {s.x + t * (e.x - s.x), h * a.y, s.z + t * (e.z - s.z)};
}

void WaterStreamArch::SetPositionOfStartAndEnd() {
    // Update stores its timer here as it is, and that can run a little past 1 on the last frame of
    // a phase.
    _Arch_Front = std::clamp(_Arch_Front, 0.0f, 1.0f);
    _Arch_Back = std::clamp(_Arch_Back, 0.0f, 1.0f);
    const Vec3 head = GetPosition(_Arch_Front);
    if (const Ref<RigidBody> body = _movingPoint_Start->GetComponent<RigidBody>()) body->MoveTo(head);
    _movingPoint_Start->SetPosition(head);
    _movingPoint_End->SetPosition(GetPosition(_Arch_Back));
    // Comes last because it reads the head and tail positions set above.
    SetCollsionBoxes();
}

void WaterStreamArch::SetCollsionBoxes() {
    if (!_EnableCollisions) return;
    const float headX = _movingPoint_Start->LocalPosition().x;
    const float tailX = _movingPoint_End->LocalPosition().x;
    // The head may lie on either side of the tail, so the range is sorted first. With the tail at
    // 0 and the head at -1.5, a box at -1 is inside and one at -2 is outside. The positions are
    // local, so the comparison needs boxes, head and tail under the same parent.
    const float lo = std::min(headX, tailX);
    const float hi = std::max(headX, tailX);
    for (const Ref<SceneObject>& box : _AllCollisions) {
        if (!box) continue;
        const float x = box->LocalPosition().x;
        // A box under the water flickers on and off, so that each of its touches is a new hit.
        box->SetActive(x >= lo && x <= hi && !box->ActiveSelf());
    }
}

void WaterStreamArch::TurnOffAllCollisionBoxes() {
    for (const Ref<SceneObject>& box : _AllCollisions) Show(box, false);
}

void WaterStreamArch::EnableVFXPositions(bool bEnd, bool bStart) {
    Show(_vfx_End, bEnd);
    Show(_vfx_Start, bStart);
}

// The head's collider is off while the arc waits and comes on when the head sets out.
void WaterStreamArch::SetHeadCollider(bool enable) const {
    if (const Ref<Collider> collider = _movingPoint_Start->GetComponent<Collider>()) collider->SetEnabled(enable);
}

void WaterStreamArch::StartAttack() {
    _CurrentState = state::Start;
    fTimeCounter = 0;
    Show(_vfx_End, true);
    _Arch_Front = 0;
    _Arch_Back = 0;
    // The raised values are written back to the fields, because later phases divide by them too.
    // This has to come before fSpeed is worked out.
    for (float* duration : {&_Duration_BeforeMoving, &_Duration_MovingStart, &_Duration_StayAtFullArch,
                            &_Duration_MovingEnd, &_Duration_StayingEnd}) {
        if (*duration <= 0) *duration = kShortestDuration;
    }
    fSpeed = 1 / _Duration_BeforeMoving;
    SetHeadCollider(false);
    SetPositionOfStartAndEnd();
    // Placing the head and tail may have switched on a box at the start of the path, so the boxes
    // are cleared afterwards.
    TurnOffAllCollisionBoxes();
    // Shown last, when head, tail and boxes are already back at the start.
    GetObject().SetActive(true);
}

void WaterStreamArch::EndAttack() {
    SetHeadCollider(false);
    _Arch_Front = 0;
    _Arch_Back = 0;
    // Both fractions are 0 by now, so this brings head and tail back to the start of the path
    // before the arc is hidden.
    SetPositionOfStartAndEnd();
    TurnOffAllCollisionBoxes();
    GetObject().SetActive(false);
}

void WaterStreamArch::Enter(state next, float duration) {
    _CurrentState = next;
    fTimeCounter = 0;
    // Makes the timer run from 0 to 1 in any phase: a duration of 2 gives a speed of 0.5, which
    // reaches 1 after two seconds. The duration must not be zero, which StartAttack sees to.
    fSpeed = 1 / duration;
}

void WaterStreamArch::HitWall() {
    // Leaving MovingStart stops the head where it is, since that phase alone moves it forward. A
    // head at 0.6 stays at 0.6, and the arc holds in that shorter form.
    Enter(state::FullArch, _Duration_StayAtFullArch);
    if (_vfx_Start) {
        _vfx_Start->SetLocalRotation({0, 0, kQuarterTurn});
        _vfx_Start->SetActive(true);
    }
    // Tells the FullArch phase to show the wall splash rather than the ground splash.
    _HitWall = true;
}

void WaterStreamArch::OnCollision_WallCheck(Ref<CollisionResponse> /*response*/, Ref<Collider> collider) {
    // Goes by the end of the object's name: a hit on "WestCollision" counts as a wall, one on
    // "Collision_West" does not.
    if (collider && collider->GetObject().Name().ends_with("Collision")) HitWall();
}

void WaterStreamArch::Update() {
    // Uses the fractions from the previous update, so what the switch below works out is seen one
    // frame later.
    SetPositionOfStartAndEnd();
    fTimeCounter += Time::DeltaTime() * fSpeed;
    const bool done = fTimeCounter >= 1;
    switch (_CurrentState) {
        case state::Start:
            if (!done) break;
            TVXAudio::PlayOneShot(sfx_water_arch_appear, Position());
            Enter(state::MovingStart, _Duration_MovingStart);
            // Switched on as the head starts to move, so the waiting arc cannot be stopped by a
            // wall.
            SetHeadCollider(true);
            break;
        case state::MovingStart:
            _Arch_Front = fTimeCounter;
            Show(_vfx_Start, true);
            if (!done) break;
            Enter(state::FullArch, _Duration_StayAtFullArch);
            if (_vfx_Start) _vfx_Start->SetLocalRotation({});
            // The head came through to the end, so a wall hit left over from an earlier run must
            // not choose the splash.
            _HitWall = false;
            break;
        case state::FullArch:
            // One splash is shown per arc: once either is up, the other is not started.
            if (_HitWall && !Showing(_vfx_Start_HitGround)) {
                Show(_vfx_Start_HitWall, true);
            } else if (!Showing(_vfx_Start_HitGround) && !Showing(_vfx_Start_HitWall)) {
                Show(_vfx_Start_HitGround, true);
            }
            if (!done) break;
            Enter(state::MovingEnd, _Duration_MovingEnd);
            Show(_vfx_End, false);
            break;
        case state::MovingEnd:
            _Arch_Back = fTimeCounter;
            if (fTimeCounter >= 0.5f) Show(_vfx_Start, false);
            // The phase also ends when the tail catches up with the head. If a wall stopped the
            // head at 0.6, this happens after 60 percent of the duration.
            if (!done && _Arch_Back < _Arch_Front) break;
            // Puts the tail exactly on the head, as a long frame may have carried it past.
            _Arch_Back = _Arch_Front;
            Enter(state::Ending, _Duration_StayingEnd);
            break;
        case state::Ending:
            if (!done) break;
            // Set directly and not through Enter, so fSpeed stays as it was and this last phase
            // takes _Duration_StayingEnd once more before the arc is switched off.
            _CurrentState = state::FinalEnding;
            fTimeCounter = 0;
            Show(_vfx_Start, false);
            Show(_vfx_Start_HitGround, false);
            Show(_vfx_Start_HitWall, false);
            break;
        case state::FinalEnding:
            if (done) EndAttack();
            break;
    }
}

void WaterStreamArch::SetCollisionLocation() {
    const int n = Count(_AllCollisions);
    for (int i = 0; i < n; ++i) {
        // Spreads the boxes evenly, starting just after the start of the path: ten boxes stand at
        // 0.01, 0.108 and so on up to 0.892.
        const float along = 0.98f / static_cast<float>(n) * static_cast<float>(i) + 0.01f;
        // An empty slot leaves a gap; the other boxes keep their places.
        if (!_AllCollisions[i]) continue;
        // Uses the current start, apex and end points, so call this again after moving any of
        // them.
        _AllCollisions[i]->SetPosition(GetPosition(along));
        if (const Ref<WaterStreamCollisionBox> box = _AllCollisions[i]->GetComponent<WaterStreamCollisionBox>())
            box->_WhenToTurnOn = along;
    }
}

void WaterStreamCollisionBox::Describe(Type<WaterStreamCollisionBox>& type) {
    type.Field("_WhenToTurnOn", &WaterStreamCollisionBox::_WhenToTurnOn);
}

} // namespace TVX
