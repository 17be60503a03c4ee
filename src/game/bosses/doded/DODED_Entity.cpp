/*
 * Joins the body that players hit to the controller that runs the fight. Hits must get past
 * ValidateHit and DamageEvent, both shut while CanBeDamaged is false; the React methods then check
 * the health thresholds and pass the reaction on to the controller found in Awake.
 * HealthBelowChange sets m_ChangingPhase, and ValidateHit refuses hits for as long as that flag
 * stays set. Check compares the authored data with what the controller's timeline needs.
 */
#include "game/bosses/doded/DODED_Entity.h"

#include <set>

#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/bosses/doded/DODED_Controller.h"
#include "game/bosses/doded/DODED_States.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/Team.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

/// What the shockwave takes from each enemy that it clears off the floor.
constexpr int kDefeatEnemyDamage = 1000;

} // namespace

REGISTER_TYPE(DODED_Entity, BossBaseEntity);

void DODED_Entity::Describe(Type<DODED_Entity>& type) {
    type.Field("_DamageInfoToEnemies", &DODED_Entity::_DamageInfoToEnemies)
        .Method("_ANIMATION_PlayPhaseChangAudio", &DODED_Entity::_ANIMATION_PlayPhaseChangAudio)
        .Method("_ANIMATION_FormChange_AttackPlayerAndEnemies",
                &DODED_Entity::_ANIMATION_FormChange_AttackPlayerAndEnemies);
}

void DODED_Entity::Awake() {
    BossBaseEntity::Awake();
    // Set after the base Awake, so that these values are the ones that stay: the starting stamina
    // and no armour.
    SetStamina(StartingStamina);
    SetToAnimArmorHitPoint(0);
    SetArmorHitPointOverall(0);
    // Authored damage info is kept. The fallback matters because the form-change attack writes the
    // Attacker into it without a null test.
    if (!_DamageInfoToEnemies) _DamageInfoToEnemies = std::make_shared<DamageInfo>();
    _DODED_Controller = GetComponent<DODED_Controller>();
}

void DODED_Entity::Start() {
    BossBaseEntity::Start();
    // The timeline moves DODED; the brain would only walk it about.
    AIBrain_SetEnable(false);
    SetAIChangeState(false);
}

void DODED_Entity::Check() {
    BossBaseEntity::Check();
    // The show picks its data phases at fixed shares of the stamina, which the frame's phases must match.
    if (m_PercentageOfHealth != std::vector<float>{75, 25})
        GetObject().Source().Fail("DODED's health thresholds are 75 and 25, as its data phases are");
    if (!_DisableActStat_Stamina) GetObject().Source().Fail("DODED's stamina stays as authored: disable the act's");
    const Ref<DODED_Controller> controller = GetComponent<DODED_Controller>();
    if (!controller) return GetObject().Source().Fail("DODED's body needs its DODED_Controller beside it");
    // Every clip that the timeline plays must be there, or the body shows the last one for good.
    std::set<std::string, std::less<>> names;
    // The names go into a set, so a clip shared by several states is listed once. An end clip
    // counts only when the state says that it has one.
    const auto add = [&](const Ref<DODED_State>& state) {
        if (!state) return;
        names.insert(state->Animation);
        if (state->HasEndAnimation) names.insert(state->EndAnimation);
    };
    for (const DODED_Controller::DODED_StatePhases* phase :
         {&controller->PhaseOne(), &controller->PhaseTwo(), &controller->PhaseThree()}) {
        for (const DODED_Controller::DODED_State_Sequence& sequence : phase->Sequence) {
            for (const Ref<DODED_State>& state : sequence.States) add(state);
        }
    }
    for (const Ref<DODED_State>& state :
         {controller->_hurtState, controller->_stageEnterState, controller->_stageLandState, controller->_deathState})
        add(state);
    for (const Ref<DODED_State>& state : controller->HitReactionStates()) add(state);
    // The views point into the strings held by the set, so the set must outlive the CheckClips
    // call.
    const std::vector<std::string_view> clips(names.begin(), names.end());
    CheckClips(clips);
}

bool DODED_Entity::ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) {
    if (!CanBeDamaged || m_ChangingPhase) return false;
    return EnemyEnitity::ValidateHit(attackCollider, defenseCollider, attacker);
}

void DODED_Entity::DamageEvent(const SharedDamageInfo& info) {
    if (CanBeDamaged) BossBaseEntity::DamageEvent(info);
}

void DODED_Entity::ForwardReaction(ReactionType type) {
    // The thresholds are checked first, so the controller handles the reaction with the health
    // phase already brought up to date.
    CheckForHealthChange();
    if (_DODED_Controller) _DODED_Controller->HitReaction(type);
}

void DODED_Entity::ReactGetHit() {
    // The controller hears of the hit before the body changes to its own flinch state.
    ForwardReaction(VictimReaction.GetReactionType(false));
    ChangeState<EnemyGetHit>(-1);
    EnemyEnitity::ReactGetHit();
}

// This reaction and the three below only inform the controller. They call no base version and
// change no body state, so how DODED moves is left to the timeline.
void DODED_Entity::ReactKnockdown() {
    ForwardReaction(ReactionType::Knockdown);
}

void DODED_Entity::ReactBlownback() {
    ForwardReaction(ReactionType::Blownback);
}

void DODED_Entity::ReactGroundhit() {
    ForwardReaction(ReactionType::Groundhit);
}

void DODED_Entity::ReactHeldhit() {
    ForwardReaction(ReactionType::Heldhit);
}

void DODED_Entity::HealthBelowChange() {
    BossBaseEntity::HealthBelowChange();
    m_ChangingPhase = true;
}

bool DODED_Entity::IsCurrentlyLieState() const {
    return Stamina() <= 0 || BossBaseEntity::IsCurrentlyLieState();
}

std::string DODED_Entity::FightStateName() const {
    const Ref<DODED_Controller> controller = GetComponent<DODED_Controller>();
    const Ref<DODED_State> state = controller ? controller->CurrentState() : nullptr;
    return state ? state->StateName : BossBaseEntity::FightStateName();
}

void DODED_Entity::_ANIMATION_PlayPhaseChangAudio() const {
    PlayPhaseChangeAudio(m_HealthPhase);
}

void DODED_Entity::_ANIMATION_FormChange_AttackPlayerAndEnemies() {
    _DamageInfoToEnemies->Attacker = Ref<IAttacking>(this);
    for (const Ref<CombatEntity>& fighter : Scenes::FindAll<CombatEntity>()) {
        if (!fighter || fighter.Get() == this) continue;
        const Ref<TVX::Team> team = fighter->GetComponent<TVX::Team>();
        // Fighters without a team or on another team are left alone, and so are enemies with no
        // stamina left, which get no further DeathEvent.
        if (!team || team->TeamType != TeamType::Enemy || fighter->Stamina() <= 0) continue;
        // The stamina is taken before the DeathEvent, so the loss is in place when the death is
        // handled. A fighter with 300 is given 300 - 1000 = -700.
        fighter->SetStamina(fighter->Stamina() - kDefeatEnemyDamage);
        fighter->DeathEvent(_DamageInfoToEnemies);
    }
}

} // namespace TVX
