/*
 * Flies the axe in one of two ways, tells the combat code when it hurts, and supplies the dash
 * points it travels between. Init picks the thrown flight: it builds a spline from where the axe
 * stands through the given points, and Update follows it until the end, where the controller moves
 * to its next state and the axe is destroyed. Launch picks the other flight, driven by three
 * curves to a landing spot, where the axe stays stuck and soon stops hurting. _regularInit holds
 * that choice and is read by both the movement and the damage check. The slash volume stands apart
 * and turns the colliders that touched it into a list of players.
 */
#include "game/bosses/doded/DODED_SpinningAxe.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/types/Type.h"
#include "game/bosses/doded/DODED_Controller.h"
#include "game/core/splines/SplineComponents.h"
#include "game/player/Player.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

inline const Layer kDefaultLayer("Default");
constexpr float kShadowReach = 50;
/// Half-way through its launch the drawn axe stops bobbing in its holder.
constexpr float kSettleAt = 0.5f;
// A launch begins this many seconds into its time, so its first step is already slightly along the
// curves.
constexpr float kLaunchStart = 0.01f;
/// Above the floor's top, so that the launch lands on it and not in it.
constexpr float kLandingLift = 0.1f;
constexpr float kHitsLastAfterLanding = 0.1f;

// Gives null for an empty list. The index must stay below the size, so this relies on the upper
// bound being excluded: three entries give 0, 1 or 2. A neighbour listed twice is twice as likely.
template <class T>
Ref<T> PickAtRandom(const std::vector<Ref<T>>& list) {
    if (list.empty()) return nullptr;
    return list[Random.Range(0, static_cast<int>(list.size()))];
}

} // namespace

REGISTER_TYPE(DODED_DashPoint);
REGISTER_TYPE(DODED_SpinningAxe);
REGISTER_TYPE(DODED_SlashTriggerVolume);

void DODED_DashPoint::Describe(Type<DODED_DashPoint>& type) {
    type.Field("_adjacentDashPointsRandom", &DODED_DashPoint::_adjacentDashPointsRandom)
        .Field("_adjacentDashPointAxeGrind", &DODED_DashPoint::_adjacentDashPointAxeGrind)
        .Field("_isEdgePoint", &DODED_DashPoint::_isEdgePoint);
}

void DODED_DashPoint::Check() {
    // A dash or an axe route that reaches this point goes on from it.
    if (_adjacentDashPointsRandom.empty() || _adjacentDashPointAxeGrind.empty())
        GetObject().Source().Fail("a dash point needs neighbours for dashes and for the axe");
}

Ref<DODED_DashPoint> DODED_DashPoint::GetRandomAdjacentPoint() const {
    return PickAtRandom(_adjacentDashPointsRandom);
}

Ref<DODED_DashPoint> DODED_DashPoint::GetRandomAdjacentAxeGrindPoint() const {
    return PickAtRandom(_adjacentDashPointAxeGrind);
}

// The axe

void DODED_SpinningAxe::Describe(Type<DODED_SpinningAxe>& type) {
    // The registered names match the members except for "Collider", which is bound to _collider.
    type.Field("_damageInfo", &DODED_SpinningAxe::_damageInfo)
        .Field("_spriteComponent", &DODED_SpinningAxe::_spriteComponent)
        .Field("_rendererTransform", &DODED_SpinningAxe::_rendererTransform)
        .Field("_spinningVFX", &DODED_SpinningAxe::_spinningVFX)
        .Field("_spinningVFXSpawnPosition", &DODED_SpinningAxe::_spinningVFXSpawnPosition)
        .Field("_dustVFX", &DODED_SpinningAxe::_dustVFX)
        .Field("_dustVFXSpawnPosition", &DODED_SpinningAxe::_dustVFXSpawnPosition)
        .Field("_moveWaitTime", &DODED_SpinningAxe::_moveWaitTime)
        .Field("_positionOffset", &DODED_SpinningAxe::_positionOffset)
        .Field("_startupExtension", &DODED_SpinningAxe::_startupExtension)
        .Field("_dashPointExtension", &DODED_SpinningAxe::_dashPointExtension)
        .Field("_baseAddedTime", &DODED_SpinningAxe::_baseAddedTime)
        .Field("_dashPointAddedTime", &DODED_SpinningAxe::_dashPointAddedTime)
        .Field("_launchAnimationTime", &DODED_SpinningAxe::_launchAnimationTime)
        .Field("_launchXCurve", &DODED_SpinningAxe::_launchXCurve)
        .Field("_launchYCurve", &DODED_SpinningAxe::_launchYCurve)
        .Field("_launchZCurve", &DODED_SpinningAxe::_launchZCurve)
        .Field("_stuckInGroundSprite", &DODED_SpinningAxe::_stuckInGroundSprite)
        .Field("_timeToDamage", &DODED_SpinningAxe::_timeToDamage)
        .Field("DEBUGLaunchToPosition", &DODED_SpinningAxe::DEBUGLaunchToPosition)
        .Field("Collider", &DODED_SpinningAxe::_collider)
        .Field("ShadowObject", &DODED_SpinningAxe::ShadowObject)
        .Method("DEBUGLaunch", &DODED_SpinningAxe::DEBUGLaunch);
}

