/*
 * Moves a ring of objects around a centre, breathing in and out, drawing together and finally
 * bursting outward. The expected order is summon, spin, prepare, fire; those calls mostly just set
 * the state, and LateUpdate does the motion from it each frame. Objects come from a fixed pool and
 * are switched on and off, never created anew, so whatever they carry is reset on enabling. The
 * ring ends when it has flown far enough, when no object in it is active any more, or when it is
 * stopped from outside. A damaging object breaks on its first hit, and an apple holder disappears
 * with its apple.
 */
#include "game/bosses/roveru/RoveruForceField.h"

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"
#include "game/world/InteractEntity_Drop.h"

namespace TVX {

REGISTER_TYPE(RoveruForceFieldObjectCircle);
REGISTER_TYPE(RoveruForceFieldObject_Single_Damage, CombatEntity);
REGISTER_TYPE(RoveruForceFieldObject_Apple);
REGISTER_TYPE(RoveruForceFieldObject_Single_Heal);

void RoveruForceFieldObjectCircle::Describe(Type<RoveruForceFieldObjectCircle>& type) {
    type.Field("_allSingleObjects", &RoveruForceFieldObjectCircle::_allSingleObjects)
        .Field("_TransformToSpin", &RoveruForceFieldObjectCircle::_TransformToSpin)
        .Field("_Transforms_Directions", &RoveruForceFieldObjectCircle::_Transforms_Directions)
        .Field("_TransformOriginPosition", &RoveruForceFieldObjectCircle::_TransformOriginPosition)
        .Field("_Target", &RoveruForceFieldObjectCircle::_Target)
        .Field("smoothTime", &RoveruForceFieldObjectCircle::smoothTime)
        .Field("_TargetYPosition_Min", &RoveruForceFieldObjectCircle::_TargetYPosition_Min)
        .Field("_TargetYPosition_Max", &RoveruForceFieldObjectCircle::_TargetYPosition_Max)
        .Field("_ScaleExpand", &RoveruForceFieldObjectCircle::_ScaleExpand)
        .Field("_SpinSpeed_WhileSpinning", &RoveruForceFieldObjectCircle::_SpinSpeed_WhileSpinning)
        .Field("_SpinAcceleration", &RoveruForceFieldObjectCircle::_SpinAcceleration)
        .Field("_SpinDistanceMin", &RoveruForceFieldObjectCircle::_SpinDistanceMin)
        .Field("_SpinDistanceMax", &RoveruForceFieldObjectCircle::_SpinDistanceMax)
        .Field("_Spin_Curve", &RoveruForceFieldObjectCircle::_Spin_Curve)
        .Field("_CurveChangeSpeed", &RoveruForceFieldObjectCircle::_CurveChangeSpeed)
        .Field("spinningSFX", &RoveruForceFieldObjectCircle::spinningSFX)
        .Field("_PrepairToFire_SpinSpeed", &RoveruForceFieldObjectCircle::_PrepairToFire_SpinSpeed)
        .Field("_PrepairToFire_Acceleration", &RoveruForceFieldObjectCircle::_PrepairToFire_Acceleration)
        .Field("_PrepairToFire_CloseToDistance", &RoveruForceFieldObjectCircle::_PrepairToFire_CloseToDistance)
        .Field("_PrepairToFire_CloseToDistance_Speed",
               &RoveruForceFieldObjectCircle::_PrepairToFire_CloseToDistance_Speed)
        .Field("_FiringSpeed", &RoveruForceFieldObjectCircle::_FiringSpeed)
        .Field("_DistanceToStop", &RoveruForceFieldObjectCircle::_DistanceToStop)
        .Method("SummonObjects", &RoveruForceFieldObjectCircle::SummonObjects)
        .Method("StartSpinning", &RoveruForceFieldObjectCircle::StartSpinning)
        .Method("PrepairToFire", &RoveruForceFieldObjectCircle::PrepairToFire)
        .Method("FireObjects", &RoveruForceFieldObjectCircle::FireObjects)
        .Method("ForceStop", &RoveruForceFieldObjectCircle::ForceStop);
}

void RoveruForceFieldObjectCircle::Awake() {
    // Created once and started again for each ring; without a sound name the instance stays
    // invalid, which its users test for.
    if (!spinningSFX.empty()) _spinSound = TVXAudio::instance()->CreateEventInstance(spinningSFX);
}

void RoveruForceFieldObjectCircle::Check() {
    // SetObjects reads the pool at kFirstSpotEntry directly, so the pool must be larger than that
    // index.
    if (_allSingleObjects.size() <= static_cast<size_t>(kFirstSpotEntry))
        GetObject().Source().Fail(
            "the ring's pool needs seven objects or more: the seventh always takes the first spot");
    // Three transforms serve the full ring too, since each then gives two opposite directions.
    if (_Transforms_Directions.size() != 3) GetObject().Source().Fail("the ring needs three direction transforms");
    if (_ScaleExpand == Vec3()) GetObject().Source().Fail("the ring's _ScaleExpand would put everything in its centre");
    if (!_TransformToSpin || !_TransformOriginPosition || !_Target)
        GetObject().Source().Fail("the ring needs its spin, origin and target transforms");
}

void RoveruForceFieldObjectCircle::OnDestroy() {
    // Nothing remains to fade for once the ring is destroyed, so the sound is cut at once.
    StopSpinSound(StopMode::Immediate);
}

void RoveruForceFieldObjectCircle::StopSpinSound(StopMode mode) const {
    if (_spinSound.IsValid()) _spinSound.Stop(mode);
}

Vec3 RoveruForceFieldObjectCircle::Centre() const {
    return _TransformOriginPosition ? _TransformOriginPosition->Position() : Position();
}

void RoveruForceFieldObjectCircle::SummonObjects(bool three) {
    // Everything left from the previous ring is reset here: rotation, distance, spin, breathing
    // and the smoothing velocity.
    currentState = State::StartingUp;
    if (_TransformToSpin) _TransformToSpin->SetLocalRotation({});
    _HowFarAway = _SpinDistanceMin;
    _CurrentSpinSpeed = 0;
    _CurveChange_Percentage = 0;
    velocity = {};
    // The ring opens around the target's present place. This must come before the objects are
    // positioned, since Centre reads this transform.
    if (_TransformOriginPosition && _Target) _TransformOriginPosition->SetPosition(_Target->Position());
    _SummonThreeItems = three;
    // Old occupants go first. A ring of three after a full one would otherwise keep objects in the
    // later spots, and SetObjectPosition would go on placing them.
    ClearAllObjects();
    SetObjects();
    SetObjectPosition(true);
}

void RoveruForceFieldObjectCircle::StartSpinning() {
    currentState = State::Spinning;
    if (_spinSound.IsValid()) _spinSound.Start();
    // Objects appear with their colliders off and become dangerous only now. In a ring of three
    // the remaining spots are null.
    for (const Ref<RoveruForceFieldObject_Single_Damage>& spot : _allSpots) {
        if (spot) spot->EnableCollision(true);
    }
}

void RoveruForceFieldObjectCircle::FireObjects() {
    // Only the state changes here; LateUpdate carries the objects outward from wherever they are.
    currentState = State::Firing;
    StopSpinSound(StopMode::FadeOut);
}

void RoveruForceFieldObjectCircle::ForceStop() {
    currentState = State::Nothing;
    StopSpinSound(StopMode::FadeOut);
    ClearAllObjects();
}

void RoveruForceFieldObjectCircle::ClearAllObjects() {
    for (Ref<RoveruForceFieldObject_Single_Damage>& spot : _allSpots) {
        // Switching an object off runs its OnDisable, which also turns its colliders off. The spot
        // is then emptied so the pool entry can be drawn again.
        if (spot) spot->GetObject().SetActive(false);
        spot = nullptr;
    }
}

int RoveruForceFieldObjectCircle::GetNumberOfActiveObjects() const {
    // Counts the pool rather than the spots, and an object under an inactive parent does not
    // count.
    return static_cast<int>(std::ranges::count_if(
        _allSingleObjects, [](const auto& object) { return object && object->GetObject().ActiveInHierarchy(); }));
}

bool RoveruForceFieldObjectCircle::IsCurrentlyActiveAndNotFiring() const {
    // Once every object has been broken there is nothing to fire, whatever the state says.
    return (currentState == State::StartingUp || currentState == State::Spinning) && GetNumberOfActiveObjects() > 0;
}

void RoveruForceFieldObjectCircle::SetObjects() {
    // Holds the pool entries already used by this ring, so that no object is given two spots.
    _Lst_ObjectSet.clear();
    const int pool = Count(_allSingleObjects);
    const int spots = _SummonThreeItems ? 3 : kSpots;
    // Too small a pool could never fill the ring with different objects.
    if (pool <= kFirstSpotEntry || pool < spots) return;
    // The first spot has its fixed entry, the seventh; the others are drawn, and a repeat is drawn
    // again. With a pool of seven and three spots, draws of 2, 2 and 4 give entries 6, 2 and 4.
    for (int spot = 0; spot < spots; ++spot) {
        int entry = kFirstSpotEntry;
        if (spot > 0) {
            do {
                entry = Random.Range(0, pool);
            } while (Contains(_Lst_ObjectSet, entry));
        }
        _Lst_ObjectSet.push_back(entry);
        _allSpots[static_cast<size_t>(spot)] = _allSingleObjects[static_cast<size_t>(entry)];
    }
}

Vec3 RoveruForceFieldObjectCircle::getDirectionBaseOnIndex(int index) const {
    const auto transform = [this](int at) -> Ref<SceneObject> {
        return at < Count(_Transforms_Directions) ? _Transforms_Directions[static_cast<size_t>(at)] : nullptr;
    };
    // Three objects follow the forward axes of the transforms. The full ring uses their right axes
    // both ways: spot 1 and spot 4 share the second transform and sit opposite each other.
    if (_SummonThreeItems && index >= 0 && index < 3) {
        if (const Ref<SceneObject> spoke = transform(index)) return spoke->Forward();
    } else if (!_SummonThreeItems && index >= 0 && index < 3) {
        if (const Ref<SceneObject> spoke = transform(index)) return -spoke->Right();
    } else if (!_SummonThreeItems && index >= 3 && index < kSpots) {
        if (const Ref<SceneObject> spoke = transform(index - 3)) return spoke->Right();
    }
    // The zero direction returned after this puts the object in the centre of the ring.
    Log::Error("Cannot get direction, _SummonThreeItems = {0}, nIndext = {1}", _SummonThreeItems, index);
    return {};
}

void RoveruForceFieldObjectCircle::SetObjectPosition(bool atInit) {
    const Vec3 centre = Centre();
    bool anyActive = false;
    for (int index = 0; index < kSpots; ++index) {
        const Ref<RoveruForceFieldObject_Single_Damage>& spot = _allSpots[static_cast<size_t>(index)];
        // Spots are filled from the front without gaps, so the first empty one ends the ring.
        if (!spot) break;
        // The scale works on each axis by itself and can make the ring oval: direction (1, 0, 0)
        // at distance 2 with an x scale of 1.5 lands 3 away.
        const Vec3 at = centre + getDirectionBaseOnIndex(index) * (_HowFarAway * _ScaleExpand);
        if (atInit) {
            // Placed before it is switched on, because OnEnable may use the position: the apple is
            // spawned there.
            spot->GetObject().SetPosition(at);
            spot->GetObject().SetActive(true);
        } else {
            spot->Move(at, true);
        }
        anyActive = anyActive || spot->GetObject().ActiveInHierarchy();
    }
    // Broken objects keep their spot but are inactive; when the last one goes, the ring ends
    // without being fired.
    if (!atInit && !anyActive) ForceStop();
}

void RoveruForceFieldObjectCircle::LateUpdate() {
    const float dt = Time::DeltaTime();
    switch (currentState) {
        case State::Spinning: {
            // Speed builds up to its limit: at 50 per second with a limit of 100, the full spin
            // takes two seconds.
            _CurrentSpinSpeed = std::min(_CurrentSpinSpeed + dt * _SpinAcceleration, _SpinSpeed_WhileSpinning);
            _CurveChange_Percentage += dt * _CurveChangeSpeed * static_cast<float>(_CurveDirection);
            // The percentage runs back and forth between 0 and 1. A direction left at -1 by an
            // earlier ring turns round in the first frame, because a new ring starts at 0.
            if (_CurveChange_Percentage >= 1) {
                _CurveChange_Percentage = 1;
                _CurveDirection = -1;
            } else if (_CurveChange_Percentage <= 0) {
                _CurveChange_Percentage = 0;
                _CurveDirection = 1;
            }
            // Clamped so that a curve that overshoots cannot leave the two distances. Between 2
            // and 4, a value of 0.25 gives 2.5.
            const float breath = std::clamp(_Spin_Curve.Evaluate(_CurveChange_Percentage), 0.0f, 1.0f);
            _HowFarAway = _SpinDistanceMin + (_SpinDistanceMax - _SpinDistanceMin) * breath;
            break;
        }
        case State::PrepairToFire:
            // Carries on from the speed reached while spinning, but a speed above this limit drops
            // to it at once.
            _CurrentSpinSpeed =
                std::min(_CurrentSpinSpeed + dt * _PrepairToFire_Acceleration, _PrepairToFire_SpinSpeed);
            // Draws the ring in at a steady rate and holds it at the close distance: from 4 at
            // speed 2, a close distance of 1 is reached after 1.5 seconds.
            _HowFarAway =
                std::max(_HowFarAway - dt * _PrepairToFire_CloseToDistance_Speed, _PrepairToFire_CloseToDistance);
            break;
        case State::Firing:
            _HowFarAway += dt * _FiringSpeed;
            if (_HowFarAway >= _DistanceToStop) {
                ForceStop();
                // The spots are empty now, so neither the turn nor the placing below has anything
                // left to do.
                return;
            }
            break;
        default:
            // While starting up, and also with no ring at all, the centre trails the target at a
            // limited height. In the other states this code leaves the centre where it is.
            if (_TransformOriginPosition && _Target) {
                const Vec3 target = _Target->Position();
                const Vec3 aim{target.x, std::clamp(target.y, _TargetYPosition_Min, _TargetYPosition_Max), target.z};
                _TransformOriginPosition->SetPosition(
                    SmoothDamp(_TransformOriginPosition->Position(), aim, velocity, smoothTime, dt));
            }
            break;
    }
    if (_TransformToSpin) {
        Vec3 turn = _TransformToSpin->LocalRotation();
        turn.y += dt * _CurrentSpinSpeed;
        _TransformToSpin->SetLocalRotation(turn);
    }
    // An empty ring is skipped; it would find nothing active and be stopped again every frame.
    if (currentState != State::Nothing) SetObjectPosition(false);
}

// One object of the ring

void RoveruForceFieldObject_Single_Damage::Describe(Type<RoveruForceFieldObject_Single_Damage>& type) {
    type.Field("_template_VFX_HitSomething", &RoveruForceFieldObject_Single_Damage::_template_VFX_HitSomething)
        .Field("_SFX_HitSomething", &RoveruForceFieldObject_Single_Damage::_SFX_HitSomething)
        .Field("_AttackCollider", &RoveruForceFieldObject_Single_Damage::_AttackCollider)
        .Field("_DefendCollider", &RoveruForceFieldObject_Single_Damage::_DefendCollider);
}

void RoveruForceFieldObject_Single_Damage::Awake() {
    CombatEntity::Awake();
    // The object chooses no attacks itself, so the first move in its list is the blow it always
    // carries.
    if (CharacterDescription && !CharacterDescription->MovesList.empty())
        SetCurrentMove(CharacterDescription->MovesList.front());
    SetUnblockable(true);
}

void RoveruForceFieldObject_Single_Damage::OnEnable() {
    CombatEntity::OnEnable();
    HitId = UniqueHitId::GetId();
    // The object is visible before it can hurt; StartSpinning switches the colliders on.
    EnableCollision(false);
    // The object comes back from the pool, so its stamina is filled again each time. It is meant
    // to go by hitting something, not by being worn down.
    StartingStamina = kEndlessStamina;
    SetStamina(kEndlessStamina);
}

void RoveruForceFieldObject_Single_Damage::OnDisable() {
    EnableCollision(false);
    CombatEntity::OnDisable();
}

void RoveruForceFieldObject_Single_Damage::EnableCollision(bool on) const {
    if (_AttackCollider) _AttackCollider->SetEnabled(on);
    if (_DefendCollider) _DefendCollider->SetEnabled(on);
}

void RoveruForceFieldObject_Single_Damage::Move(Vec3 position, bool useRigidBody) const {
    if (useRigidBody && GetRigidBody()) {
        // Going through the body lets physics see the motion on the way to the new place; without
        // a body the object is simply set there.
        GetRigidBody()->MoveTo(position);
    } else {
        GetObject().SetPosition(position);
    }
}

void RoveruForceFieldObject_Single_Damage::HitSomething(IDamageable& victim, const SharedDamageInfo& info) {
    CombatEntity::HitSomething(victim, info);
    if (_template_VFX_HitSomething) {
        TVXAudio::PlayOneShot(_SFX_HitSomething);
        VfxManager::Get()->PlayInWorld(_template_VFX_HitSomething, VfxManager::Flags::None, Position());
    }
    HitId = UniqueHitId::GetId();
    // One hit uses the object up, after the shared handling and the effect at its position have
    // run.
    Break();
}

// The apple

void RoveruForceFieldObject_Apple::Describe(Type<RoveruForceFieldObject_Apple>& type) {
    type.Field("_AppleToHealWith", &RoveruForceFieldObject_Apple::_AppleToHealWith);
}

void RoveruForceFieldObject_Apple::OnEnable() {
    // Without a template the object carries nothing, and FixedUpdate switches it off again.
    if (!_AppleToHealWith) return;
    _ActiveApple = Instantiate(_AppleToHealWith, Position());
    if (!_ActiveApple) return;
    if (const Ref<InteractEntity_Drop> drop = _ActiveApple->GetComponentInChildren<InteractEntity_Drop>()) {
        // Velocity, gravity and the spawn animation are taken from the drop so that it stays with
        // its holder instead of falling away.
        drop->SetTargetVelocity({});
        drop->SetGravity(0);
        drop->SetHasSpawnAnim(false);
    }
    _ActiveApple->SetParent(&GetObject());
    // Has to follow the parenting, since zero here means the holder's own place.
    _ActiveApple->SetLocalPosition({});
    appleRigidbody = _ActiveApple->GetComponentInChildren<RigidBody>();
}

void RoveruForceFieldObject_Apple::FixedUpdate() {
    // The apple is gone or switched off, so its holder goes too and no longer counts as an active
    // part of the ring.
    if (!_ActiveApple || !_ActiveApple->ActiveSelf()) {
        GetObject().SetActive(false);
        return;
    }
    if (appleRigidbody) appleRigidbody->MoveTo(Position());
}

void RoveruForceFieldObject_Apple::OnDisable() {
    // An apple still there leaves with its holder; the next activation spawns a fresh one.
    if (_ActiveApple) _ActiveApple->Destroy();
    _ActiveApple = nullptr;
    appleRigidbody = nullptr;
}

void RoveruForceFieldObject_Single_Heal::Describe(Type<RoveruForceFieldObject_Single_Heal>& /*type*/) {}

} // namespace TVX
