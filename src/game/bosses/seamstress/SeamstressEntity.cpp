/*
 * Turns blows on the boss into reactions and runs her flight trail and her defeat. A routed blow
 * updates her health, tells the controller, then asks DoReactionWhenShesInAir, which goes by the
 * controller's _InDamageGroundPhase. In the air she reels or is handed to the controller to fall;
 * otherwise the ground state named by the caller is entered. The answer is kept in
 * _lastHitWasStillInAir, which DeathEvent reads to decide whether she still needs knocking down.
 * CoDeathBlow then slows time, waits for her fall to end and raises the defeat flag.
 */
#include "game/bosses/seamstress/SeamstressEntity.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/bosses/seamstress/SeamstressStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/projectiles/BulletHellController.h"
#include "game/core/input/CombatInput.h"
#include "game/persistence/flags/EventManager.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

constexpr float kDeathLieTime = 60;
// At this scale one game second lasts about three real seconds, since 1 / 0.3333 is roughly 3.
constexpr float kKnockOutTimeScale = 0.3333f;
/// Game seconds of the slow motion at the least.
constexpr float kKnockOutSlowSeconds = 1;
/// From normal speed to the defeat flag.
constexpr float kKnockOutToFlagSeconds = 5;
// Goes with the state changes a hit causes; idle and attack are requested with -1 instead.
constexpr int kHitPriority = 10;
constexpr int kTrailSortWithPriority = -5;

} // namespace

REGISTER_TYPE(SeamstressEnitity, BossBaseEntity);

void SeamstressEnitity::Describe(Type<SeamstressEnitity>& type) {
    type.Field("m_hurtBox", &SeamstressEnitity::m_hurtBox)
        .Field("m_hurtBox_WhenUnattackable", &SeamstressEnitity::m_hurtBox_WhenUnattackable)
        .Field("m_Template_VFX_Shadow_Trail", &SeamstressEnitity::m_Template_VFX_Shadow_Trail)
        .Field("m_Template_VFX_Shadow_Trail_FaceLeft", &SeamstressEnitity::m_Template_VFX_Shadow_Trail_FaceLeft)
        .Field("_doorData", &SeamstressEnitity::_doorData)
        .Field("_sceneObject", &SeamstressEnitity::_sceneObject)
        .Field("mTVX_EventToCallWhenDead", &SeamstressEnitity::mTVX_EventToCallWhenDead)
        .Field("_StartOfFight_CanNotBeHit", &SeamstressEnitity::_StartOfFight_CanNotBeHit)
        .Field("_HP_LeftUntilFall_Inital", &SeamstressEnitity::_HP_LeftUntilFall_Inital)
        .Method("TurnOffHurtBox", &SeamstressEnitity::TurnOffHurtBox)
        .Method("FinishHitReaction", &SeamstressEnitity::FinishHitReaction);
}

void SeamstressEnitity::Awake() {
    BossBaseEntity::Awake();
    CombatInput = GetComponent<SeamstressInput>();
    _DoNotAttemptToBlock = true;
    seamstressController = GetComponent<SeamstressController>();
}

void SeamstressEnitity::Check() {
    BossBaseEntity::Check();
    const Node& source = GetObject().Source();
    if (!GetComponent<SeamstressController>()) source.Fail("the Seamstress needs her SeamstressController");
    if (!GetComponent<SeamstressInput>()) source.Fail("the Seamstress needs her SeamstressInput");
    if (!mTVX_EventToCallWhenDead) source.Fail("the Seamstress needs mTVX_EventToCallWhenDead, the flag of her defeat");
    if (!m_hurtBox || !m_hurtBox_WhenUnattackable) source.Fail("the Seamstress needs both of her hurt boxes");
    CheckClips(SeamstressClips());
    // Without these two events the needle is never thrown, and she never leaves the floor after her cyclone.
    CheckClips({}, "needlehunter", "AI_FireReflector_Now");
    CheckClips({}, "needlecyclone", "FlyBackToTop");
}

void SeamstressEnitity::Start() {
    // Naming EnemyEnitity here, in FixedUpdate and in CanGetHit passes over any override in
    // BossBaseEntity, while Awake, Check, OnDestroy and DeathEvent do go through it.
    EnemyEnitity::Start();
    // Her director moves her; the ordinary brain would only fight it.
    AIBrain_SetEnable(false);
    // Replaces the default of 999 with her real stamina as the mark that losses are measured from.
    // With 200 stamina and the default mark, the loss would read 799 and the first blow would fell
    // her.
    _HP_LastFall = Stamina();
    ChangeState<SeamstressIdle>(-1);
}

