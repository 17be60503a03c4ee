/*
 * Runs the boss's fight on top of the shared boss behaviour: it picks the body state for each
 * special move, forwards animation events to the props and decides how she takes blows, pits and
 * defeat. Losing enough health only raises a flag; Update acts on it later, once she stands idle
 * or walks, so a phase change never cuts into another state. The health phase then steers which
 * attacks are ignored, how many objects the ring gets and how soon she taunts. The ring, worm,
 * crusher and storm controllers are optional, and a call for one that is not set does nothing to
 * it.
 */
#include "game/bosses/roveru/RoveruEntity.h"

#include <array>

#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/bosses/roveru/RoveruForceField.h"
#include "game/bosses/roveru/RoveruMatterCrusher.h"
#include "game/bosses/roveru/RoveruStates.h"
#include "game/bosses/roveru/RoveruStorm.h"
#include "game/bosses/roveru/RoveruWormChi.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

using Special = RoveruSpecialMoveDescription::SpecialMove;
using AttackType = EnemyAttackType;

// These go along with ChangeState requests. From largest to smallest they run: lying at death,
// phase change, lying in a pit, taunt, and then dropping back and landing, which are equal. Keep
// that order when changing a value.
constexpr int kPhaseChangePriority = 9999;
constexpr int kTauntPriority = 888;
constexpr int kDropBackPriority = 100;
constexpr int kLandingPriority = 100;
constexpr int kLiePriority = 999;
constexpr int kLieAtDeathPriority = 99999;
// DeathEvent sets this time; a death in a pit doubles it afterwards.
constexpr float kLieTimeAtDeath = 50;
constexpr float kLieTimeInPit = 99;
// Counts of finished attacks, compared in AttackFinish: the fifth brings the taunt in the first
// phase, the fourth in later ones.
constexpr int kTauntAfterAttacksFirstPhase = 5;
constexpr int kTauntAfterAttacksLater = 4;
constexpr int kFinalPhase = 2;
/// Teleports keep this far inside the band's edges.
constexpr float kEdgeMargin = 0.1f;
// An ordinary knockdown uses this fixed push, while a blow that sends her flying brings its own
// impulse.
constexpr Vec2 kKnockdownPush{5, 0};

} // namespace

REGISTER_TYPE(RoveruEntity, BossBaseEntity);
REGISTER_TYPE(Roveru_CanFireForceField_Condition, ComboCondition);

// Check looks for several of these event names in the clips as plain strings, so a renamed method
// has to be changed in both places.
void RoveruEntity::Describe(Type<RoveruEntity>& type) {
    type.Field("_Teleport_XDistanceAway_Normal", &RoveruEntity::_Teleport_XDistanceAway_Normal)
        .Field("_SuperHeroLanding_DelayBeforeFalling", &RoveruEntity::_SuperHeroLanding_DelayBeforeFalling)
        .Field("_SuperHeroLanding_FallSpeed", &RoveruEntity::_SuperHeroLanding_FallSpeed)
        .Field("_roveruForceFieldObjectCircle", &RoveruEntity::_roveruForceFieldObjectCircle)
        .Field("_ForceField_HowLongUntilFire", &RoveruEntity::_ForceField_HowLongUntilFire)
        .Field("_roveruWormChiController", &RoveruEntity::_roveruWormChiController)
        .Field("_roveruMatterCrusherController", &RoveruEntity::_roveruMatterCrusherController)
        .Field("_roveruStormController", &RoveruEntity::_roveruStormController)
        .Method("ANIMATION_ForceField_SummonObjects", &RoveruEntity::ANIMATION_ForceField_SummonObjects)
        .Method("ANIMATION_ForceField_StartSpin", &RoveruEntity::ANIMATION_ForceField_StartSpin)
        .Method("ANIMATION_ForceField_ReadyToFire", &RoveruEntity::ANIMATION_ForceField_ReadyToFire)
        .Method("ANIMATION_ForceField_Fire", &RoveruEntity::ANIMATION_ForceField_Fire)
        .Method("ANIMATION_WormChi_Start", &RoveruEntity::ANIMATION_WormChi_Start)
        .Method("ANIMATION_WormChi_End", &RoveruEntity::ANIMATION_WormChi_End)
        .Method("ANIMATION_MatterCrusher_Start", &RoveruEntity::ANIMATION_MatterCrusher_Start)
        .Method("ANIMATION_MatterCrusher_Slam", &RoveruEntity::ANIMATION_MatterCrusher_Slam)
        .Method("EndWormChiAttack", &RoveruEntity::EndWormChiAttack)
        .Method("GetupComplete", &RoveruEntity::GetupComplete);
}