// A launched axe does not go through Init, so its damage, spline and hit id have to be ready from
// here.
void DODED_SpinningAxe::Awake() {
    if (!_damageInfo) _damageInfo = std::make_shared<DamageInfo>();
    _spline = GetComponent<QuadraticSpline>();
    HitId = UniqueHitId::GetId();
}

void DODED_SpinningAxe::Check() {
    if (!GetComponent<QuadraticSpline>()) GetObject().Source().Fail("the axe flies along a QuadraticSpline beside it");
    if (!_collider) GetObject().Source().Fail("the axe needs its Collider, which its shadow is cast from");
}

// The axe must already stand at its starting place, because the route is measured from its
// position at this call. Start, controller and points are all set before GetExtendedPoints, which
// reads them.
void DODED_SpinningAxe::Init(const std::vector<Ref<DODED_DashPoint>>& _positions, Ref<DODED_Controller> controller) {
    _regularInit = true;
    _spline = GetComponent<QuadraticSpline>();
    _controller = controller;
    _startPosition = Position();
    _moveWaitTimer = 0;
    _addedTimeTimer = 0;
    HitId = UniqueHitId::GetId();
    _positionsToGoTo = _positions;
    GetExtendedPoints();
    for (const auto& [effect, at] :
         {std::pair{_spinningVFX, _spinningVFXSpawnPosition}, {_dustVFX, _dustVFXSpawnPosition}}) {
        if (!effect) continue;
        const Ref<SceneObject> copy = Instantiate(effect, &GetObject());
        copy->SetLocalPosition(at);
        _spawnedVFX.push_back(copy);
    }
}

// Builds the route and its duration together. Each point adds the same time whatever its distance:
// a base of 1 and three points at 0.5 make 2.5 seconds, so widely spaced points mean a faster axe.
// The whole route lies at the height _positionOffset.y, and the points' own heights are ignored.
void DODED_SpinningAxe::GetExtendedPoints() {
    _addedTime = _baseAddedTime;
    if (!_spline) return;
    _spline->Clear();
    const float height = _positionOffset.y;
    const Vec3 grabOffset = _controller ? _controller->GetAxeGrabPosition() : Vec3();
    Vec3 previous{_startPosition.x, height, _startPosition.z};
    std::vector<Ref<DODED_DashPoint>> route;
    for (const Ref<DODED_DashPoint>& point : _positionsToGoTo) {
        // Empty entries are dropped first, so that the last-point test below finds a real point
        // and no time is added for a gap.
        if (point) route.push_back(point);
    }
    const Vec3 first = route.empty() ? previous : route.front()->Position();
    // With no points left, the first point falls back to the start and the control point collapses
    // onto it.
    _spline->AddSplinePoint({previous, previous + _startupExtension * (first - previous)});
    for (size_t i = 0; i < route.size(); ++i) {
        const Vec3 at = route[i]->Position();
        Vec3 start = at;
        // The control point overshoots the dash point along the line of travel. From x 0 to x 10
        // with an extension of 0.2 it lies at 12, which makes the axe swing wide before it turns.
        Vec3 control = previous + (_dashPointExtension + 1) * (at - previous);
        if (i + 1 == route.size()) {
            // DODED catches it at the last point, holding out its hand on the side it comes from.
            if (previous.x - at.x >= 0) {
                // With the point at x 10 and a grab offset of 2 in x, an axe coming from 14 ends
                // at 12 and one from 4 ends at 8. Equal x counts as coming from the higher side.
                start = at + grabOffset;
                Log::Info("END GUY WAS POSITIVE");
            } else {
                start = at - grabOffset;
                Log::Info("END GUY WAS NEGOTIVE");
            }
        }
        start.y = height;
        control.y = height;
        _spline->AddSplinePoint({start, control});
        _addedTime += _dashPointAddedTime;
        // The next leg starts from the adjusted point, already at flight height, so its control
        // point stays level.
        previous = start;
    }
    _spline->loop = false;
    _spline->ConstructSpline();
}

void DODED_SpinningAxe::Update() {
    if (_regularInit) {
        StepThrown();
    } else {
        StepLaunched();
    }
}

// Until _moveWaitTime has passed the axe hangs in place with its shadow, and neither the route
// timer nor the hit id timer runs.
void DODED_SpinningAxe::StepThrown() {
    TempShadow();
    _moveWaitTimer += Time::DeltaTime();
    if (_moveWaitTimer < _moveWaitTime || !_spline) return;
    _newHitIDTimer += Time::DeltaTime();
    if (_newHitIDTimer >= _dashPointAddedTime) {
        _newHitIDTimer = 0;
        // The id is renewed after each span worth one dash point, so a long flight does not keep a
        // single hit id throughout.
        HitId = UniqueHitId::GetId();
    }
    _addedTimeTimer += Time::DeltaTime();
    // A route without duration counts as finished, which also avoids dividing by zero.
    const float along = _addedTime > 0 ? _addedTimeTimer / _addedTime : 1;
    SetPosition(_spline->Evaluate(along));
    if (along < 1) return;
    if (_controller) _controller->NEXTSTATE();
    GetObject().Destroy();
}

