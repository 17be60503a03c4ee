/*
 * Runs one twin's body on the ordinary enemy machinery while the main boss entity, found in Awake,
 * receives its damage. DamageEvent first lets the enemy base react to a hit and then forwards a
 * record of it. The two defeat routines wait for the idle state before they ask for their own
 * states, so a move under way is played out first. Looping effects are kept in handles that the
 * matching turn-off method needs to stop them, and one of these handles also decides whether the
 * hit effect is overridden.
 */
#include "game/bosses/SubBossBaseEntity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/veduzo/FishRain.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/bosses/zudove/ZudoveStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/save/PersistentData.h"
#include "game/persistence/session/SessionManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

constexpr int kAttackPriority = -1;
constexpr int kAllDeadTauntPriority = 999;
constexpr int kDefeatPriority = 99999;

} // namespace

REGISTER_TYPE(SubBossBaseEntity, EnemyEnitity);

void SubBossBaseEntity::Describe(Type<SubBossBaseEntity>& type) {
    type.Field("_NoDamageTaken", &SubBossBaseEntity::_NoDamageTaken)
        .Field("_Transform_DoubleTornado", &SubBossBaseEntity::_Transform_DoubleTornado)
        .Field("_DoubleTornado_HeightMax", &SubBossBaseEntity::_DoubleTornado_HeightMax)
        .Field("_DoubleTornado_AnimationCurve", &SubBossBaseEntity::_DoubleTornado_AnimationCurve)
        .Field("_DoubleTornado_DurationOfStart", &SubBossBaseEntity::_DoubleTornado_DurationOfStart)
        .Field("_DoubleTornado_DurationOfEachBounceAttack",
               &SubBossBaseEntity::_DoubleTornado_DurationOfEachBounceAttack)
        .Field("_DoubleTornado_HeightMax_DuringAttack", &SubBossBaseEntity::_DoubleTornado_HeightMax_DuringAttack)
        .Field("_DoubleTornado_BounceAmount", &SubBossBaseEntity::_DoubleTornado_BounceAmount)
        .Field("_Transform_RageWheel_Air", &SubBossBaseEntity::_Transform_RageWheel_Air)
        .Field("_RageWheel_AnimationCurve", &SubBossBaseEntity::_RageWheel_AnimationCurve)
        .Field("_FishRainController", &SubBossBaseEntity::_FishRainController)
        .Field("_RageWheel_LoopAmount", &SubBossBaseEntity::_RageWheel_LoopAmount)
        .Field("_sceneObject_agro_loop", &SubBossBaseEntity::_sceneObject_agro_loop)
        .Field("_vfx_OtherDefeatedLoop", &SubBossBaseEntity::_vfx_OtherDefeatedLoop)
        .Field("_vfx_TheKeepAngryUntilBossOver", &SubBossBaseEntity::_vfx_TheKeepAngryUntilBossOver)
        .Field("_vfx_HitspakOverride", &SubBossBaseEntity::_vfx_HitspakOverride)
        .Field("_vfx_AngelLightBeamConstance", &SubBossBaseEntity::_vfx_AngelLightBeamConstance)
        .Field("_vfx_AngelEnterBody", &SubBossBaseEntity::_vfx_AngelEnterBody)
        .Field("_dizzy_sfx", &SubBossBaseEntity::_dizzy_sfx)
        .Method("Duza_FireWaterRain", &SubBossBaseEntity::Duza_FireWaterRain)
        .Method("Duza_RageWheel_StartLoop_sfx", &SubBossBaseEntity::Duza_RageWheel_StartLoop_sfx)
        .Method("Duza_RageWheel_StopLoop_sfx", &SubBossBaseEntity::Duza_RageWheel_StopLoop_sfx)
        .Method("_TurnOnVFX_OtherDefeated", &SubBossBaseEntity::_TurnOnVFX_OtherDefeated);
}

void SubBossBaseEntity::Awake() {
    EnemyEnitity::Awake();
    // Looked up once and kept; DamageEvent tests it, so in a scene without the main boss a hit is
    // handled by the base alone.
    _theMainBossEntity = Scenes::Find<DeravaDizUdavBossEntity>();
}