// Life

void RoveruEntity::Check() {
    BossBaseEntity::Check();
    const Node& source = GetObject().Source();
    // A third threshold would start a phase change that none of her states ends.
    if (m_PercentageOfHealth.size() != 2) source.Fail("Roveru has exactly two health thresholds");
    // SetAttackToIgnore overwrites the first three entries whatever was authored there; entries
    // after the third stay as they are.
    if (mAllAttackToIgnore.size() < 3)
        source.Fail("Roveru's ignore list needs three entries, which her phases rewrite");
    if (CharacterDescription && !CharacterDescription->FindMove("RoveruTKAttack"))
        source.Fail("Roveru's moves need RoveruTKAttack, which every teleport ends in");
    static constexpr std::array<std::string_view, 28> kClips{"RoveruIdle",
                                                             "RoveruWalk",
                                                             "RoveruGetup",
                                                             "RoveruTKAttack",
                                                             "RoveruTeleportOut_Normal",
                                                             "RoveruTeleportOut_To_TK_Attack_Phase2",
                                                             "RoveruTeleportOut_To_TK_Attack_Phase3",
                                                             "RoveruTeleportIn_Normal",
                                                             "RoveruTeleportIn_To_TK_Attack_Phase2",
                                                             "RoveruTeleportIn_To_TK_Attack_Phase3",
                                                             "RoveruSuperHeroFall",
                                                             "RoveruLandingAttack",
                                                             "RoveruForceField",
                                                             "RoveruForceField_Shoot",
                                                             "RoveruMatterCrusher_Start",
                                                             "RoveruMatterCrusher_Start_Phase3",
                                                             "RoveruWormChi_Start",
                                                             "RoveruWormChi_Loop",
                                                             "RoveruWormChi_End",
                                                             "RoveruPhaseChange",
                                                             "RoveruPhaseChange_Loop",
                                                             "RoveruPhaseChange_End",
                                                             "RoveruPhaseChangeStorm",
                                                             "RoveruPhaseChangeStorm_Loop",
                                                             "RoveruPhaseChangeStorm_End",
                                                             "RoveruTauntAfterAttack",
                                                             "RoveruDefeatStart",
                                                             "RoveruDefeatLoop"};
    CheckClips(kClips);
    // The ring is driven by events in two clips: summon and spin belong to the first, ready and
    // fire to the second. Without its event a clip would play while the ring stayed in its earlier
    // state.
    CheckClips({}, "RoveruForceField", "ANIMATION_ForceField_SummonObjects");
    CheckClips({}, "RoveruForceField", "ANIMATION_ForceField_StartSpin");
    CheckClips({}, "RoveruForceField_Shoot", "ANIMATION_ForceField_ReadyToFire");
    CheckClips({}, "RoveruForceField_Shoot", "ANIMATION_ForceField_Fire");
    // The final pair of crusher events must sit in both variants of the clip, since either can
    // carry the attack.
    for (const std::string_view crusher : {"RoveruMatterCrusher_Start", "RoveruMatterCrusher_Start_Phase3"}) {
        CheckClips({}, crusher, "ANIMATION_MatterCrusher_Start");
        CheckClips({}, crusher, "ANIMATION_MatterCrusher_Slam");
    }
    CheckClips({}, "RoveruWormChi_Start", "ANIMATION_WormChi_Start");
}

void RoveruEntity::Update() {
    BossBaseEntity::Update();
    // A beaten boss must not start a phase change or leave a hold for idle, so nothing below runs
    // once her stamina is gone.
    if (Stamina() <= 0) return;
    // While she taunts over fallen players a pending phase change waits; its flag stays up for a
    // later frame.
    if (TauntOverFallenPlayers()) return;
    LetGoIfHeldByNobody();
    CheckForPhaseChange();
    // The clock runs only while the ring is up. It starts from zero at the summon event, not when
    // the attack state begins.
    if (!RingIsIdle()) _ForceField_TimeSinceLastSummon += Time::DeltaTime();
}

