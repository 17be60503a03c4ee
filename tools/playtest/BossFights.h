/*
 * Keeps the table of boss fights that a playtest can be asked for, and the lookup into it by name.
 * A run finds its fight here, enters the fight's scene, and at the end compares the listed states
 * with those it saw, to report the ones that never came up. The table is constant and lives as
 * long as the program, so runs hold plain pointers into it.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace playtest {

/// A boss fight as the playtests know it: its room, and the boss's own body states, which its runs should enter.
struct Fight {
    // What FindFight compares, letter for letter, and what the run's report and failure messages
    // call the boss. It has to be unique in the table.
    std::string_view name;
    // Has to match the name that the engine gives the active scene: RunBoss enters the fight by
    // it, and after the defeat takes any other active scene as the sign that the players have
    // left.
    std::string_view scene;
    // Written without a namespace, because BossWatch cuts everything up to the last dot from a
    // body's state before it records it; the boss's own FightStateName is recorded unchanged. The
    // comparison is exact, so a misspelt name does not fail the run but is listed as never entered
    // each time.
    std::vector<std::string_view> states;
};

// The array's length follows from its entries, so a new fight needs no count changed; each entry
// must spell out Fight for that to work. It is const and not constexpr because the vectors of
// states allocate memory that lasts into run time. The views point at string literals, which never
// go away.
inline const std::array kFights{
    Fight{"Dezoda",
          "World_1_BossDezoda",
          {"Dezoda_ShoulderTackle_TauntAtStart",
           "Dezoda_ShoulderTackle_Start",
           "Dezoda_ShoulderTackle_Running",
           "Dezoda_ShoulderTackle_Turning",
           "Dezoda_ShoulderTackle_CollideWithPillar",
           "Dezoda_ShoulderTackle_CollideWithPillarBounce",
           "Dezoda_ShoulderTackle_CollideWithPillarLie",
           "Dezoda_ShoulderTackle_Getup",
           "Dezoda_ShoulderTackle_GetHit",
           "Dezoda_Meteor_JumpUpStart",
           "Dezoda_Meteor_JumpUpLoop",
           "Dezoda_Meteor_ChaseInAir",
           "Dezoda_Meteor_Falling",
           "Dezoda_Meteor_Landing",
           "Dezoda_Meteor_Landing_Hit",
           "Dezoda_Meteor_Landing_Missed",
           "Dezoda_Meteor_Landing_Missed_Loop",
           "Dezoda_Meteor_Landing_Missed_End",
           "Dezoda_Roar_TurnRed",
           "Dezoda_Roar_TurnRed_End",
           "Dezoda_Taunt",
           "Dezoda_GetupRoar",
           "Dezoda_SpecialLieDown",
           "Dezoda_SpecialGroundHit"}},
    Fight{"DODED",
          "World_5_BossDODED",
          {"Crowd",      "Song",       "Leap",  "Plunge",     "Slam",        "Stuck",        "Ready",
           "Dash",       "Sweep",      "Throw", "Chase",      "CatchWait",   "Catch",        "Riff",
           "PortalLeap", "PortalRing", "Bow",   "Winded",     "BackOnStage", "StageLanding", "FinalBow",
           "Flinch",     "Stagger",    "Reel",  "FlinchBare", "StaggerBare", "ReelBare"}},
    // The twins' states are those of their bodies and of the angel.
    Fight{"DeravaDizUdav",
          "World_2_BossTwins",
          {"ZAD_DoubleTornado_JumpToLocation",
           "Zudove_DoubleTornado_Join",
           "Zudove_DoubleTornado_Attacking",
           "ZAD_DoubleTornado_TwirlEnd",
           "ZAD_DoubleTornado_TwirlLanding",
           "ZAD_RageWheel_JumpToLocation",
           "Duza_RageWheel_Join_Air",
           "Duza_RageWheel_BallRolling",
           "ZAD_OtherDefeatState",
           "ZAD_OtherDefeatState_Loop",
           "ZAD_GetupAfterOtherDefeat",
           "ZADAngel_Spawn",
           "ZADAngel_GoToLocation",
           "ZADAngel_WaitAtLocation",
           "ZADAngel_GetHit",
           "ZADAngel_GetHit_Fly",
           "ZADAngel_GoBackIntoBody",
           "ZADAngel_FireLaserEyes",
           "ZADAngel_FireLaserMouth_GoToLocation",
           "ZADAngel_FireLaserMouth"}},
    Fight{"Durgan",
          "World_3_BossDurgan",
          {"Durgan_WorldBreaker", "Durgan_BigBreathStart", "Durgan_BigBreathLoop", "Durgan_BigBreathEnd",
           "Durgan_TauntAfterAttack", "Durgan_PhaseChange", "Durgan_PhaseChangeWait", "Durgan_PhaseChangeEnd",
           "Durgan_PickupRock", "Durgan_RockIdle", "Durgan_RockThrow", "Durgan_SuperJumpToRock"}},
    Fight{"Veduzo",
          "World_6_BossVeduzo",
          {"VeduzoTeleportOut",
           "VeduzoTeleportIn",
           "VeduzoChangeFormQuick_PreviousForm",
           "VeduzoChangeFormQuick_BackToCurrentForm",
           "Veduzo_FishRain_JumpingUp",
           "Veduzo_FishRain_DoingAttack",
           "Veduzo_FishStream",
           "Veduzo_DragonInferno",
           "Veduzo_DragonFireWall",
           "Veduzo_RabbitMarage_TeleportOut",
           "Veduzo_RabbitMarageTeleportIn",
           "Veduzo_RabbitMarageWaiting",
           "Veduzo_RabbitMarageAttackStart",
           "Veduzo_RabbitMarageAttackLoop",
           "Veduzo_RabbitMarageAttackEnd",
           "VeduzoPhaseChange",
           "VeduzoJumpToTopOfDoor",
           "VeduzoLandOnTopOfDoor",
           "VeduzoTauntOnTopOfDoor",
           "VeduzoJumpFromDoorToPlayer",
           "VeduzoChangeFormLong",
           "EnemyWallJumpMove"}},
    Fight{"Seamstress",
          "World_4_BossSeamstress",
          {"SeamstressIdle", "SeamstressGetHit", "SeamstressGetHit_InAir", "SeamstressGetHit_Air_DuringBulletHell",
           "SeamstressBlownback", "SeamstressKnockdown", "SeamstressLie", "SeamstressGetup", "SeamstressDefeat_start",
           "SeamstressDefeat_loop", "SeamstressStandingDazed", "SeamstressFall", "SeamstressAttack",
           "SeamstressBoss_DefeatStart", "SeamstressBoss_DefeatLoop", "SeamstressGetHit_HitInAirToFall",
           "SeamstressGetHit_HitInAirToFall_Falling", "SeamstressGetHit_HitInAirToFall_Landing",
           "SeamstressGetHit_HitInAirToFall_Getup"}},
};

// Returns a pointer into kFights, which the caller must not delete, or null for an unknown name,
// which the caller has to check. "Durgan" gives the fourth entry, while "durgan" gives null, since
// case counts.
inline const Fight* FindFight(std::string_view name) {
    for (const Fight& fight : kFights) {
        // The first match wins, so a later entry with the same name could never be reached.
        if (fight.name == name) return &fight;
    }
    return nullptr;
}

} // namespace playtest
