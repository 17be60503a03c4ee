#include "playtest/gallery/BossPictures.h"

#include <functional>

#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/dezoda/DezodaEntity.h"
#include "game/bosses/dezoda/DezodaStates.h"
#include "game/bosses/durgan/DurganDebrisController.h"
#include "game/bosses/durgan/DurganEntity.h"
#include "game/bosses/durgan/DurganRock.h"
#include "game/bosses/durgan/DurganStates.h"
#include "game/bosses/seamstress/NeedleStichs.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/bosses/seamstress/SeamstressEntity.h"
#include "game/bosses/seamstress/SeamstressStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/hits/DamageInfo.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "playtest/BossFights.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr float kLongestWait = 20;
/// Long enough for a phase change's knock-down, get-up and roar.
constexpr float kPhaseChangeSeconds = 8;

Ref<UI_PortraitDialogSystem> Portraits() {
    const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance();
    return ticker ? ticker->PortraitDialogSystem() : nullptr;
}

/// Into the fight's room, with its conversation skipped and its VS screen over.
Ref<BossBaseEntity> EnterFight(Gallery& gallery, const Fight& fight) {
    Playtest& game = gallery.game;
    game.EnterScene(fight.scene);
    game.RunUntil(
        "the opening conversation", [] { return Portraits() && Portraits()->IsPlaying; }, kLongestWait);
    Portraits()->FullSkip();
    game.RunUntil(
        "the fight", [] { return !Portraits()->IsPlaying && Time::Scale() == 1; }, kLongestWait);
    return Scenes::Find<BossBaseEntity>();
}

/// The pictures are of the boss: the players are kept on their feet, and one of them is returned.
Ref<CombatEntity> RefillPlayers() {
    Ref<CombatEntity> any;
    for (const Ref<CombatEntity>& player : CombatEnitityMainManager::GetInstance(false)->GetListOfPlayers(true)) {
        player->SetStamina(player->StartingStamina);
        any = player;
    }
    return any;
}

/// Her charge as it runs, and her meteor in the air and as it lands.
void ShootDezodaAttacks(Gallery& gallery, BossBaseEntity& boss) {
    DezodaEntity& dezoda = dynamic_cast<DezodaEntity&>(boss);
    Playtest& game = gallery.game;
    const auto shootWhen = [&](const std::string& name, const std::function<bool()>& moment) {
        game.RunUntil(name, moment, kLongestWait);
        gallery.Shoot("boss-Dezoda-" + name);
    };
    const auto whenCalm = [&] {
        game.RunUntil(
            "her calm",
            [&] { return dezoda.Fsm->IsCurrentState<EnemyIdle>() || dezoda.Fsm->IsCurrentState<EnemyWalk>(); },
            kLongestWait);
    };
    whenCalm();
    dezoda.StartSholderTackle();
    shootWhen("charge", [&] { return dezoda.Fsm->IsCurrentState<Dezoda_ShoulderTackle_Running>(); });
    game.RunUntil(
        "the charge's end", [&] { return !dezoda.mbCurrentlyTackle; }, kLongestWait);
    whenCalm();
    RefillPlayers();
    dezoda.StartMeteor();
    shootWhen("meteor", [&] { return dezoda.Fsm->IsCurrentState<Dezoda_Meteor_ChaseInAir>(); });
    shootWhen("landing", [&] { return dezoda.Fsm->IsCurrentState<Dezoda_Meteor_Landing>(); });
    game.RunUntil(
        "the meteor's end", [&] { return !dezoda.mbMeteorAttack; }, kLongestWait);
}

/// His slam and the rain, a big rock coming down and lying, his lift, and in his last phase his inhale.
void ShootDurganAttacks(Gallery& gallery, BossBaseEntity& boss, size_t phase) {
    DurganEntity& durgan = dynamic_cast<DurganEntity&>(boss);
    Playtest& game = gallery.game;
    const auto shootWhen = [&](const std::string& name, const std::function<bool()>& moment) {
        game.RunUntil(name, moment, kLongestWait);
        gallery.Shoot("boss-Durgan-" + name);
    };
    const auto rock = [&](bool landed) {
        const auto& rocks = durgan.m_DebrisController->Rocks();
        return std::ranges::any_of(
            rocks, [&](const Ref<DurganRock>& one) { return one->IsOn() && one->HasLanded() == landed; });
    };
    if (phase == 2) {
        durgan.SetAttempt_BigBreath();
        shootWhen("inhale", [&] { return durgan.Fsm->IsCurrentState<Durgan_BigBreathLoop>(); });
        game.RunSeconds(1);
        gallery.Shoot("boss-Durgan-inhale-rain");
        game.RunUntil(
            "the inhale's end", [&] { return !durgan.bBigBreath_Operating; }, kLongestWait);
        return;
    }
    // The show's own slam is over by now; the next is struck in view of the players.
    game.RunUntil(
        "the rock cycle's end", [&] { return !durgan.IsDoingWorldBreaker(); }, kLongestWait * 2);
    if (const Ref<CombatEntity> player = RefillPlayers()) durgan.PlaceBody(player->Position() + Vec3{3, 0, 0});
    durgan.SetAttempt_Worldbreaker();
    shootWhen("slam", [&] { return durgan.Fsm->IsCurrentState<Durgan_WorldBreaker>() && durgan.IsRainRunning(); });
    shootWhen("falling", [&] { return rock(false); });
    shootWhen("landed", [&] { return rock(true); });
    RefillPlayers();
    shootWhen("carry", [&] { return durgan.IsCarryingPickupObject(); });
    game.RunUntil(
        "the rock cycle's end", [&] { return !durgan.IsDoingWorldBreaker(); }, kLongestWait * 2);
}

