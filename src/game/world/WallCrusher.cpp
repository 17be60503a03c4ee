/*
 * Drives two walls from a single opening share between 0 and 1, which FixedUpdate changes
 * according to the current state and SetWall turns into mirrored sideways positions. Calls from
 * outside start a closing, an opening or a pause. Reaching either end switches to a resting state
 * and fires that end's event, and the walls then stay put until the next call. The navigation cuts
 * follow the state and are enabled only while it is FullyOpen.
 */
#include "game/world/WallCrusher.h"

#include "engine/assets/Template.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

/// What the walls' meeting leaves of a player.
constexpr int kCrushedStamina = -100;

} // namespace

REGISTER_TYPE(WallCrusher);

void WallCrusher::Describe(Type<WallCrusher>& type) {
    type.Field("m_onWallFullyClose", &WallCrusher::m_onWallFullyClose)
        .Field("m_onWallFullyOpen", &WallCrusher::m_onWallFullyOpen)
        .Field("_Rigidbody_WallLeft", &WallCrusher::_Rigidbody_WallLeft)
        .Field("_Rigidbody_WallRight", &WallCrusher::_Rigidbody_WallRight)
        .Field("_CurrentOpenPercentage", &WallCrusher::_CurrentOpenPercentage)
        .Field("_MinWallOpen", &WallCrusher::_MinWallOpen)
        .Field("_MaxWallOpen", &WallCrusher::_MaxWallOpen)
        .Field("_UseDuration", &WallCrusher::_UseDuration)
        .Field("_CloseDuration", &WallCrusher::_CloseDuration)
        .Field("_OpenDuration", &WallCrusher::_OpenDuration)
        .Field("_CloseSpeed", &WallCrusher::_CloseSpeed)
        .Field("_OpenSpeed", &WallCrusher::_OpenSpeed)
        .Field("_PauseTimeForWallHit", &WallCrusher::_PauseTimeForWallHit)
        .Field("_AllPlayerDieWhenClose", &WallCrusher::_AllPlayerDieWhenClose)
        .Field("_DamageInfoToPlayer", &WallCrusher::_DamageInfoToPlayer)
        .Method("StartClosing", &WallCrusher::StartClosing)
        .Method("StartOpening", &WallCrusher::StartOpening)
        .Method("WallHitPause", &WallCrusher::WallHitPause);
}

void WallCrusher::Check() {
    if (!_Rigidbody_WallLeft || !_Rigidbody_WallRight) GetObject().Source().Fail("a crusher needs both its walls");
}

void WallCrusher::Start() {
    CutWallsFromGround();
}

void WallCrusher::CutWallsFromGround() {
    // The walls' bodies move them, and a cut on a body would not follow; the cuts stand beside them instead.
    for (const Ref<RigidBody>& wall : {_Rigidbody_WallLeft, _Rigidbody_WallRight}) {
        const Ref<BoxCollider> box = wall ? wall->GetComponent<BoxCollider>() : nullptr;
        if (!box) continue;
        const Ref<SceneObject> place = SceneObject::Create(wall->GetObject().Name() + " cut", &GetObject());
        // The cut is placed where the wall stands at Start and is not moved afterwards, so the
        // walls should be authored in their open position.
        place->SetPosition(wall->GetObject().Position());
        const Ref<NavObstacle> cut = place->AddComponent<NavObstacle>();
        cut->SetBox(box->Center(), box->Size());
        _wallCuts.push_back(cut);
    }
    UpdateCuts();
}

void WallCrusher::UpdateCuts() {
    for (const Ref<NavObstacle>& cut : _wallCuts) {
        if (cut) cut->SetEnabled(_CurrentState == State::FullyOpen);
    }
}

// Names this crusher as the attacker. Without authored damage the result is null.
SharedDamageInfo WallCrusher::GetDamageInfo(SceneObject& /*victim*/) {
    return _DamageInfoToPlayer ? _DamageInfoToPlayer->Get(Ref<IAttacking>(this)) : nullptr;
}