void SubBossBaseEntity::Check() {
    EnemyEnitity::Check();
    if (StartingStamina < kBodyStamina)
        GetObject().Source().Fail("a twin's stamina is written back to 10000, so it must start there");
    // Clip names are ClassName followed by the suffix, so a twin called Duza needs a "DuzaIdle".
    // Renaming the class name means renaming its clips as well.
    const auto clip = [this](std::string_view suffix) { return ClassName + std::string(suffix); };
    // The states that wait for their clip to end hang the fight on a loop or a missing clip.
    std::vector<std::string> states{clip("Idle"), clip("Twirl"), clip("OtherDefeated_Loop"), clip("DefeatLoop")};
    std::vector<std::string> mustEnd{clip("DoubleTornadoTwirlEnd"), clip("OtherDefeated"),
                                     clip("GetupAfterOtherDefeat"), clip("DefeatStart")};
    std::vector<std::string> windUps;
    // The joint attacks differ by twin, so each name adds its own clips; any other ClassName is
    // checked for the shared ones only.
    if (ClassName == "Zudove") {
        mustEnd.push_back(clip("DoubleTornadoJoin"));
        windUps = {clip("DoubleTornadoAttacking"), clip("DoubleTornadoAttacking_first")};
    } else if (ClassName == "Duza") {
        mustEnd.push_back(clip("_RageWheel_Join_Air"));
        // The ball rolls for as long as its laps last: its clip loops.
        states.push_back(clip("_RageWheel_BallRolling"));
    }
    // The views point into the strings of the two vectors. Add further names above this line,
    // since a later push_back could move the strings and leave the views dangling.
    const std::vector<std::string_view> stateViews(states.begin(), states.end());
    const std::vector<std::string_view> endViews(mustEnd.begin(), mustEnd.end());
    BossBaseEntity::CheckFighterClips(*this, stateViews, endViews);
    for (const std::string& windUp : windUps) {
        // The tornado's hop waits while the wind-up plays, so a wind-up that never moves on stalls it.
        if (!BossBaseEntity::StateMovesOn(*this, windUp))
            GetObject().Source().Fail(fmt::format("'{}' must pass by itself into another state", windUp));
    }
}

void SubBossBaseEntity::Update() {
    EnemyEnitity::Update();
    // Asked again in each idle frame while the flag stands, so a body that comes back to idle
    // taunts once more.
    if (Stamina() > 0 && bAllPlayerDead && Fsm->IsCurrentState<EnemyIdle>())
        ChangeState<BossTauntAfterAllPlayerDeath>(kAllDeadTauntPriority);
}

void SubBossBaseEntity::DamageEvent(const SharedDamageInfo& info) {
    if (!info) return;
    EnemyEnitity::DamageEvent(info);
    // Cleared after the base call, so that stun which the base adds for this hit is dropped too.
    Stun.Reset();
    SharedDamageInfo record = info;
    if (_NoDamageTaken) {
        // The record is shared with whoever else holds this hit, so the damage is zeroed on a
        // clone. The base has already had the original, and the main boss still hears of the hit,
        // with an amount of 0.
        record = info->Clone();
        record->DamageAmount = 0;
    }
    if (_theMainBossEntity) _theMainBossEntity->DoDamage(record, *this);
}

void SubBossBaseEntity::ChangeToAttackState() {
    const Ref<MoveDescription> move = CurrentMove();
    // A body that holds another as puppet master uses the master states. For a throw, the slave is
    // told only after the master's own state has been asked for.
    if (Puppet.IsMaster) {
        if (move.As<ThrowMoveDescription>()) {
            ChangeState<EnemyMasterThrow>(kAttackPriority);
            if (Puppet.Slave) Puppet.Slave->Thrown();
        } else {
            ChangeState<EnemyMasterAttack>(kAttackPriority);
        }
        return;
    }
    // A climbing body takes the jump attack even when CanAirAttack is false.
    if (CanAirAttack || Climb.IsClimbing) return void(ChangeState<EnemyJumpAttack>(kAttackPriority));
    ChangeState<EnemyAttack>(kAttackPriority);
}

Ref<Template> SubBossBaseEntity::GetVFX_HitSpeckAtVictim_Override() {
    // The override lasts as long as the angry effect's handle is held: from
    // _TurnOnVFX_OtherDefeated to _TurnOffAngerlyWhenAllDefeated.
    return _playing_KeepAngry ? _vfx_HitspakOverride : nullptr;
}

void SubBossBaseEntity::OnPlayerDeathCallback() {
    // Starts as true and is cleared by a single player with stamina left. With no registry or an
    // empty list it stays true.
    bAllPlayerDead = true;
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        for (const Ref<CombatEntity>& player : registry->GetListOfPlayers(false)) {
            if (player && player->Stamina() > 0) bAllPlayerDead = false;
        }
    }
    if (!bAllPlayerDead) return;
    bEnableAIChangeState = false;
    AI_ChangeState_NonStandard<AI_Idle>();
}

// Retaliation counts the damage taken since the body was last idle, since its own stamina never moves.

int SubBossBaseEntity::GetRetaliate_Difference(int currentDamage) {
    // The total includes the hit being asked about: after an idle reset, hits of 30 and 20 return
    // 30 and then 50.
    nCurrentHitToRetaliation += currentDamage;
    return nCurrentHitToRetaliation;
}

// The stamina passed in is ignored; the call itself marks the idle moment from which damage is
// counted afresh.
void SubBossBaseEntity::SetRetaliate_StaminaAtIdle(int /*stamina*/) {
    nCurrentHitToRetaliation = 0;
}

// Defeat

void SubBossBaseEntity::OtherDefeated() {
    StartRoutine(CoOtherDefeated());
}

Routine SubBossBaseEntity::CoOtherDefeated() {
    Stun.Reset();
    while (!Fsm->IsCurrentState<EnemyIdle>()) co_await NextFrame();
    ChangeState<ZAD_OtherDefeatState>(kDefeatPriority);
}

void SubBossBaseEntity::TrulyDefeated() {
    StartRoutine(CoTrulyDefeated());
}