/// Her bullets, her stitches as they warn and as they burn, her shield and needle, her pincushions, her stun and her
/// cyclone. Her own routines are stopped, so that each picture shows one attack.
void ShootSeamstressAttacks(Gallery& gallery, BossBaseEntity& boss) {
    SeamstressEnitity& seamstress = dynamic_cast<SeamstressEnitity&>(boss);
    SeamstressController& fight = *seamstress.seamstressController;
    Playtest& game = gallery.game;
    const auto shootWhen = [&](const std::string& name, const std::function<bool()>& moment) {
        game.RunUntil(name, moment, kLongestWait);
        gallery.Shoot("boss-Seamstress-" + name);
    };
    game.RunUntil(
        "her first flight", [&] { return !seamstress._StartOfFight_CanNotBeHit && !fight.m_AI_FlytoTop; },
        kLongestWait);
    fight.StopAI();
    fight.HitStart_StopCorutine();
    fight.m_CurrentAttackPhase.Stop();
    fight.AI_FireAttackPattern(3, 0);
    game.RunSeconds(1.5f);
    gallery.Shoot("boss-Seamstress-flower");
    game.RunUntil(
        "the pattern's end", [&] { return !fight.m_AI_FireBulletHellPattern; }, kLongestWait);
    RefillPlayers();
    fight.AI_FireNeedleStich();
    const NeedleStichsController& stitches = *fight.m_needleStichsController;
    const auto stitchIn = [&](int index, NeedleStichBullet::State state) {
        return
            [&stitches, index, state] { return stitches.GetAllNeedleStichBullet().at(index)->CurrentState() == state; };
    };
    game.RunUntil("a stitch's warning", stitchIn(2, NeedleStichBullet::State::WarningBeforeShooting), kLongestWait);
    game.RunSeconds(0.5f);
    gallery.Shoot("boss-Seamstress-stitch-warning");
    shootWhen("stitches-burning", stitchIn(4, NeedleStichBullet::State::CurrentlyOnFire));
    game.RunUntil(
        "the stitches' end", [&] { return !fight.m_AI_NeedleStichs; }, kLongestWait);
    RefillPlayers();
    fight.m_FloatingChasingObjectManager_CreateFour->SpawnOnAllPosition();
    fight.AI_FireReflector();
    game.RunSeconds(1);
    gallery.Shoot("boss-Seamstress-shield");
    shootWhen("needle", [&] { return seamstress.CurrentAnimName == "needlehunter" && seamstress.IsAnimFinished(); });
    game.RunUntil(
        "the needle's end", [&] { return !fight.m_AI_FireReflector; }, kLongestWait);
    RefillPlayers();
    fight.HitStart();
    fight.HitByBulletReflect_OnCall();
    shootWhen("stunned", [&] { return seamstress.Fsm->IsCurrentState<SeamstressStandingDazed>(); });
    shootWhen("cyclone", [&] {
        return seamstress.CurrentAnimName == "needlecyclone" && seamstress.GetPercentIntoTheAnimation() > 0.5f;
    });
    game.RunUntil(
        "the flight back", [&] { return !fight._InDamageGroundPhase; }, kLongestWait);
    fight.StartAI();
}

void ShootFight(Gallery& gallery, const Fight& fight) {
    Playtest& game = gallery.game;
    const Ref<BossBaseEntity> boss = EnterFight(gallery, fight);
    const std::string prefix = fmt::format("boss-{}-", fight.name);
    gallery.Shoot(prefix + "phase0");
    for (size_t phase = 1; phase <= boss->healthByValue().size(); ++phase) {
        RefillPlayers();
        boss->SetStamina(boss->healthByValue()[phase - 1]);
        boss->CheckForHealthChange();
        game.RunSeconds(kPhaseChangeSeconds);
        gallery.Shoot(fmt::format("{}phase{}", prefix, phase));
        if (phase == 1 && fight.name == "Dezoda") ShootDezodaAttacks(gallery, *boss);
        if (fight.name == "Durgan") ShootDurganAttacks(gallery, *boss, phase);
        if (phase == 1 && fight.name == "Seamstress") ShootSeamstressAttacks(gallery, *boss);
    }
    const Ref<CombatEntity> player = RefillPlayers();
    boss->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(player), boss->Stamina() + 1, 0.0f));
    game.RunUntil(
        "the knock-out", [] { return Time::Scale() < 1; }, kLongestWait);
    gallery.Shoot(prefix + "knockout");
    game.RunUntil(
        "the closing conversation", [] { return Portraits()->IsPlaying; }, kLongestWait);
    game.RunSeconds(1);
    gallery.Shoot(prefix + "closing");
    Portraits()->FullSkip();
    game.RunUntil(
        "the way out", [&] { return Scenes::ActiveName() != fight.scene; }, kLongestWait);
    game.EnterScene(fight.scene);
    game.RunSeconds(1);
    gallery.Shoot(prefix + "after");
}

} // namespace

void ShootBosses(Gallery& gallery) {
    GlobalSettings::instance()->SetSinglePlayer(false);
    for (const Fight& fight : kFights) ShootFight(gallery, fight);
    GlobalSettings::instance()->SetSinglePlayer(true);
    gallery.game.EnterScene("MainMenu");
}

} // namespace playtest