void SeamstressEnitity::FixedUpdate() {
    EnemyEnitity::FixedUpdate();
    Move();
}

void SeamstressEnitity::OnDestroy() {
    // The trails are started with NoAutoKill, so they have to be killed by hand before their
    // handles are dropped.
    if (const Ref<VfxManager> effects = VfxManager::Get()) {
        if (mVFX_ShadowTrail) effects->KillVfxObject(mVFX_ShadowTrail);
        if (mVFX_ShadowTrail_FaceLeft) effects->KillVfxObject(mVFX_ShadowTrail_FaceLeft);
    }
    mVFX_ShadowTrail = {};
    mVFX_ShadowTrail_FaceLeft = {};
    BossBaseEntity::OnDestroy();
}

bool SeamstressEnitity::CanGetHit() {
    // The flag starts out true, so she takes no blow until it is cleared.
    return !_StartOfFight_CanNotBeHit && EnemyEnitity::CanGetHit();
}

void SeamstressEnitity::ChangeToAttackState() {
    ChangeState<SeamstressAttack>(-1);
}

bool SeamstressEnitity::IsCurrentlyLieState() const {
    return Fsm->IsCurrentState<SeamstressLie>();
}

// Hits

template <class GroundState>
void SeamstressEnitity::RouteHit(std::string_view log, bool logAlways) {
    CheckForHealthChange();
    // A blow in the air reaches HitStart three times: here, in DoReactionWhenShesInAir and in
    // GetHitStart_Functions. It must therefore bear being repeated.
    if (seamstressController) seamstressController->HitStart();
    if (logAlways) Log::Info("{}", log);
    // The air reaction has already been chosen by now, and going on would put the ground state
    // over it.
    if (DoReactionWhenShesInAir()) return;
    if (!logAlways) Log::Info("{}", log);
    ChangeState<GroundState>(kHitPriority);
}

void SeamstressEnitity::ReactGetHit() {
    RouteHit<SeamstressGetHit>("Seamstress ReactGetHit()", true);
}

void SeamstressEnitity::ReactKnockdown() {
    RouteHit<SeamstressKnockdown>("Seamstress ReactKnockdown()", true);
}

void SeamstressEnitity::ReactBlownback() {
    RouteHit<SeamstressBlownback>("Seamstress ReactBlownback()", false);
}

void SeamstressEnitity::ReactGroundhit() {
    // Neither this nor ReactHeldhit picks a state or asks whether she is in the air, so her
    // current state carries on through the blow.
    CheckForHealthChange();
    if (seamstressController) seamstressController->HitStart();
}

void SeamstressEnitity::ReactHeldhit() {
    CheckForHealthChange();
    if (seamstressController) seamstressController->HitStart();
}

bool SeamstressEnitity::DoReactionWhenShesInAir() {
    SeamstressController* fight = seamstressController.Get();
    bool inAir = false;
    if (fight) {
        fight->HitStart();
        fight->HitStart_StopCorutine();
        if (!fight->_InDamageGroundPhase) {
            // Counts the loss since the mark, not the size of this blow. With a mark of 200 and a
            // limit of 30, stamina 171 is a loss of 29 and she only reels; 170 makes it 30 and she
            // falls. mCannotGetHit rules out this kind of fall, but not the one at zero stamina
            // below.
            const bool fall = _HP_LastFall - Stamina() >= _HP_LeftUntilFall_Inital && !mCannotGetHit;
            GetHitStart_Functions();
            if (fall || Stamina() <= 0) {
                // The fall itself is left to the controller; only the lighter reeling picks its
                // state here.
                fight->HitByBulletReflect_OnCall();
            } else {
                ChangeState<SeamstressGetHit_InAir>(kHitPriority);
            }
            inAir = true;
        }
    }
    // Without a controller this stays false, and the blow is treated as one on the ground.
    _lastHitWasStillInAir = inAir;
    return inAir;
}

void SeamstressEnitity::GetHitStart_Functions() {
    if (!seamstressController) return;
    if (const Ref<BulletHellController> bullets = seamstressController->GetBulletHellController())
        bullets->StopCorutine_FireProjectile();
    seamstressController->HitStart();
    SetShadowTrail(false, 0);
}