// The start is taken at height 0 whatever the axe's own height, so the Y curve measures its rise
// from there.
void DODED_SpinningAxe::Launch(Vec3 _endPosition) {
    _endLaunchPosition = _endPosition;
    _regularInit = false;
    _launchAnimationTimer = kLaunchStart;
    _startPosition = {Position().x, 0, Position().z};
    if (!_spinningVFX) return;
    const Ref<SceneObject> copy = Instantiate(_spinningVFX, &GetObject());
    copy->SetLocalPosition(_spinningVFXSpawnPosition);
    _spawnedVFX.push_back(copy);
}

void DODED_SpinningAxe::DEBUGLaunch() {
    Launch(DEBUGLaunchToPosition);
    // Has to follow Launch, which sets the timer to kLaunchStart; the debug launch starts at zero
    // instead.
    _launchAnimationTimer = 0;
}

// Each axis has its own curve as its share of the way from start to end. From x 2 to x 10, a curve
// value of 0.25 gives x 4. The countdown works on _timeToDamage itself, so the field holds the
// time left and not the configured delay.
void DODED_SpinningAxe::StepLaunched() {
    TempShadow();
    _timeToDamage -= Time::DeltaTime();
    _launchAnimationTimer += Time::DeltaTime();
    const float t = _launchAnimationTime > 0 ? _launchAnimationTimer / _launchAnimationTime : 1;
    const Vec3 from = _startPosition;
    const Vec3 to = _endLaunchPosition;
    SetPosition({from.x + (to.x - from.x) * _launchXCurve.Evaluate(t),
                 from.y + _launchYCurve.Evaluate(t) * (to.y + kLandingLift - from.y),
                 from.z + (to.z - from.z) * _launchZCurve.Evaluate(t)});
    if (t >= kSettleAt && _rendererTransform) _rendererTransform->SetLocalPosition({});
    // Everything below happens once, on the frame that reaches the end; _landed keeps later frames
    // from starting the routine again.
    if (t < 1 || _landed) return;
    ClearEffects();
    SetPosition({Position().x, 0, Position().z});
    _landed = true;
    if (_spriteComponent && _stuckInGroundSprite) _spriteComponent->sprite = _stuckInGroundSprite;
    // The animator goes once the stuck sprite is set, so it can no longer animate over it.
    if (const Ref<Animator> animator = GetComponentInChildren<Animator>()) animator->DestroyComponent();
    StartRoutine(CoDisableHits());
}

Routine DODED_SpinningAxe::CoDisableHits() {
    co_await Seconds(kHitsLastAfterLanding);
    _hitsDisabled = true;
}

void DODED_SpinningAxe::ClearEffects() {
    for (const Ref<SceneObject>& effect : _spawnedVFX) {
        if (effect) effect->Destroy();
    }
    _spawnedVFX.clear();
}

// Null means no hit. A launched axe is harmless until its countdown runs out, while a thrown one
// ignores the countdown and can hurt even during its wait.
SharedDamageInfo DODED_SpinningAxe::GetDamageInfo(SceneObject& /*victim*/) {
    if (_hitsDisabled || (!_regularInit && _timeToDamage > 0)) return nullptr;
    return Offer(_damageInfo);
}

// Casts down from the collider's centre but places the shadow under the axe's own position, at the
// height that was hit. With no floor within kShadowReach the shadow is hidden; the cast runs every
// step, so it returns as soon as there is floor again.
void DODED_SpinningAxe::TempShadow() const {
    if (!_collider || !ShadowObject) return;
    const Vec3 from = _collider->WorldBounds().Center();
    const std::optional<CastHit> hit =
        Physics::Raycast(from, {0, -1, 0}, kShadowReach, LayerMask(kDefaultLayer), Triggers::Ignore);
    ShadowObject->SetActive(hit.has_value());
    if (hit) ShadowObject->SetPosition({Position().x, hit->point.y, Position().z});
}

// The slash volume and the debug canvas

void DODED_SlashTriggerVolume::Describe(Type<DODED_SlashTriggerVolume>& /*type*/) {}

void DODED_SlashTriggerVolume::OnTriggerStay(Collider& other) {
    const Ref<Collider> collider(&other);
    // Stay events repeat while a collider overlaps, so each one is stored only once.
    if (!Contains(_colliders, collider)) _colliders.push_back(collider);
}

// Gives one entry per stored collider, not per player: a player with two colliders in the list
// appears twice. Colliders with no Player above them are left out.
std::vector<Ref<SceneObject>> DODED_SlashTriggerVolume::GetPlayersInRange() const {
    std::vector<Ref<SceneObject>> players;
    for (const Ref<Collider>& collider : _colliders) {
        if (!collider) continue;
        if (const Ref<Player> player = collider->GetComponentInParent<Player>()) players.push_back(player->GetObject());
    }
    return players;
}

} // namespace TVX
