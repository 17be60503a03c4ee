/*
 * Moves recruited enemies out of the view and summoned assists into it along a curved jump.
 * RecruitJumpState runs the shared part: BeginJump sets it up, OnUpdate moves the body, and the
 * derived states supply LandingPoint and Landed. The curve is borrowed from
 * RecruitAndAssistManager and must go back once, through ReleaseCurve or, when the enemy is
 * destroyed in mid-jump, through the loan component. EnemyRecruit leads into the leaving jump when
 * its animation ends.
 */
#include "game/enemies/states/EnemyRecruitStates.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/types/Type.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/hud/UI_HUDManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerRecruit.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {

namespace {

const Layer kPassiveLayer("Passive");
const LayerMask kGroundLayers{Layer()};
const LayerMask kWallLayers{Layer(), Layer("OneWayCollision")};

/// Where assists and departing recruits land, from the camera's x: just past the edge of the view.
constexpr float kOffScreenX = 9;
/// Ground probes start this far above the point they test.
constexpr float kProbeHeight = 0.5f;
constexpr float kProbeLength = 1000;
/// With the way to the landing cut short by the navigation mesh's edge, the assist lands this far along it.
constexpr float kBlockedLandingFraction = 0.9f;
/// An offset at least this high lets the assist attack in the air.
constexpr float kAirAttackHeight = 0.1f;

void SetLayerOfAll(SceneObject& object, Layer layer) {
    object.SetLayer(layer);
    for (const Ref<SceneObject>& child : object.Children()) SetLayerOfAll(*child, layer);
}

} // namespace

/// Holds a jump's curve for as long as its enemy lives, so that a room change in mid-jump gives the curve back.
class RecruitCurveLoan : public Component {
public:
    Ref<QuadraticSpline> curve;

private:
    void OnDestroy() override {
        if (curve) RecruitAndAssistManager::Instance()->ReturnSpline(*curve);
    }
};

REGISTER_TYPE(RecruitCurveLoan);

// Thanks

void EnemyRecruit::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.bEnableAIChangeState = false;
    if (!enemy.IsRecruitAssistEntity()) SetLayerOfAll(enemy.GetObject(), kPassiveLayer);
    enemy.PlaySFXOnRecruit();
    if (const Ref<EnemyInput> input = Input()) input->LockStandardButtonPress = true;
}

void EnemyRecruit::OnFixedUpdate() {
    if (Self().GetAnimator()->IsFinished()) ChangeState<EnemyRecruitJumpOffScreen>();
}

// The arc

void RecruitJumpState::BeginJump() {
    // Callers must first set what their LandingPoint reads: _side for leaving, _offset and a
    // fallback _landing for arriving. _start and _recruit are filled in before LandingPoint for
    // the same reason, and the apex after it.
    EnemyEnitity& enemy = Self();
    RecruitAndAssistManager& recruits = *RecruitAndAssistManager::Instance();
    enemy.SetColliderToTrigger(true);
    _start = enemy.Position();
    _recruit = enemy.mPlayerRecruit;
    _speed = 1 / recruits._JumpIn_Duration;
    _progress = 0;
    _landing = LandingPoint();
    _apexHeight = _landing.y + recruits._JumpIn_HeightMax;
    enemy.EntityPhysics.ApplyGravity = false;

    _curve = recruits.GetSpline();
    Ref<RecruitCurveLoan> loan = enemy.GetComponent<RecruitCurveLoan>();
    if (!loan) loan = enemy.GetObject().AddComponent<RecruitCurveLoan>();
    loan->curve = _curve;
    SetCurve();
    if (const Ref<EnemyInput> input = Input()) input->LockStandardButtonPress = true;
}

void RecruitJumpState::SetCurve() {
    Vec3 control = (_start + _landing) / 2.0f;
    control.y = _apexHeight;
    _arc = QuadraticSplinePoint(_start, control);
    _arc.SetEnd(_landing);
    if (!_curve) return;
    _curve->Clear();
    _curve->AddSplinePoint(_arc);
}

void RecruitJumpState::OnUpdate() {
    // The progress is capped at 1, so Landed is called once per jump and later frames leave the
    // body alone.
    if (_progress >= 1) return;
    EnemyEnitity& enemy = Self();
    _progress = std::min(_progress + Time::DeltaTime() * _speed, 1.0f);
    // The end point is asked for each frame, so the arc follows a moving camera or summoner, while
    // the apex keeps the height from BeginJump.
    _landing = LandingPoint();
    SetCurve();
    const Vec3 next = _arc.At(_progress);
    if (_progress >= 0.5f) {
        const bool falling = _landing.y < next.y;
        enemy.PlayAnimation(enemy.ClassName + (falling ? "Fall" : "Jump"));
    }
    enemy.GetObject().SetPosition(next);
    if (_progress >= 1) Landed();
}