void SeamstressEnitity::HealthBelowChange() {
    // Blocks the fall by lost stamina while her phase changes. The stun time is zeroed as well,
    // and _ChangingPhase holds until FinishHitReaction.
    mCannotGetHit = true;
    seamstressController = GetComponent<SeamstressController>();
    if (seamstressController) seamstressController->m_ToUse_GroundStundAfterFalling = 0;
    _ChangingPhase = true;
}

void SeamstressEnitity::FinishHitReaction() {
    if (seamstressController) {
        seamstressController->m_AI_FlytoTop = false;
        seamstressController->m_AI_FireBulletHellPattern = false;
    }
    _ChangingPhase = false;
}

void SeamstressEnitity::TurnOffHurtBox() {
    if (m_hurtBox) m_hurtBox->SetEnabled(false);
    if (m_hurtBox_WhenUnattackable) m_hurtBox_WhenUnattackable->SetEnabled(false);
}

// The flight trail

VfxObject SeamstressEnitity::StartTrail(Ref<Template> effect) {
    const Ref<VfxManager> effects = VfxManager::Get();
    // An empty handle makes SetShadowTrail try again on its next call.
    if (!effect || !effects) return {};
    const VfxObject trail =
        effects->Play(effect, GetObject(), VfxManager::Flags::NoAutoKill | VfxManager::Flags::InheritParentPosition);
    VfxHelper::SetSortProxy(trail, VfxHelper::kKeepPriority,
                            CharacterSprite ? Ref<SceneObject>(&CharacterSprite->GetObject()) : nullptr,
                            kTrailSortWithPriority);
    return trail;
}

void SeamstressEnitity::SetShadowTrail(bool bEnable, float fDirection) {
    if (!bEnable) {
        // Emission stops but the handles stay, so turning a trail on again resumes it instead of
        // starting a second one.
        for (const VfxObject* trail : {&mVFX_ShadowTrail, &mVFX_ShadowTrail_FaceLeft}) {
            if (*trail) trail->StopEmitting();
        }
        return;
    }
    // Zero counts as left: 0.5 picks the right trail, 0 and -1 the left one.
    const bool right = fDirection > 0;
    VfxObject& trail = right ? mVFX_ShadowTrail : mVFX_ShadowTrail_FaceLeft;
    if (trail) return trail.UnpauseVfx();
    trail = StartTrail(right ? m_Template_VFX_Shadow_Trail : m_Template_VFX_Shadow_Trail_FaceLeft);
}

// Defeat

void SeamstressEnitity::DeathEvent(const SharedDamageInfo& info) {
    _LieDownTime = kDeathLieTime;
    BossBaseEntity::DeathEvent(info);
    CheckForHealthChange();
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->EnableControlsOnAllPlayers(false);
    // After a blow in the air her reaction is already under way, and a knockdown would cut into
    // it. ReactKnockdown asks the air question afresh, so it may itself set the flag again.
    if (!_lastHitWasStillInAir) ReactKnockdown();
    TurnOffHurtBox();
}

Routine SeamstressEnitity::CoDeathBlow() {
    Time::SetScale(kKnockOutTimeScale);
    co_await NextFrame();
    co_await Seconds(kKnockOutSlowSeconds);
    const auto stillFalling = [this] {
        return Fsm->IsCurrentState<SeamstressGetHit_HitInAirToFall>() ||
               Fsm->IsCurrentState<SeamstressGetHit_HitInAirToFall_Landing>() ||
               Fsm->IsCurrentState<SeamstressKnockdown>() || Fsm->IsCurrentState<SeamstressLie>();
    };
    while (stillFalling()) co_await NextFrame();
    // Normal speed returns before the last wait, so the five seconds up to the flag are not
    // slowed.
    Time::SetScale(1);
    co_await Seconds(kKnockOutToFlagSeconds);
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvent(mTVX_EventToCallWhenDead);
}

// States

void SeamstressState::OnEnter() {
    const std::string clip = EnterAnim();
    // A state that keeps the default empty clip leaves both animation and gravity as they were.
    // One with a clip gets gravity switched on, so a state that should hang in the air must switch
    // it off after this call.
    if (clip.empty()) return;
    TVX::SeamstressEnitity& boss = Boss();
    boss.PlayAnimation(clip, 0);
    boss.EntityPhysics.ApplyGravity = true;
}

void SeamstressState::SetOnGroundNextState() const {
    // Does nothing while she is airborne, so a state has to keep calling it until she lands.
    if (Boss().IsGrounded) ChangeState<SeamstressStandingDazed>(-1);
}

} // namespace TVX
