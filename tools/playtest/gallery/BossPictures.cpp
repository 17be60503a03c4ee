#include "playtest/gallery/BossPictures.h"

#include <functional>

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
#include "game/bosses/roveru/RoveruWormChi.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/hits/DamageInfo.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/core/settings/GlobalSettings.h"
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
        if (phase == 2 && fight.name == "Roveru") ShootRoveruAttacks(gallery, *boss);
        if (phase == 1 && fight.name == "DODED") ShootDODEDAttacks(gallery, *boss);
        if (fight.name == "Durgan") ShootDurganAttacks(gallery, *boss, phase);
    }
    OpenToTheLastBlow(game, *boss);
    const Ref<CombatEntity> player = RefillPlayers();
    boss->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(player), boss->Stamina() + 1, 0.0f));
    game.RunUntil(
        "the knock-out", [] { return Time::Scale() == 0; }, kLongestWait);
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