Routine SubBossBaseEntity::CoTrulyDefeated() {
    while (!Fsm->IsCurrentState<EnemyIdle>()) co_await NextFrame();
    // A single request can lose to another state asked for in the same frame, so it is repeated
    // every frame until the defeat state is seen. The record below is reached only after that.
    while (!Fsm->IsCurrentState<Boss_DefeatStart>()) {
        ChangeState<Boss_DefeatStart>(kDefeatPriority);
        co_await NextFrame();
    }
    const Ref<SessionManager> session = SessionManager::instance();
    // Without a session or save data only the record is skipped, as the defeat state has already
    // begun.
    if (!session || !PersistentData::HasInstance()) co_return;
    const float played = session->TimePlayedThisRun();
    const Ref<PersistentData> save = PersistentData::Instance();
    // Only a shorter time replaces the record, stored in whole units rounded down: 754.9 against
    // 800 stores 754, while 754.9 against 754 changes nothing. The lower bound of 0 keeps a
    // negative time out of the unsigned conversion.
    if (played < static_cast<float>(save->SpeedruniestCompletion))
        save->SpeedruniestCompletion = static_cast<uint32_t>(std::max(0.0f, std::floor(played)));
}

// Effects

VfxObject SubBossBaseEntity::PlayAttached(Ref<Template> effect, int priority, int priorityWithSprite,
                                          bool loops) const {
    // An unset effect gives an empty handle, which the callers can store and test like any other.
    if (!effect) return {};
    using Flags = VfxManager::Flags;
    // Looping effects are exempt from automatic removal, so the caller must keep the handle and
    // stop them; the others are left to the manager.
    const Flags flags = FlagIf(loops, Flags::NoAutoKill) | Flags::InheritParentPosition | Flags::InheritParentRotation;
    const VfxObject played = VfxManager::Get()->Play(effect, GetObject(), flags);
    const Ref<SceneObject> sprite = CharacterSprite ? Ref<SceneObject>(&CharacterSprite->GetObject()) : nullptr;
    VfxHelper::SetSortProxy(played, priority, sprite, priorityWithSprite);
    return played;
}

void SubBossBaseEntity::_TurnOnVFX_OtherDefeated() {
    _playing_OtherDefeatedLoop = PlayAttached(_vfx_OtherDefeatedLoop, -10, -10, true);
    _playing_KeepAngry = PlayAttached(_vfx_TheKeepAngryUntilBossOver, 10, 10, true);
}

void SubBossBaseEntity::_TurnOffVFX_OtherDefeated() {
    if (_playing_OtherDefeatedLoop) _playing_OtherDefeatedLoop.StopEmitting();
    // Dropping the handle makes a second call do nothing.
    _playing_OtherDefeatedLoop = {};
}

void SubBossBaseEntity::_TurnOffAngerlyWhenAllDefeated() {
    if (_playing_KeepAngry) _playing_KeepAngry.StopEmitting();
    // Emptying this handle also ends the hit effect override.
    _playing_KeepAngry = {};
}

void SubBossBaseEntity::TurnOnLightBeam() {
    // The handle remembers just the latest beam, so turn the old one off before calling this
    // again, or nothing here can stop it.
    _playing_LightBeam = PlayAttached(_vfx_AngelLightBeamConstance, -10, -30, true);
}

void SubBossBaseEntity::TurnOffLightBeam() {
    if (_playing_LightBeam) _playing_LightBeam.StopEmitting();
    _playing_LightBeam = {};
}

void SubBossBaseEntity::PlayVFXAngelEnterBody() {
    // Played without looping, so the handle need not be kept.
    PlayAttached(_vfx_AngelEnterBody, 10, -10, false);
}

void SubBossBaseEntity::PlayDizzySfx() const {
    TVXAudio::PlayOneShot(_dizzy_sfx);
}

void SubBossBaseEntity::SweepTo(Vec3 position) {
    if (const Ref<RigidBody> rigid = GetRigidBody()) {
        rigid->MoveTo(position);
    } else {
        // Without a rigid body the position is set outright, and walls do not hold the body back.
        GetObject().SetPosition(position);
    }
}

void SubBossBaseEntity::StopMoving() {
    // Speed is kept in three places: the entity's physics, the velocity added per frame and the
    // rigid body. One left over would keep pushing the body during the scripted move.
    EntityPhysics.Velocity = {};
    addingVelocityPerFrame = {};
    if (const Ref<RigidBody> rigid = GetRigidBody()) rigid->SetVelocity({});
}

void SubBossBaseEntity::Duza_FireWaterRain() {
    // Where the ball is in its round picks the corners that the two fish are thrown at.
    if (_FishRainController) _FishRainController->FireFishRain_ZAD(_RageWheel_CurrentTime, Position());
}

void SubBossBaseEntity::Duza_RageWheel_StartLoop_sfx() {
    if (_sceneObject_agro_loop) _sceneObject_agro_loop->SetActive(true);
}

void SubBossBaseEntity::Duza_RageWheel_StopLoop_sfx() {
    if (_sceneObject_agro_loop) _sceneObject_agro_loop->SetActive(false);
}

} // namespace TVX