// A ring that is not set counts as idle, so callers need no null test of their own.
bool RoveruEntity::RingIsIdle() const {
    return !_roveruForceFieldObjectCircle || !_roveruForceFieldObjectCircle->IsCurrentlyActive();
}

void RoveruEntity::LetGoIfHeldByNobody() {
    // A throw or a release whose blow she was out of reach for ends the hold without a reaction to leave it by.
    const bool held = Fsm->IsCurrentState<EnemySlaveIdle>() || Fsm->IsCurrentState<EnemySlaveThrow>();
    // CheckForPhaseChange acts only from idle or walking, so a hold that never ended would keep a
    // pending change waiting forever.
    if (held && mCannotGetHit && !Puppet.InPuppet()) ChangeState<EnemyIdle>();
}

// Phases

void RoveruEntity::CheckForPhaseChange() {
    // The flag is polled each frame and stays raised until she is idle or walking, so a change
    // that comes due in the middle of an attack is delayed, not lost.
    if (!m_bPhaseChange || !IsIdleOrWalking()) return;
    AIBrain_SetEnable(false);
    // From here IsChangingPhase relies on the phase change states instead of the flag. The
    // invulnerability that HealthBelowChange switched on is not lifted here.
    m_bPhaseChange = false;
    Log::Info("ChangePhaseBaseOnHealthPhase phase number = {0}", m_HealthPhase);
    // The health phase counts from zero, so 1 enters the second phase and 2 the third, as the
    // method names have it.
    if (m_HealthPhase == 1) {
        AI_ChangeState_NonStandard<AI_Idle>();
        ChangeState<RoveruPhaseChange>(kPhaseChangePriority);
        ChangeToPhase2();
    } else if (m_HealthPhase == kFinalPhase) {
        AI_ChangeState_NonStandard<AI_Idle>();
        ChangeState<RoveruPhaseChangeStorm>(kPhaseChangePriority);
        ChangeToPhase3();
    }
    // Comes after the phase number has moved on, so the list already admits the attack that was
    // just forced: Special in phase 1, ForwardSpecial in phase 2.
    SetAttackToIgnore();
    LockPlayers(true);
    PlayPhaseChangeAudio(m_HealthPhase);
}

void RoveruEntity::ChangeToPhase2() {
    Log::Info("ChangeToPhase2");
    // Special is the attack that SetAttackToIgnore holds back in the first phase and whenever it
    // finds the ring up.
    ForceAttackOnIdle(AttackType::Special);
}

void RoveruEntity::ChangeToPhase3() {
    Log::Info("ChangeToPhase3");
    // The storm starts with the change itself, before the forced attack gets its turn on idle.
    if (_roveruStormController) _roveruStormController->BeginStorm();
    ForceAttackOnIdle(AttackType::ForwardSpecial);
}

bool RoveruEntity::IsChangingPhase() const {
    if (m_bPhaseChange) return true;
    // Next states are tested too, because a requested state may not be current yet while the flag
    // is already down.
    return Fsm->IsCurrentOrNextState<RoveruPhaseChange>() || Fsm->IsCurrentOrNextState<RoveruPhaseChangeWait>() ||
           Fsm->IsCurrentOrNextState<RoveruPhaseChangeEnd>() || Fsm->IsCurrentOrNextState<RoveruPhaseChangeStorm>() ||
           Fsm->IsCurrentOrNextState<RoveruPhaseChangeStormWait>() ||
           Fsm->IsCurrentOrNextState<RoveruPhaseChangeStormEnd>();
}

// The ring is looked at only when this is called, at a phase change and after an attack, so the
// list reflects that moment. In phase 1 a standing ring gives Special, None, ForwardSpecial; an
// idle one gives None, None, ForwardSpecial.
void RoveruEntity::SetAttackToIgnore() {
    // The copy below writes three entries, so a shorter list has to grow first.
    if (mAllAttackToIgnore.size() < 3) mAllAttackToIgnore.resize(3, AttackType::None);
    const AttackType ring = RingIsIdle() ? AttackType::None : AttackType::Special;
    std::array<AttackType, 3> ignored{AttackType::None, AttackType::None, AttackType::None};
    switch (m_HealthPhase) {
        case 0: ignored = {AttackType::Special, AttackType::ForwardHeavy, AttackType::ForwardSpecial}; break;
        case 1: ignored = {ring, AttackType::None, AttackType::ForwardSpecial}; break;
        case kFinalPhase: ignored = {ring, AttackType::None, AttackType::None}; break;
        default: break;
    }
    std::ranges::copy(ignored, mAllAttackToIgnore.begin());
}

