#include "playtest/FightingBot.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/SubBossBaseEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/space/sorting/SpriteComponent.h"
#include "playtest/Footing.h"
#include "playtest/Situation.h"

namespace playtest {
namespace {

using TVX::CombatEntity;
using TVX::PickupObject;

/// Where it stands to strike: in front of the foe, and in its lane.
constexpr float kStrikeDistance = 1.1f;
constexpr float kStrikeReachMin = 0.5f;
constexpr float kStrikeReachMax = 1.6f;
constexpr float kLane = 0.3f;
constexpr float kStickDeadZ = 0.15f;
constexpr float kLineUpReachX = 0.3f;
/// Another enemy this near the foe's side makes that side a place to be caught between them.
constexpr float kCrowdedSide = 4;
/// A foe's swing this near is blocked rather than traded.
constexpr float kGuardReachX = 2.5f;
constexpr float kGuardLane = 0.5f;
/// A guard raised this soon before a blow lands parries it: well inside the game's window, for the press is seen a
/// frame late.
constexpr float kParryLead = 3.0f / kFramesPerSecond;
/// Sparring, it waits for a foe this near to come to it.
constexpr float kSparringReachX = 3.5f;
/// A weapon this much nearer than the foe, and within reach, is worth the detour.
constexpr float kWeaponDetourX = 3;
constexpr float kWeaponReach = 0.25f;
/// The ground ends about this far short of something that takes its place out of it: the ground's own margin, and
/// a cell.
constexpr float kGroundShortOfAnEnd = 0.5f;
constexpr int kFramesToFetch = 120;
/// One that it wants is worth a walk across the room: a throw aside may have sent it a room's half away.
constexpr int kFramesToFetchWanted = 360;
/// How far a thing thrown from the hands may fly before it comes down.
constexpr float kThrowReach = 8;
/// A thing slower than this has come to rest, whatever lies under it.
constexpr float kAtRestSpeed = 0.1f;
/// Walking this many frames without getting anywhere, beside something lying on the floor, it jumps over it.
constexpr int kFramesToJumpOver = 30;
constexpr float kStuckDistance = 0.001f;
constexpr int kJumpHeldFrames = 20;
/// Presses come at a rhythm that lets each swing's follow-up window open.
constexpr int kFramesBetweenPresses = 8;
constexpr int kPressesPerHeavy = 4;
/// A foe this fast towards it, striking, this near and in its lane, is a charge to step out of.
constexpr float kChargeSpeed = 4;
constexpr float kChargeReachX = 6;
constexpr float kChargeLane = 0.8f;
/// A foe kept to beg is jabbed no faster than this, so that each press starts a chain afresh with its lightest blow.
constexpr int kFramesBetweenJabs = 40;
/// While others may still come, a kept foe is let be once this share of its stamina is all that it has left: a few
/// jabs more take it under the share at which a foe alone begs, short of felling it.
constexpr float kKeptFoeLetBe = 0.4f;
/// A foe kept this long without begging, such as one that others keep company, is fought as any other.
constexpr int kMostFramesKept = 120 * 60;
/// A flying boss whose feet are this far above its own is struck from a jump, at the top of the jump.
constexpr float kOverhead = 1.2f;
constexpr float kNearApexSpeed = 3;
/// A foe is weak enough for a weapon to finish once its stamina is this share of what the weapon's swings left would
/// take off at full strength: the rest is for the foe's defence and for swings that miss.
constexpr float kFinishingShare = 0.5f;

int SignOf(float value) {
    return value < 0 ? -1 : 1;
}

/// Its striking box is out, whatever its state: how a boss's own charges and drops show.
bool IsStriking(const CombatEntity& fighter) {
    const Ref<SceneObject> box = fighter.GetObject().FindChild("HitBox");
    return box && box->ActiveSelf();
}

/// A boss that flies above it by itself, not one thrown up by a blow nor one standing on something.
bool IsFlyingOverhead(const CombatEntity& self, const CombatEntity& foe) {
    return dynamic_cast<const TVX::BossBaseEntity*>(&foe) && !foe.IsGrounded && foe.Fsm &&
           !TVX::BodyStates::IsFlying(*foe.Fsm) && foe.Position().y - self.Position().y > kOverhead;
}

bool IsStanding(const CombatEntity& fighter) {
    // A fighter with no body on show (a fight's unseen director) is nobody to walk up to.
    const bool shown = fighter.CharacterSprite && fighter.CharacterSprite->GetObject().ActiveInHierarchy();
    return fighter.IsActiveAndEnabled() && !fighter.IsDead && fighter.Stamina() > 0 && shown;
}

/// Something to carry lies at its feet, which may be what stops it: a two-handed thing at rest stands in the way.
/// Striking it can hurt the fight: it takes blows, stands, and its blows reach a health that still counts.
bool IsWorthStriking(const CombatEntity& fighter) {
    const auto* twin = dynamic_cast<const TVX::SubBossBaseEntity*>(&fighter);
    return IsStanding(fighter) && !fighter.mCannotGetHit && !fighter.IsLying && !(twin && twin->_NoDamageTaken);
}

/// A foe that may still go down on its knees: not one that begged already, nor one of a sort that never does.
bool MayBeg(const TVX::EnemyEnitity& foe) {
    if (foe._CanBeRecruted) return true;
    return !foe._HasStunAtBelow15PercentAndOnlyLeft && !foe._WillNotBeg && !foe.IsBoss() &&
           !foe.ClassName.starts_with("Zombie") &&
           foe.Variations.GetVariationSelected() != TVX::CharacterVariationTypes::Special;
}

/// The foe is the last of its side, as a foe must be to beg: the only one left in an arena, or in the street the last
/// one, with nobody more to come.
bool StandsAlone() {
    const Ref<TVX::CombatEnitityMainManager> registry = TVX::CombatEnitityMainManager::GetInstance(false);
    if (!registry) return false;
    if (TVX::ScreenLock::Instance()) return Enemies().size() <= 1;
    return registry->LastEnemyInScene(TVX::TeamType::Enemy);
}

/// The open floor from which a weapon is walked up to: where it lies, or, for one that takes its place out of the
/// ground while it rests, as a two-handed thing does, the ground just off its end on that side.
std::optional<Vec3> GroundBefore(const PickupObject& weapon, Vec3 from) {
    const Vec3 at = weapon.GetObject().Position();
    const Ref<NavObstacle> cut = weapon.GetComponentInChildren<NavObstacle>();
    if (!cut) return at;
    const Bounds taken = cut->WorldShape().WorldBounds();
    const float end = from.x < at.x ? taken.min.x : taken.max.x;
    return Navigation::NearestPoint({end, at.y, at.z}, kGroundShortOfAnEnd);
}

/// It lies where a walk from `from` over open floor reaches it: not on a ledge, nor behind something.
bool LiesOnOpenFloor(const PickupObject& weapon, Vec3 from) {
    const std::optional<Vec3> ground = GroundBefore(weapon, from);
    return ground && !Navigation::Raycast(from, {ground->x, from.y, ground->z});
}

/// It lies where some walk from `from` reaches it, if not a straight one: round whatever lies between, or up to the
/// edge of the floor beside it, as for a thing thrown against the back of the room.
bool LiesWithinAWalk(const PickupObject& weapon, Vec3 from) {
    const std::optional<Vec3> before = GroundBefore(weapon, from);
    const std::optional<Vec3> ground = before ? Navigation::NearestPoint(*before, kGroundShortOfAnEnd) : std::nullopt;
    std::vector<Vec3> corners;
    return ground && Navigation::FindPath(from, *ground, kWalkableArea, corners) == NavPathStatus::Complete;
}

} // namespace

FightingBot::FightingBot(Playtest& game, int player) : _game(game), _player(player) {}

Ref<CombatEntity> FightingBot::Self() const {
    const Ref<TVX::CombatEnitityMainManager> registry = TVX::CombatEnitityMainManager::GetInstance(false);
    if (!registry) return nullptr;
    for (const Ref<CombatEntity>& fighter : registry->GetListOfPlayers(true)) {
        const Ref<TVX::PlayerInput> pad = fighter->GetComponent<TVX::PlayerInput>();
        if (pad && pad->PlayerID() == _player) return fighter;
    }
    return nullptr;
}

Ref<CombatEntity> FightingBot::Foe() const {
    const Ref<CombatEntity> self = Self();
    if (!self) return nullptr;
    // The nearest that is worth a blow, else the nearest standing, whom it waits beside; the one kept to beg last,
    // and the sparring partner once it stands alone.
    const Ref<CombatEntity> kept = Kept();
    const Ref<CombatEntity> partner = SparringPartner();
    const auto nearestWhere = [&](const auto& wanted) {
        Ref<CombatEntity> nearest;
        float nearestDistance = INFINITY;
        for (const Ref<CombatEntity>& enemy : Enemies()) {
            const float distance = glm::distance(enemy->Position(), self->Position());
            if (enemy != kept && enemy != partner && wanted(*enemy) && distance < nearestDistance) {
                nearest = enemy;
                nearestDistance = distance;
            }
        }
        return nearest;
    };
    // With a weapon to finish foes with in its hands or within reach, the nearest foe that it would fell comes first,
    // also while it lies on the floor: it waits beside that one, weapon in hand, rather than turn to a strong one.
    Ref<PickupObject> finisher = self->PickupObject();
    if (!finisher || !_want || !_want(*finisher)) finisher = WantedLying(*self);
    if (finisher) {
        if (Ref<CombatEntity> weak = nearestWhere(
                [&](const CombatEntity& enemy) { return IsStanding(enemy) && FinishesWith(*finisher, enemy); }))
            return weak;
    }
    for (const auto& wanted : {IsWorthStriking, IsStanding}) {
        if (Ref<CombatEntity> nearest = nearestWhere(wanted)) return nearest;
    }
    return kept ? kept : partner;
}

Ref<TVX::EnemyEnitity> FightingBot::Kept() const {
    if (!_wanted) return nullptr;
    for (const Ref<CombatEntity>& enemy : Enemies()) {
        const Ref<TVX::EnemyEnitity> foe = enemy.As<TVX::EnemyEnitity>();
        if (foe && IsStanding(*foe) && MayBeg(*foe) && _wanted(*foe) && !Contains(_givenUp, foe)) return foe;
    }
    return nullptr;
}

bool FightingBot::FightUntilClear(float seconds) {
    for (float elapsed = 0; elapsed < seconds && Self() && Foe(); elapsed += Time::DeltaTime()) {
        Step();
        _game.RunFrames();
    }
    _game.Pad(_player).ReleaseAll();
    return Self() && !Foe();
}

void FightingBot::LetGo() {
    _game.Pad(_player).ReleaseAll();
    _guarding = false;
    _jumpFrames = 0;
    _lastFoePosition.reset();
}

void FightingBot::ChooseSparringPartner() {
    if (!_spar || (_sparringPartner && IsStanding(*_sparringPartner))) return;
    _sparringPartner = nullptr;
    // The one that lasts longest should a blow meant for another catch it.
    for (const Ref<CombatEntity>& enemy : Enemies()) {
        if (IsWorthStriking(*enemy) && (!_sparringPartner || enemy->Stamina() > _sparringPartner->Stamina()))
            _sparringPartner = enemy;
    }
}

void FightingBot::Step() {
    VirtualPad& pad = _game.Pad(_player);
    ChooseSparringPartner();
    const Ref<CombatEntity> self = Self();
    const Ref<CombatEntity> foe = Foe();
    if (self && _fetching && _fetching->GetOwner() == self) {
        ++_taken.all;
        if (_fetching->IsHeavy) ++_taken.twoHanded;
        _fetching = nullptr;
    }
    if (!self || !foe) {
        _lastFoePosition.reset();
        pad.ReleaseAll();
        _guarding = false;
        return;
    }
    const Ref<TVX::EnemyEnitity> kept = Kept();
    _keptFrames = kept && kept == _keeping ? _keptFrames + 1 : 0;
    _keeping = kept;
    if (_keptFrames > kMostFramesKept) _givenUp.push_back(kept);
    const Vec3 foeAt = foe->Position();
    _foeSpeedX = _lastFoePosition ? (foeAt.x - _lastFoePosition->x) / Time::DeltaTime() : 0;
    _lastFoePosition = foeAt;
    if (_jumpFrames > 0 && --_jumpFrames == 0) pad.Hold("Jump", false);
    const Plan plan = Choose(*self, *foe);
    const bool guardUp = GuardUpNow(*foe) || (!_parry && !_spar);
    Guard(plan == Plan::Guard && guardUp);
    switch (plan) {
        case Plan::Guard:
            // A guard held up to a blow from behind stops nothing: while it waits to raise it, it turns to the foe.
            if (!_guarding)
                Facing(*self, *foe);
            else
                pad.Move({});
            break;
        case Plan::Face: Facing(*self, *foe); break;
        case Plan::Idle: pad.Move({}); break;
        case Plan::Sidestep: {
            // Towards the roomier side of the floor, which runs from about -4.5 to -0.5.
            const float away = self->Position().z < -2.5f ? 1.0f : -1.0f;
            pad.Move(KeepOutOfPits(self->Position(), {0, away}));
            break;
        }
        case Plan::FetchWeapon: Fetch(*self, WeaponOnTheWay(*self, *foe)); break;
        case Plan::LineUp: {
            Steer(*self, foe->Position() + Vec3(SideToFightFrom(*self, *foe) * kStrikeDistance, 0, 0), kLineUpReachX);
            break;
        }
        case Plan::Strike: Strike(*foe); break;
        case Plan::Jab: Jab(*foe); break;
        case Plan::ThrowAway: ThrowAway(*self, *foe); break;
    }
}

float FightingBot::SideToFightFrom(const CombatEntity& self, const CombatEntity& foe) const {
    // The side that it is on, so that it never walks through the foe, unless another enemy waits there: then the
    // far side, which keeps them both in front of it.
    const int mySide = SignOf(self.Position().x - foe.Position().x);
    for (const Ref<CombatEntity>& enemy : Enemies()) {
        if (enemy == &foe || !IsStanding(*enemy)) continue;
        const float apart = enemy->Position().x - foe.Position().x;
        if (SignOf(apart) == mySide && std::abs(apart) < kCrowdedSide) return static_cast<float>(-mySide);
    }
    return static_cast<float>(mySide);
}

bool FightingBot::IsChargeComing(const CombatEntity& self, const CombatEntity& foe) const {
    const Vec3 apart = foe.Position() - self.Position();
    const float closing = -_foeSpeedX * static_cast<float>(SignOf(apart.x));
    return IsStriking(foe) && closing >= kChargeSpeed && std::abs(apart.x) <= kChargeReachX &&
           std::abs(apart.z) <= kChargeLane;
}

FightingBot::Plan FightingBot::Choose(const CombatEntity& self, const CombatEntity& foe) const {
    const Vec3 apart = foe.Position() - self.Position();
    if (IsChargeComing(self, foe)) return Plan::Sidestep;
    const bool inLane = std::abs(apart.z) <= kLane;
    const bool foeSwings =
        (foe.Fsm && (TVX::BodyStates::IsEnemyAttack(*foe.Fsm) || TVX::BodyStates::IsEnemyCharging(*foe.Fsm))) ||
        IsStriking(foe);
    const bool facesMe = foe.Facing.FacingSign() == SignOf(-apart.x);
    if (foeSwings && facesMe && std::abs(apart.x) <= kGuardReachX && std::abs(apart.z) <= kGuardLane)
        return Plan::Guard;
    const bool inReach =
        inLane && std::abs(apart.x) >= kStrikeReachMin && std::abs(apart.x) <= kStrikeReachMax && !foe.IsLying;
    if (&foe == Kept().Get()) {
        const auto& kept = static_cast<const TVX::EnemyEnitity&>(foe);
        // It begs: the recruit is for the hands that take hold of it, and no blow falls on it meanwhile.
        if (kept._CanBeRecruted) return Plan::LineUp;
        if (self.IsCarryingPickupObject()) return Plan::ThrowAway;
        if (!StandsAlone() && foe.StaminaPercent() < kKeptFoeLetBe) return Plan::LineUp;
        return inReach ? Plan::Jab : Plan::LineUp;
    }
    // Sparring, it stands its ground, facing the foe, and lets it come for the next blow to parry: a foe that makes
    // for the far side of a fighter who keeps after it leads it off to a wall. One that comes closer than a swing's
    // length is given room, for its lunge would carry the blow past the guard's first moments.
    if (&foe == SparringPartner().Get()) {
        const float nearest = kStrikeDistance - kLineUpReachX;
        const bool ready = inLane && std::abs(apart.x) >= nearest && std::abs(apart.x) <= kSparringReachX;
        return ready ? Plan::Face : Plan::LineUp;
    }
    // A weapon kept to finish foes with is thrown aside while the foe is too strong for it, and fists weaken the foe;
    // once the foe is weak enough, whatever else the hands hold makes way for it.
    if (const Ref<PickupObject> held = self.PickupObject(); held && !self.Puppet.InPuppet()) {
        const bool kept = _want && _want(*held);
        if (kept && !FinishesWith(*held, foe)) return Plan::ThrowAway;
        const Ref<PickupObject> finisher = kept ? nullptr : WantedLying(self);
        if (finisher && FinishesWith(*finisher, foe)) return Plan::ThrowAway;
    }
    // Hands that hold a foe are not free for a weapon: picking one up would drop the hold.
    if (!self.IsCarryingPickupObject() && !self.Puppet.InPuppet() && WeaponOnTheWay(self, foe))
        return Plan::FetchWeapon;
    // A foe weak enough for a weapon to finish, which is still in the air, struck from the hands or thrown aside, is
    // given no blow until the weapon lands and can be taken up again.
    if (const Ref<PickupObject> flying = WantedInFlight(); flying && FinishesWith(*flying, foe)) return Plan::Face;
    // Nobody strikes a foe on the floor: it stands ready beside it.
    if (foe.IsLying) return Plan::LineUp;
    return inReach ? Plan::Strike : Plan::LineUp;
}

void FightingBot::Fetch(const CombatEntity& self, const Ref<PickupObject>& weapon) {
    // A weapon that it cannot get to in a while is left where it lies.
    _fetchFrames = weapon == _fetching ? _fetchFrames + 1 : 0;
    _fetching = weapon;
    if (_fetchFrames > (_want && _want(*weapon) ? kFramesToFetchWanted : kFramesToFetch))
        _unreachable.push_back(weapon);
    TakeUp(self, *weapon);
}

bool FightingBot::TakeUpWanted() {
    const Ref<CombatEntity> self = Self();
    if (!self || self->Puppet.InPuppet()) return false;
    if (const Ref<PickupObject> held = self->PickupObject()) {
        if (_want && _want(*held) && !Contains(_carriedAway, held)) _carriedAway.push_back(held);
        return false;
    }
    const Ref<PickupObject> weapon = WantedLying(*self);
    // One that it has carried away already it threw away at a door, or threw aside in a fight: outside a fight it is
    // left there, or it would be taken up and thrown away again for ever.
    if (!weapon || Contains(_carriedAway, weapon)) return false;
    Fetch(*self, weapon);
    return true;
}

Ref<PickupObject> FightingBot::WantedLying(const CombatEntity& self) const {
    if (!_want) return nullptr;
    const Vec3 here = self.Position();
    for (const Ref<PickupObject>& object : Scenes::FindAll<PickupObject>()) {
        if (!object.As<TVX::Weapon>() || object->HasOwner() || Contains(_unreachable, object) || !_want(*object))
            continue;
        if (LiesWithinAWalk(*object, here)) return object;
    }
    return nullptr;
}

Ref<PickupObject> FightingBot::WantedInFlight() const {
    if (!_want) return nullptr;
    for (const Ref<PickupObject>& object : Scenes::FindAll<PickupObject>()) {
        if (!object.As<TVX::Weapon>() || object->HasOwner() || object->IsGrounded() || Contains(_unreachable, object) ||
            !_want(*object))
            continue;
        const Ref<RigidBody> body = object->GetComponent<RigidBody>();
        if (body && glm::length(body->Velocity()) > kAtRestSpeed) return object;
    }
    return nullptr;
}

Ref<PickupObject> FightingBot::WeaponOnTheWay(const CombatEntity& self, const CombatEntity& foe) const {
    // One to finish foes with waits where it lies until the foe is weak enough for it.
    if (const Ref<PickupObject> wanted = WantedLying(self)) return FinishesWith(*wanted, foe) ? wanted : nullptr;
    const Vec3 here = self.Position();
    const float foeDistance = std::abs(foe.Position().x - here.x);
    for (const Ref<PickupObject>& object : Scenes::FindAll<PickupObject>()) {
        const Vec3 apart = object->GetObject().Position() - here;
        // Drops such as a jar of coins can be carried too, but they are no weapons.
        if (!object.As<TVX::Weapon>() || object->HasOwner() || std::abs(apart.z) > 1 ||
            Contains(_unreachable, object) || (_leaveBe && _leaveBe(*object)) || (_want && _want(*object)))
            continue;
        if (!LiesOnOpenFloor(*object, here)) continue;
        if (std::abs(apart.x) <= kWeaponDetourX && std::abs(apart.x) < foeDistance) return object;
    }
    return nullptr;
}

bool FightingBot::CarriesPast(const CombatEntity& foe) const {
    const Ref<CombatEntity> self = Self();
    const Ref<PickupObject> held = self ? self->PickupObject() : nullptr;
    return held && _want && _want(*held) && !FinishesWith(*held, foe);
}

bool FightingBot::FinishesWith(const PickupObject& weapon, const CombatEntity& foe) const {
    if (!_want || !_want(weapon)) return false;
    const auto* armed = dynamic_cast<const TVX::Weapon*>(&weapon);
    const Ref<TVX::Data_WeaponItem> data = armed ? armed->GetWeaponData() : nullptr;
    if (!data || !data->_DamageInfo) return true;
    const float swings = weapon.GetWeaponUsesLeft() * static_cast<float>(data->_DamageInfo->DamageAmount);
    return static_cast<float>(foe.Stamina()) <= kFinishingShare * swings;
}

void FightingBot::TakeUp(const CombatEntity& self, const PickupObject& weapon) {
    VirtualPad& pad = _game.Pad(_player);
    const Vec3 at = weapon.GetObject().Position();
    const Vec3 apart = at - self.Position();
    // A long thing lying in the way stops the walk at its end, short of its middle, but in reach of the hands.
    const Ref<TVX::PlayerInput> hands = self.GetComponent<TVX::PlayerInput>();
    const bool inReach = hands && hands->InInteractRange && hands->InteractType == TVX::InteractEntityType::Pickup;
    const bool onIt = std::abs(apart.x) <= kWeaponReach && std::abs(apart.z) <= kLane;
    if (!inReach && !onIt) {
        // One that it wants may lie round something: it walks the way round, a corner at a time.
        std::vector<Vec3> corners;
        const std::optional<Vec3> ground =
            _want && _want(weapon) ? GroundBefore(weapon, self.Position()) : std::nullopt;
        if (ground &&
            Navigation::FindPath(self.Position(), *ground, kWalkableArea, corners) == NavPathStatus::Complete &&
            corners.size() > 2)
            return Steer(self, corners[1], kWeaponReach, false);
        return Steer(self, at, kWeaponReach, false);
    }
    // It turns to the thing before it bends for it.
    const int towards = SignOf(apart.x);
    if (!onIt && self.Facing.FacingSign() != towards) return pad.Move({static_cast<float>(towards), 0});
    pad.Move({});
    pad.Press("QuickAttack");
}

void FightingBot::Steer(const CombatEntity& self, Vec3 goal, float reachX, bool jumpOverThings) {
    const Vec3 apart = goal - self.Position();
    const float x = std::abs(apart.x) > reachX ? static_cast<float>(SignOf(apart.x)) : 0;
    // Up on the stick is away from the viewer, which is +z.
    const float y = std::abs(apart.z) > kStickDeadZ ? static_cast<float>(SignOf(apart.z)) : 0;
    VirtualPad& pad = _game.Pad(_player);
    pad.Move(KeepOutOfPits(self.Position(), {x, y}));
    // Walking and getting nowhere, it is up against something lying on the floor, such as a chair put down there:
    // it jumps over.
    const bool walking = self.Fsm && TVX::BodyStates::IsPlayerOnFoot(*self.Fsm) && self.IsGrounded;
    const bool stuck = jumpOverThings && walking && (x != 0 || y != 0) && _lastSteerPosition &&
                       glm::distance(*_lastSteerPosition, self.Position()) < kStuckDistance && ThingLyingBeside(self);
    _stuckFrames = stuck ? _stuckFrames + 1 : 0;
    _lastSteerPosition = self.Position();
    if (_stuckFrames < kFramesToJumpOver) return;
    // Held, for the whole height of the jump.
    _stuckFrames = 0;
    _jumpFrames = kJumpHeldFrames;
    pad.Hold("Jump", true);
}

bool FightingBot::Facing(const CombatEntity& self, const CombatEntity& foe) {
    VirtualPad& pad = _game.Pad(_player);
    const int towardsFoe = SignOf(foe.Position().x - self.Position().x);
    // A fighter that faces away turns with a tap of the stick before it swings.
    if (self.Facing.FacingSign() != towardsFoe) {
        pad.Move({static_cast<float>(towardsFoe), 0});
        return false;
    }
    pad.Move({});
    return true;
}

void FightingBot::Strike(const CombatEntity& foe) {
    VirtualPad& pad = _game.Pad(_player);
    const Ref<CombatEntity> self = Self();
    if (!Facing(*self, foe)) return;
    if (IsFlyingOverhead(*self, foe)) return StrikeOverhead(*self);
    if (--_framesToNextPress > 0) return;
    _framesToNextPress = kFramesBetweenPresses;
    // A heavy press throws what the hands hold: a weapon that it wants it only swings.
    const Ref<PickupObject> held = self->PickupObject();
    const bool keeps = held && _want && _want(*held);
    if (++_presses % kPressesPerHeavy == 0 && !keeps) {
        pad.Press("HeavyAttack");
    } else {
        pad.Press("QuickAttack");
    }
}

void FightingBot::Jab(const CombatEntity& foe) {
    if (!Facing(*Self(), foe) || --_framesToNextPress > 0) return;
    _framesToNextPress = kFramesBetweenJabs;
    _game.Pad(_player).Press("QuickAttack");
}

void FightingBot::ThrowAway(const CombatEntity& self, const CombatEntity& foe) {
    VirtualPad& pad = _game.Pad(_player);
    float away = self.Position().x > foe.Position().x ? 1.0f : -1.0f;
    // What it throws aside it may want back: not into a pit, if the other way is clear of one.
    if (PitAlong(self.Position(), away, kThrowReach) && !PitAlong(self.Position(), -away, kThrowReach)) away = -away;
    if (static_cast<float>(self.Facing.FacingSign()) != away) return pad.Move({away, 0});
    pad.Move({});
    if (--_framesToNextPress > 0) return;
    _framesToNextPress = kFramesBetweenPresses;
    pad.Press("HeavyAttack");
}

void FightingBot::StrikeOverhead(const CombatEntity& self) {
    VirtualPad& pad = _game.Pad(_player);
    if (--_framesToNextPress > 0) return;
    if (self.IsGrounded) {
        pad.Press("Jump");
        _framesToNextPress = kFramesBetweenPresses;
    } else if (self.EntityPhysics.Velocity.y < kNearApexSpeed) {
        pad.Press("QuickAttack");
        _framesToNextPress = kFramesBetweenPresses;
    }
}

bool FightingBot::GuardUpNow(const CombatEntity& foe) {
    const Ref<Animator> animator = foe.GetAnimator();
    if (!animator) return true;
    const std::string swing = fmt::format("{}/{}", foe.ClassName, animator->StateName());
    const float into = animator->NormalizedTime() * animator->StateLength();
    const bool striking = IsStriking(foe);
    // The first frame in which this swing's box is out tells when such a swing strikes.
    if (striking && !(_wasStriking && swing == _lastSwing)) _strikesAt.try_emplace(swing, into);
    _lastSwing = swing;
    _wasStriking = striking;
    const auto known = _strikesAt.find(swing);
    return striking || known == _strikesAt.end() || into >= known->second - kParryLead;
}

void FightingBot::Guard(bool held) {
    if (held == _guarding) return;
    _guarding = held;
    _game.Pad(_player).Hold("Block", held);
}

WeaponsTakenUp WeaponsTakenUp::By(const std::vector<FightingBot>& bots) {
    WeaponsTakenUp taken;
    for (const FightingBot& bot : bots) taken += bot.Taken();
    return taken;
}

WeaponsTakenUp WeaponsTakenUp::In(const Json& report) {
    const Json taken = report.value("weapons_taken_up", Json::object());
    return {.all = taken.value("all", 0), .twoHanded = taken.value("two_handed", 0)};
}

WeaponsTakenUp& WeaponsTakenUp::operator+=(const WeaponsTakenUp& other) {
    all += other.all;
    twoHanded += other.twoHanded;
    return *this;
}

} // namespace playtest