void WallCrusher::StartClosing() {
    _CurrentState = State::Closing;
    // The share covers a distance of 1, so its speed is the reciprocal of the duration: 60 seconds
    // gives about 0.0167 per second, replacing the authored speed. A closing that starts half open
    // takes half the time.
    if (_UseDuration) _CloseSpeed = 1 / _CloseDuration;
    UpdateCuts();
}

void WallCrusher::StartOpening() {
    _CurrentState = State::Opening;
    if (_UseDuration) _OpenSpeed = 1 / _OpenDuration;
    UpdateCuts();
}

// Only a closing is interrupted; an opening carries on. A further hit during the pause sets the
// countdown back to its full length.
void WallCrusher::WallHitPause() {
    _PauseTimeForWallHit_Countdown = _PauseTimeForWallHit;
    if (_CurrentState == State::Closing) _CurrentState = State::WallHit;
}

void WallCrusher::SetWall(float fPercentOpen) {
    // With the default limits 1 and 8, a share of 0.5 gives 1 + 7 * 0.5 = 4.5, so the walls go to
    // -4.5 and 4.5. The share is not clamped here; FixedUpdate keeps its own within 0 and 1.
    const float halfWidth = _MinWallOpen + (_MaxWallOpen - _MinWallOpen) * fPercentOpen;
    if (_Rigidbody_WallLeft) PlaceWall(*_Rigidbody_WallLeft, -halfWidth);
    if (_Rigidbody_WallRight) PlaceWall(*_Rigidbody_WallRight, halfWidth);
}

void WallCrusher::PlaceWall(RigidBody& wall, float x) {
    SceneObject& object = wall.GetObject();
    // Where the wall belongs, found by placing it there; it then moves back and slides, to push what is in the way.
    const Vec3 from = object.Position();
    const Vec3 local = object.LocalPosition();
    // Only x changes, and in local space, so the walls keep their height and depth and the middle
    // is their parent's origin.
    object.SetLocalPosition({x, local.y, local.z});
    const Vec3 to = object.Position();
    object.SetPosition(from);
    wall.MoveTo(to);
}

void WallCrusher::FixedUpdate() {
    const float step = Time::FixedDeltaTime();
    switch (_CurrentState) {
        case State::Closing:
            // At the default speed of 0.05 a full close takes 1 / 0.05 = 20 seconds.
            _CurrentOpenPercentage -= _CloseSpeed * step;
            if (_CurrentOpenPercentage <= 0) {
                _CurrentOpenPercentage = 0;
                Log::Info("Transition To Fully Close");
                CloseFully();
            }
            SetWall(_CurrentOpenPercentage);
            break;
        case State::WallHit:
            _PauseTimeForWallHit_Countdown -= step;
            // The opening share was left alone during the pause, so the closing resumes from where
            // the walls stopped.
            if (_PauseTimeForWallHit_Countdown <= 0) StartClosing();
            break;
        case State::Opening:
            _CurrentOpenPercentage += _OpenSpeed * step;
            if (_CurrentOpenPercentage >= 1) {
                _CurrentOpenPercentage = 1;
                Log::Info("Transition To Fully Open");
                OpenFully();
            }
            SetWall(_CurrentOpenPercentage);
            break;
        case State::FullyOpen:
        case State::SlamClose:
        case State::FullyClose: break;
    }
}

void WallCrusher::CloseFully() {
    // The state is set before the event fires, so a listener that calls StartOpening has its
    // choice kept. FixedUpdate still sends the walls to the closed position afterwards in the same
    // step.
    _CurrentState = State::FullyClose;
    m_onWallFullyClose.Invoke();
    if (!_AllPlayerDieWhenClose) return;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players) return;
    for (const Ref<Player>& player : players->Players()) {
        if (!player) continue;
        // The stamina is spent first, so whatever handles the death event already finds it below
        // zero.
        player->SetStamina(kCrushedStamina);
        player->DeathEvent(GetDamageInfo(player->GetObject()));
    }
}

void WallCrusher::OpenFully() {
    _CurrentState = State::FullyOpen;
    // The cuts come back before the listeners run, so those find the paths already going round the
    // walls.
    UpdateCuts();
    m_onWallFullyOpen.Invoke();
}

} // namespace TVX