void RoveruEntity::HealthBelowChange() {
    BossBaseEntity::HealthBelowChange();
    // Only a request: CheckForPhaseChange carries it out. Until then she takes no damage from pits
    // either, as FallIntoPit tests both flags.
    m_bPhaseChange = true;
    mCannotGetHit = true;
}

// Attacks

void RoveruEntity::ChangeToAttackState() {
    const Ref<MoveDescription> move = CurrentMove();
    // Puppet, air and climbing attacks, and moves without a special description, take the shared
    // route; the switch below knows only her own specials.
    if (Puppet.IsMaster || CanAirAttack || Climb.IsClimbing || !move.As<RoveruSpecialMoveDescription>())
        return BossBaseEntity::ChangeToAttackState();
    const Special special = move.As<RoveruSpecialMoveDescription>()->SpecialMoveToPerform;
    switch (special) {
        case Special::TeleportOut_Normal: ChangeState<RoveruTeleportOut_Normal>(); break;
        case Special::TeleportOut_To_TK_Attack_Phase2: ChangeState<RoveruTeleportOut_To_TK_Attack_Phase2>(); break;
        case Special::TeleportOut_To_TK_Attack_Phase3: ChangeState<RoveruTeleportOut_To_TK_Attack_Phase3>(); break;
        case Special::SuperHeroLandingAttack: ChangeState<RoveruSuperHeroLandingAttack_Start>(kLandingPriority); break;
        case Special::ForceField:
            // Summoning clears the ring before it fills it again, so a second summon would wipe
            // out the objects still flying. With the ring up the move starts no state.
            if (RingIsIdle()) ChangeState<RoveruForceField>();
            break;
        case Special::ForceField_Shoot: ChangeState<RoveruForceField_Shoot>(); break;
        case Special::MatterCrusher: ChangeState<RoveruMatterCrusher_Start>(); break;
        case Special::WormChi_Start: ChangeState<RoveruWormChi_Start>(); break;
        // Deliberately no state: the end of the worm attack is entered through
        // ChangeStateToRoveruWormChiEnd.
        case Special::WormChi_End: break;
        default: Log::Error("Invalid special move: {}", EnumName(special)); break;
    }
}

bool RoveruEntity::CanFireForceField() const {
    const Ref<RoveruForceFieldObjectCircle> ring = _roveruForceFieldObjectCircle;
    // False as well while the ring prepares to fire, so one ring cannot be asked to fire twice.
    // With the default of 10, a ring summoned 9.9 seconds ago is refused and one of 10 seconds
    // passes.
    return ring && ring->IsCurrentlyActiveAndNotFiring() &&
           _ForceField_TimeSinceLastSummon >= _ForceField_HowLongUntilFire;
}

void RoveruEntity::AttackFinish() {
    BossBaseEntity::AttackFinish();
    SetAttackToIgnore();
    // Counts attacks, not taunts, whatever its name says.
    ++nNumberOfTaunts;
    Log::Info("AttackFinish!!!!!! {0}", nNumberOfTaunts);
    const int taunts = m_HealthPhase == 0 ? kTauntAfterAttacksFirstPhase : kTauntAfterAttacksLater;
    // The taunt is her opening: CanBeKnockedDown lets her fall during it.
    if (nNumberOfTaunts >= taunts) ChangeState<RoveruTauntAfterAttack>(kTauntPriority);
}

// The props

void RoveruEntity::ANIMATION_ForceField_SummonObjects() {
    // Before the final phase the ring gets three objects, in it the full set.
    if (_roveruForceFieldObjectCircle) _roveruForceFieldObjectCircle->SummonObjects(m_HealthPhase < kFinalPhase);
    _ForceField_TimeSinceLastSummon = 0;
}

void RoveruEntity::ANIMATION_ForceField_StartSpin() {
    if (_roveruForceFieldObjectCircle) _roveruForceFieldObjectCircle->StartSpinning();
}

