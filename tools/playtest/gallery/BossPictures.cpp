#include "playtest/gallery/BossPictures.h"

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/dezoda/DezodaEntity.h"
#include "game/bosses/dezoda/DezodaStates.h"
#include "game/bosses/doded/DODED_Controller.h"
#include "game/bosses/doded/DODED_Entity.h"
#include "game/bosses/doded/DODED_States.h"
#include "game/bosses/durgan/DurganDebrisController.h"
#include "game/bosses/durgan/DurganEntity.h"
#include "game/bosses/durgan/DurganRock.h"
#include "game/bosses/durgan/DurganStates.h"
#include "game/bosses/roveru/RoveruEntity.h"
#include "game/bosses/roveru/RoveruForceField.h"
#include "game/bosses/roveru/RoveruMatterCrusher.h"
#include "game/bosses/roveru/RoveruStates.h"
#include "game/bosses/roveru/RoveruStorm.h"
#include "game/bosses/roveru/RoveruWormChi.h"
#include "game/bosses/seamstress/NeedleStichs.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/bosses/seamstress/SeamstressEntity.h"
#include "game/bosses/seamstress/SeamstressStates.h"
#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/bosses/veduzo/VeduzoStates.h"
#include "game/bosses/zudove/DeravaDizUdavAngel.h"
#include "game/bosses/zudove/DeravaDizUdavAngelStates.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/bosses/zudove/ZudoveStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/hits/DamageInfo.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/hazards/FloatingChasingEntity.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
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
    // A swing that her brain has just asked for would outrank the attack, which then gives itself up: her brain is
    // switched off first, and the attack switches it on again when it ends.
    const auto startWhenCalm = [&](const std::function<void()>& start) {
        whenCalm();
        dezoda.AIBrain_SetEnable(false);
        game.RunFrames(2);
        whenCalm();
        RefillPlayers();
        start();
    };
    startWhenCalm([&] { dezoda.StartSholderTackle(); });
    shootWhen("charge", [&] { return dezoda.Fsm->IsCurrentState<Dezoda_ShoulderTackle_Running>(); });
    game.RunUntil(
        "the charge's end", [&] { return !dezoda.mbCurrentlyTackle; }, kLongestWait);
    startWhenCalm([&] { dezoda.StartMeteor(); });
    shootWhen("meteor", [&] { return dezoda.Fsm->IsCurrentState<Dezoda_Meteor_ChaseInAir>(); });
    shootWhen("landing", [&] { return dezoda.Fsm->IsCurrentState<Dezoda_Meteor_Landing>(); });
    game.RunUntil(
        "the meteor's end", [&] { return !dezoda.mbMeteorAttack; }, kLongestWait);
}

/// Her ring as it spins, her walls as they close and her worm as it crawls, each started as her brain would.
void ShootRoveruAttacks(Gallery& gallery, BossBaseEntity& boss) {
    RoveruEntity& roveru = dynamic_cast<RoveruEntity&>(boss);
    Playtest& game = gallery.game;
    const auto perform = [&](const std::string& move, const std::string& name, const std::function<bool()>& moment) {
        game.RunUntil(
            "her calm",
            [&] { return roveru.Fsm->IsCurrentState<EnemyIdle>() || roveru.Fsm->IsCurrentState<EnemyWalk>(); },
            kLongestWait);
        RefillPlayers();
        // Her brain would choose for itself in the meantime.
        roveru.AIBrain_SetEnable(false);
        roveru._roveruForceFieldObjectCircle->ForceStop();
        roveru.SetCurrentMove(roveru.CharacterDescription->FindMove(move));
        roveru.ChangeToAttackState();
        game.RunUntil(name, moment, kLongestWait);
        gallery.Shoot("boss-Roveru-" + name);
        roveru.AIBrain_SetEnable(true);
    };
    perform("RoveruStrikeLast", "teleport", [&] {
        return roveru.Fsm->IsCurrentState<RoveruTeleportIn_Normal>() ||
               roveru.Fsm->IsCurrentState<RoveruTeleportIn_To_TK_Attack_Phase3>();
    });
    perform("RoveruDrop", "drop", [&] {
        return roveru.Fsm->IsCurrentState<RoveruSuperHeroLandingAttack_Falling>() && roveru.Position().y < 6;
    });
    perform("RoveruRing", "ring", [&] {
        return roveru._roveruForceFieldObjectCircle->CurrentState() == RoveruForceFieldObjectCircle::State::Spinning;
    });
    perform("RoveruCrusher", "walls", [&] {
        return roveru._roveruMatterCrusherController->CrusherState() ==
               RoveruMatterCrusherController::eCrusherState::Slam;
    });
    // The worm crawls across the roof towards players who keep their distance.
    roveru.PlaceBody({-4, RoveruEntity::kStandingHeight, -3});
    for (const Ref<CombatEntity>& player : CombatEnitityMainManager::GetInstance(false)->GetListOfPlayers(true))
        player->GetObject().SetPosition({5, RoveruEntity::kStandingHeight, -2});
    perform("RoveruWorm", "worm", [&] { return roveru._roveruWormChiController->Mines().size() >= 6; });
    // A bolt of her storm at the point nearest the players: first the crackle where it will fall, then the strike.
    RoveruStormController& storm = *roveru._roveruStormController;
    const std::vector<Ref<SceneObject>> points = storm._lightningSpawnPoints;
    const Vec3 players{5, RoveruEntity::kStandingHeight, -2};
    storm._lightningSpawnPoints = {*std::ranges::min_element(
        points, {}, [&](const Ref<SceneObject>& point) { return glm::length(point->Position() - players); })};
    storm.PlayLightning(1);
    game.RunSeconds(0.4f);
    gallery.Shoot("boss-Roveru-storm-mark");
    game.RunSeconds(0.4f);
    gallery.Shoot("boss-Roveru-storm-bolt");
    storm._lightningSpawnPoints = points;
}