// Landed and OnExit can both call this; the second call finds null and returns nothing. The loan
// is emptied too, or its OnDestroy would give the curve back again.
void RecruitJumpState::ReleaseCurve() {
    if (_curve) RecruitAndAssistManager::Instance()->ReturnSpline(*_curve);
    _curve = nullptr;
    if (const Ref<RecruitCurveLoan> loan = Self().GetComponent<RecruitCurveLoan>()) loan->curve = nullptr;
}

// Leaving

void EnemyRecruitJumpOffScreen::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.IsGrounded = false;
    const float cameraX = GameplayCamera::instance()->GetCameraTransform(false).Position().x;
    // Picked once, so a moving camera cannot turn the jump round. With the camera at 20 and the
    // enemy at 18 the side is -1 and the landing x is 20 - 9 = 11.
    _side = enemy.Position().x < cameraX ? -1 : 1;
    BeginJump();
}

Vec3 EnemyRecruitJumpOffScreen::LandingPoint() {
    const float cameraX = GameplayCamera::instance()->GetCameraTransform(false).Position().x;
    return {cameraX + kOffScreenX * static_cast<float>(_side), _start.y, _start.z};
}

void EnemyRecruitJumpOffScreen::Landed() {
    ReleaseCurve();
    if (_recruit && Self().IsRecruitAssistEntity()) _recruit->_EnemySummon = nullptr;
    UI_HUDManager::UpdatePlayerHUDIfPresent();
    Self().DeleteThisPlayer(false);
}

void EnemyRecruitJumpOffScreen::OnExit() {
    EnemyStates::OnExit();
    ReleaseCurve();
}

// Arriving

void Enemy_Assist_Jumpin::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    const RecruitAndAssistManager::SummonInfo* entry =
        RecruitAndAssistManager::Instance()->GetSummonInfo(enemy.ClassType);
    _hasEntry = entry != nullptr;
    if (!entry) Log::Error("No Summon Info");
    _offset = entry ? entry->mWhereToSummonRelativeToPlayer : Vec3{};
    const Ref<Player> summoner = enemy.mPlayerRecruit ? enemy.mPlayerRecruit->GetPlayer() : nullptr;
    if (summoner && summoner->Facing.FacingSign() < 0) _offset.x = -_offset.x;
    // The fallback that LandingPoint returns when there is no summoner from the start.
    _landing = enemy.Position();
    BeginJump();
}

Vec3 Enemy_Assist_Jumpin::LandingPoint() {
    const Ref<Player> summoner = _recruit ? _recruit->GetPlayer() : nullptr;
    // A summoner who quit leaves the landing where it last was.
    if (!summoner) return _landing;
    Vec3 base = summoner->Position();
    if (!summoner->IsGrounded) {
        // An airborne summoner is projected onto the floor below. When the ray finds none, the
        // summoner's own height is used.
        const auto ground = Physics::Raycast(base + Vec3{0, kProbeHeight, 0}, {0, -1, 0}, kProbeLength, kGroundLayers);
        if (ground) base = ground->point;
    }
    const Vec3 target{base.x + _offset.x, base.y, base.z + _offset.z};
    const Vec3 lift{0, kProbeHeight, 0};
    Vec3 landing = target;
    // A wall between summoner and target brings the landing back to the summoner. An edge of the
    // navigation mesh only shortens the way: from x 10 to 13 the assist lands at 12.7.
    if (Physics::Linecast(base + lift, target + lift, kWallLayers)) {
        landing = base;
    } else if (Navigation::Raycast(base, target)) {
        landing = base + (target - base) * kBlockedLandingFraction;
    }
    // Comes last because the cases above overwrite the height; the offset counts from the
    // summoner's floor, not from the floor at the landing.
    landing.y = base.y + _offset.y;
    return landing;
}

void Enemy_Assist_Jumpin::Landed() {
    EnemyEnitity& enemy = Self();
    enemy.CanAirAttack = _hasEntry && _offset.y >= kAirAttackHeight;
    enemy.IsRecruitJumpInFinish = true;
}

void Enemy_Assist_Jumpin::OnExit() {
    EnemyStates::OnExit();
    // Undoes the trigger collider from BeginJump, also when the jump is cut short.
    Self().SetColliderToTrigger(false);
    ReleaseCurve();
}

} // namespace TVX