void RoveruEntity::ANIMATION_ForceField_ReadyToFire() {
    if (_roveruForceFieldObjectCircle)
        _roveruForceFieldObjectCircle->SetCurrentState(RoveruForceFieldObjectCircle::State::PrepairToFire);
}

void RoveruEntity::ANIMATION_ForceField_Fire() {
    if (_roveruForceFieldObjectCircle) _roveruForceFieldObjectCircle->FireObjects();
}

void RoveruEntity::StartWormChiAttack() {
    if (_roveruWormChiController) _roveruWormChiController->StartWormChi(Position(), m_HealthPhase);
}

void RoveruEntity::EndWormChiAttack() {
    if (_roveruWormChiController) _roveruWormChiController->BurstWormChi();
}

void RoveruEntity::StartMatterCrusherAttack() {
    if (_roveruMatterCrusherController) _roveruMatterCrusherController->StartMatterCrusher(m_HealthPhase);
}

void RoveruEntity::SlamMatterCrusherAttack() {
    if (_roveruMatterCrusherController) _roveruMatterCrusherController->SlamMatterCrusher();
}

void RoveruEntity::ChangeStateToRoveruWormChiEnd() {
    // The chain ends seconds after the loop: by then she may be beaten or changing phase, and must stay so.
    if (Stamina() <= 0 || IsChangingPhase()) return;
    ChangeState<RoveruWormChi_End>();
}

// Teleports

Vec3 RoveruEntity::WhereToLand_Teleport(float distance) {
    // With no living player she goes to the centre and her facing is left alone.
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> player = players ? players->GetRandomAlivePlayer() : nullptr;
    if (!player) return kCentre;
    const Vec3 at = player->Position();
    float x = Random.Range(0, 2) == 0 ? at.x + distance : at.x - distance;
    float z = at.z;
    // A player beyond the band pulls her only to just inside it: with the default band of -6 to
    // -0.5, a depth of -7 becomes -5.9 and 0 becomes -0.6.
    if (z < _SuperHeroLanding_ZRange.x) z = _SuperHeroLanding_ZRange.x + kEdgeMargin;
    if (z > _SuperHeroLanding_ZRange.y) z = _SuperHeroLanding_ZRange.y - kEdgeMargin;
    if (!CanTeleportTo({x, at.y, z})) {
        // Twice the distance mirrors her to the player's other side. For a player at x 5 and depth
        // -2 with distance 3, x 8 lies outside the half width of about 6.6, so she lands at 2.
        x += x > at.x ? -2 * distance : 2 * distance;
        if (!CanTeleportTo({x, at.y, z})) {
            Log::Error("Having trouble finding teleportation area");
            // Neither side fits, so she lands at the player's own x, which is not tested again.
            x = at.x;
        }
    }
    Facing.SetFacingFromSign(x <= at.x ? 1 : -1);
    return {x, kStandingHeight, z};
}

bool RoveruEntity::CanTeleportTo(Vec3 position) const {
    const Vec2 band = _SuperHeroLanding_ZRange;
    if (position.z < band.x || position.z > band.y) return false;
    const float halfWidth = ArenaHalfWidthAt(position.z);
    return -halfWidth <= position.x && position.x <= halfWidth;
}

Vec3 RoveruEntity::ClampToArena(Vec3 position) const {
    // Depth has to be settled first, because the width depends on it: x 9 at depth 1 becomes depth
    // -0.5 and then x 6.5. Height passes through unchanged.
    position.z = std::clamp(position.z, _SuperHeroLanding_ZRange.x, _SuperHeroLanding_ZRange.y);
    const float halfWidth = ArenaHalfWidthAt(position.z);
    position.x = std::clamp(position.x, -halfWidth, halfWidth);
    return position;
}

float RoveruEntity::ArenaHalfWidthAt(float z) const {
    const Vec2 band = _SuperHeroLanding_ZRange;
    // A band without depth would divide by zero, so it uses the first width. With the defaults,
    // depth -3.25 lies halfway and gives 6.75; depths outside the band get the width of the nearer
    // edge.
    const float t = band.x == band.y ? 0 : std::clamp((z - band.x) / (band.y - band.x), 0.0f, 1.0f);
    const Vec2 widths = _SuperHeroLanding_X_OutwardRange;
    return widths.x + t * (widths.y - widths.x);
}

// Reactions