/// The step of DODED's show, which the pictures wait for by skipping the steps before it.
void SkipToStep(Playtest& game, DODED_Controller& show, const std::string& name) {
    game.RunUntil(
        name,
        [&] {
            if (show.CurrentState() && show.CurrentState()->StateName == name) return true;
            show.NEXTSTATE();
            return false;
        },
        kLongestWait);
}

/// A song with its notes on the strings, the axe in flight, a riff's notes and the portal's ring.
void ShootDODEDAttacks(Gallery& gallery, BossBaseEntity& boss) {
    DODED_Controller& show = *dynamic_cast<DODED_Entity&>(boss).Controller();
    Playtest& game = gallery.game;
    const auto shootAfter = [&](const std::string& step, float seconds, const std::string& name) {
        RefillPlayers();
        SkipToStep(game, show, step);
        game.RunSeconds(seconds);
        gallery.Shoot("boss-DODED-" + name);
    };
    shootAfter("Song", 5, "song");
    shootAfter("Chase", 0.3f, "axe");
    shootAfter("Riff", 0.9f, "riff");
    shootAfter("PortalRing", 0.6f, "portal");
}

/// DODED can only be hurt in some steps of the show.
void OpenToTheLastBlow(Playtest& game, BossBaseEntity& boss) {
    const auto doded = Ref<BossBaseEntity>(&boss).As<DODED_Entity>();
    if (!doded) return;
    game.RunUntil(
        "an opening",
        [&] {
            if (doded->CanBeDamaged && !doded->m_ChangingPhase) return true;
            doded->Controller()->NEXTSTATE();
            return false;
        },
        kLongestWait);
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
        // Whoever is dragged up to him is caught and held.
        if (const Ref<CombatEntity> player = RefillPlayers())
            player->GetObject().SetPosition(durgan.Position() +
                                            Vec3{0.8f * static_cast<float>(durgan.Facing.FacingSign()), 0, 0});
        shootWhen("hold", [&] { return durgan.Fsm->IsCurrentState<EnemyMasterIdle>(); });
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

/// Her phase change on the door, and in each form the tricks of that form.
void ShootVeduzoPhase(Gallery& gallery, BossBaseEntity& boss, size_t phase) {
    Playtest& game = gallery.game;
    VeduzoEntity& veduzo = dynamic_cast<VeduzoEntity&>(boss);
    const std::string prefix = "boss-Veduzo-";
    // Her guards fight on while she waits on the door; the players are kept on their feet through it.
    if (phase == 1) {
        game.RunUntil(
            "the summon",
            [&] {
                RefillPlayers();
                return veduzo.IsSummoning();
            },
            kLongestWait);
        game.RunSeconds(2);
        gallery.Shoot(prefix + "door");
    }
    // Without guards to wait for, her change may be over by now.
    const auto changed = [&] { return veduzo.CurrentForm() == veduzo.mPhaseChangeSettings_Current.mForm; };
    game.RunUntil(
        "her new form",
        [&] {
            RefillPlayers();
            return veduzo.Fsm->IsCurrentState<VeduzoChangeFormLong>() || changed();
        },
        kLongestWait);
    if (veduzo.Fsm->IsCurrentState<VeduzoChangeFormLong>()) {
        game.RunSeconds(0.3f);
        gallery.Shoot(fmt::format("{}change{}", prefix, phase));
    }
    game.RunUntil(
        "her return to the fight", [&] { return veduzo.Fsm->IsCurrentState<EnemyIdle>(); }, kLongestWait);
    const auto shootTrick = [&]<class State>(std::string_view name, float after) {
        RefillPlayers();
        veduzo.ChangeState<State>(99999);
        game.RunSeconds(after);
        gallery.Shoot(prefix + std::string(name));
        game.RunUntil(
            "the trick's end", [&] { return veduzo.Fsm->IsCurrentState<EnemyIdle>(); }, kLongestWait);
    };
    switch (phase) {
        case 1: shootTrick.template operator()<Veduzo_RabbitMarage_TeleportOut>("mirage", 1.5f); break;
        case 2:
            shootTrick.template operator()<Veduzo_FishRain_JumpingUp>("fishrain", 1);
            shootTrick.template operator()<Veduzo_FishStream>("stream", 2.4f);
            break;
        case 3:
            shootTrick.template operator()<Veduzo_DragonInferno>("inferno", 2.4f);
            shootTrick.template operator()<Veduzo_DragonFireWall>("firewall", 0.9f);
            break;
        default: break;
    }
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
    // A pincushion swelling beside a player, just before it bursts.
    fight.m_FloatingChasingObjectManager->SpawnOnAllPosition();
    game.RunFrames(2);
    const Ref<FloatingChasingEntity> cushion = Scenes::Find<FloatingChasingEntity>();
    const Ref<CombatEntity> player = CombatEnitityMainManager::GetInstance(false)->GetListOfPlayers(true).front();
    cushion->GetObject().SetPosition(player->Position() + Vec3(0.5f, 1, 0));
    shootWhen("pincushion-swelling", [&] {
        return cushion->CurrentAnimName == "PincushionExplode" && cushion->GetPercentIntoTheAnimation() > 0.35f;
    });
    FloatingChasingObjectManager::DestroyAllProjectiles();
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
    game.RunUntil(
        "her stun", [&] { return seamstress.Fsm->IsCurrentState<SeamstressStandingDazed>(); }, kLongestWait);
    // The players come up to strike her while she is down, so that the camera has her in view, and her cyclone
    // catches them.
    for (const Ref<CombatEntity>& striker : CombatEnitityMainManager::GetInstance(false)->GetListOfPlayers(true)) {
        const Vec3 at = seamstress.Position();
        striker->GetObject().SetPosition({at.x - 2.5f, 0, at.z});
    }
    game.RunSeconds(1);
    gallery.Shoot("boss-Seamstress-stunned");
    shootWhen("cyclone", [&] {
        return seamstress.CurrentAnimName == "needlecyclone" && seamstress.GetPercentIntoTheAnimation() > 0.5f;
    });
    game.RunUntil(
        "the flight back", [&] { return !fight._InDamageGroundPhase; }, kLongestWait);
    fight.StartAI();
}

/// Each threshold in turn, each phase's own attacks, and the last blow.
void ShootPhasesAndKnockout(Gallery& gallery, const Fight& fight, BossBaseEntity& boss) {
    Playtest& game = gallery.game;
    const std::string prefix = fmt::format("boss-{}-", fight.name);
    for (size_t phase = 1; phase <= boss.healthByValue().size(); ++phase) {
        RefillPlayers();
        boss.SetStamina(boss.healthByValue()[phase - 1]);
        boss.CheckForHealthChange();
        game.RunSeconds(kPhaseChangeSeconds);
        gallery.Shoot(fmt::format("{}phase{}", prefix, phase));
        if (phase == 1 && fight.name == "Dezoda") ShootDezodaAttacks(gallery, boss);
        if (phase == 2 && fight.name == "Roveru") ShootRoveruAttacks(gallery, boss);
        if (phase == 1 && fight.name == "DODED") ShootDODEDAttacks(gallery, boss);
        if (fight.name == "Durgan") ShootDurganAttacks(gallery, boss, phase);
        if (fight.name == "Veduzo") ShootVeduzoPhase(gallery, boss, phase);
        if (phase == 1 && fight.name == "Seamstress") ShootSeamstressAttacks(gallery, boss);
    }
    OpenToTheLastBlow(game, boss);
    const Ref<CombatEntity> player = RefillPlayers();
    // Armour would soak up the finishing blow.
    boss.ArmorHitPoint_Overall = 0;
    boss.ArmorHitPoint_DuringAnimation = 0;
    boss.DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(player), boss.Stamina() + 1, 0.0f));
    game.RunUntil(
        "the knock-out", [] { return Time::Scale() < 1; }, kLongestWait);
    gallery.Shoot(prefix + "knockout");
}