bool RoveruEntity::CanBeKnockedDown() const {
    // The flag covers the wait before a phase change, not its states, as CheckForPhaseChange
    // lowers it when they begin.
    return m_bPhaseChange || Fsm->IsCurrentState<RoveruTauntAfterAttack>();
}

void RoveruEntity::ReactGetHit() {
    CheckForHealthChange();
    ReelFromBlow();
}

void RoveruEntity::ReactKnockdown() {
    // Has to come before the fall: a threshold crossed by this very blow raises the flag that
    // CanBeKnockedDown reads.
    CheckForHealthChange();
    FallUnlessStaggered<EnemyKnockdown>(kKnockdownPush);
}

void RoveruEntity::ReactBlownback() {
    CheckForHealthChange();
    FallUnlessStaggered<EnemyBlownback>(VictimReaction.PushImpulse());
}

void RoveruEntity::ReactGroundhit() {
    CheckForHealthChange();
    BossBaseEntity::ReactGroundhit();
}

void RoveruEntity::ReactHeldhit() {
    CheckForHealthChange();
    BossBaseEntity::ReactHeldhit();
}

void RoveruEntity::FallIntoPit(float /*delay*/, int damage) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const bool anyoneAlive = players && players->GetNumberOfAlivePlayers() > 0;
    // A pit cannot finish her once no player is left alive, nor hurt her while a phase change is
    // pending.
    if (m_bPhaseChange || !anyoneAlive) damage = 0;
    // Already beaten, she just stays down; the death below must not run a second time.
    if (Stamina() <= 0) {
        _LieDownTime = kLieTimeInPit;
        ChangeState<EnemyLie>(kLiePriority);
        return;
    }
    if (!mCannotGetHit) SetStamina(Stamina() - damage);
    if (Stamina() > 0) {
        if (!m_bPhaseChange) CheckForHealthChange();
        // A survived pit brings her back out of the sky. With 30 stamina, 20 damage leaves 10 and
        // she lands again; 30 damage leaves none and she dies below.
        ChangeState<RoveruSuperHeroLandingAttack_Start>(kDropBackPriority);
        return;
    }
    // No blow killed her, so the death gets a record of its own, naming her as the attacker and
    // stripped of push so that it does not throw the body.
    const auto record = std::make_shared<DamageInfo>(Ref<IAttacking>(this), 0, 0.0f);
    for (AttackReaction* reaction : {&record->StandReaction, &record->InAirReaction, &record->GroundedReaction})
        reaction->PushImpulse = {};
    m_Template_VFX_DeathHit = nullptr;
    DeathEvent(record);
    // Must follow DeathEvent, which sets the time anew and would undo the doubling.
    _LieDownTime *= 2;
    ChangeState<EnemyLie>(kLieAtDeathPriority);
}

void RoveruEntity::FinishGetup() {
    GetupComplete();
    BossBaseEntity::FinishGetup();
    // She rises beside a player, not where she fell. The body is moved before the teleport-in
    // state is requested, and choosing the spot has already turned her towards that player.
    PlaceBody(WhereToLand_Teleport(_Teleport_XDistanceAway_Normal));
    ChangeState<RoveruTeleportIn_Normal>(kDropBackPriority);
}

void RoveruEntity::GetupComplete() {
    PlayAnimation("RoveruIdle");
}

// Defeat

void RoveruEntity::DeathEvent(const SharedDamageInfo& info) {
    _LieDownTime = kLieTimeAtDeath;
    BossBaseEntity::DeathEvent(info);
    // Takes down whatever still circles and fades the spinning sound, since Update no longer
    // attends to the ring once she is beaten.
    if (_roveruForceFieldObjectCircle) _roveruForceFieldObjectCircle->ForceStop();
}

void RoveruEntity::PlayDefeatedState() {
    BossBaseEntity::PlayDefeatedState();
    ChangeState<RoveruDefeatGetup>(kReactionPriority);
}

bool Roveru_CanFireForceField_Condition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    // For a fighter of another type the cast gives null and the condition is simply not met.
    const auto* roveru = dynamic_cast<const RoveruEntity*>(&fighter);
    return roveru && roveru->CanFireForceField();
}

void Roveru_CanFireForceField_Condition::Describe(Type<Roveru_CanFireForceField_Condition>& /*type*/) {}

} // namespace TVX