/// The twins take their blows through their bodies: the tornado, the rage wheel, the fallen twin's angel and its
/// lasers, and the blow on the angel that ends it.
void ShootTwins(Gallery& gallery, const Fight& fight, BossBaseEntity& boss) {
    auto& twins = dynamic_cast<DeravaDizUdavBossEntity&>(boss);
    Playtest& game = gallery.game;
    const std::string prefix = fmt::format("boss-{}-", fight.name);
    const Ref<SubBossBaseEntity> zudove = twins.Body(DeravaDizUdavBossEntity::Twin::Zudove);
    const Ref<SubBossBaseEntity> duza = twins.Body(DeravaDizUdavBossEntity::Twin::Duza);
    const Ref<DeravaDizUdavAngel> angel = twins.Angel();
    const auto shootWhen = [&](const std::string& name, const std::function<bool()>& moment) {
        game.RunUntil(name, moment, kLongestWait);
        gallery.Shoot(prefix + name);
    };
    const auto strikeTo = [&](SubBossBaseEntity& body, int pool) {
        RefillPlayers();
        twins.DoDamage(std::make_shared<DamageInfo>(Ref<IAttacking>(RefillPlayers()), twins.Stamina() - pool, 0.0f),
                       body);
    };
    strikeTo(*zudove, twins.healthByValue().at(0));
    shootWhen("tornado-windup", [&] { return zudove->Fsm->IsCurrentState<Zudove_DoubleTornado_Attacking>(); });
    shootWhen("tornado", [&] { return zudove->GetAnimator()->StateName(0) == "ZudoveDoubleTornadoSpin"; });
    game.RunUntil(
        "the tornado's end", [&] { return zudove->Fsm->IsCurrentState<EnemyGroggy>(); }, kLongestWait);
    gallery.Shoot(prefix + "phase1");
    strikeTo(*duza, twins.healthByValue().at(1));
    game.RunUntil(
        "the rage wheel", [&] { return duza->Fsm->IsCurrentState<Duza_RageWheel_BallRolling>(); }, kLongestWait);
    // Once the camera has come back down from the leap to the players.
    game.RunSeconds(1.5f);
    gallery.Shoot(prefix + "ragewheel");
    game.RunUntil(
        "the wheel's end", [&] { return !duza->Fsm->IsCurrentState<Duza_RageWheel_BallRolling>(); }, 60);
    game.RunSeconds(2);
    gallery.Shoot(prefix + "phase2");
    strikeTo(*zudove, twins.healthByValue().at(2));
    shootWhen("fall", [&] { return twins.IsOnPhase4(); });
    shootWhen("angel", [&] {
        return angel->GetObject().ActiveInHierarchy() && angel->Fsm->IsCurrentState<ZADAngel_WaitAtLocation>();
    });
    RefillPlayers();
    angel->DoLaserEyes();
    shootWhen("eyelaser", [&] { return angel->Fsm->IsCurrentState<ZADAngel_FireLaserEyes>(); });
    game.RunSeconds(0.6f);
    gallery.Shoot(prefix + "eyelaser-fired");
    angel->DoLaserMouth(false);
    game.RunUntil(
        "the mouth laser", [&] { return angel->Fsm->IsCurrentState<ZADAngel_FireLaserMouth>(); }, kLongestWait);
    game.RunSeconds(0.7f);
    gallery.Shoot(prefix + "mouthlaser");
    game.RunUntil(
        "the angel's hover", [&] { return angel->Fsm->IsCurrentState<ZADAngel_WaitAtLocation>(); }, kLongestWait);
    angel->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(RefillPlayers()), twins.Stamina() + 1, 0.0f));
    shootWhen("knockout", [] { return Time::Scale() < 1; });
    shootWhen("home", [&] { return angel->Fsm->IsCurrentState<ZADAngel_GoBackIntoBody>(); });
}

void ShootFight(Gallery& gallery, const Fight& fight) {
    Playtest& game = gallery.game;
    const Ref<BossBaseEntity> boss = EnterFight(gallery, fight);
    const std::string prefix = fmt::format("boss-{}-", fight.name);
    gallery.Shoot(prefix + "phase0");
    if (fight.name == "DeravaDizUdav") {
        ShootTwins(gallery, fight, *boss);
    } else {
        ShootPhasesAndKnockout(gallery, fight, *boss);
    }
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
    // A guard may floor a player between refills; the revive card that follows would stop time for good.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/tutorials/TutorialRevive"));
    for (const Fight& fight : kFights) ShootFight(gallery, fight);
    GlobalSettings::instance()->SetSinglePlayer(true);
    gallery.game.EnterScene("MainMenu");
}

} // namespace playtest
