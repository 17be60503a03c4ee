/*
 * Carries out an enemy's defeat and hands out what it leaves behind. DeathEvent marks the enemy
 * dead, remembers the player who killed it, and tells the arena, dialog, achievements and saved
 * count. A fall into a pit runs the same event without a killer and with its sounds and effects
 * emptied, then removes the object. Coins are paid out by value, while the drop table depends on
 * the killer that DeathEvent stored, so it yields nothing before that has run.
 */
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/inventory/MoneyObjectPool.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/world/DropTable.h"
#include "game/world/InteractEntity_DropBehavior.h"
#include "game/world/InteractEntity_DropV2.h"

namespace TVX {
namespace {

constexpr int kDyingLines = 50;
constexpr float kRemovalDelay = 0.2f;

/// One of its variant's dying lines, unless it fell to its death; a kind with no variant is an error, bar zombies.
void SayDyingLine(const EnemyEnitity& enemy) {
    const Ref<RecruitAndAssistManager> recruits = RecruitAndAssistManager::Instance();
    if (!recruits) return;
    const CharacterVariationTypes variation = enemy.Variations.GetVariationSelected();
    const RecruitAndAssistManager::VariantInfo* variant = recruits->GetVariant(enemy.ClassType, variation);
    // A variant that fell into a pit stays silent and logs nothing; the error below is for a
    // missing variant alone.
    if (variant && !enemy._fallenInPit) {
        if (const Ref<UI_DialogSystem> dialog = UI_DialogSystem::instance()) {
            dialog->AddDialogMessage(variant->VariationName, DialogTypes::Dies, Random.Range(0, kDyingLines));
        }
    } else if (!variant && !enemy.ClassName.starts_with("Z")) {
        Log::Error("Variant \"{1}\" for \"{0}\" not found. Check RecruitAndAssistManager.", EnumName(enemy.ClassType),
                   EnumName(variation));
    }
}

/// The finishers that count: with a fish in hand, or swinging another enemy.
void RecordFinisher(const Player& killer) {
    if (!killer.IsCarryingPickupObject()) return;
    const Ref<TVX::PickupObject> carried = killer.PickupObject();
    const auto weapon = carried.As<Weapon>();
    // A carried object that is not a Weapon has no data, so the fish test fails while the body
    // test further down still runs.
    const Ref<Data_WeaponItem> data = weapon ? weapon->GetWeaponData() : nullptr;
    const Ref<AchievementTracker> achievements = AchievementTracker::Instance();
    if (!achievements) return;
    if (data && data->enumWeapon == enumWeapon::Fish) {
        achievements->SetAchievementPercentComplete(AchievementList::FishFinisher, 1);
    }
    if (carried.As<Weapon_EnemyBody>()) {
        achievements->SetAchievementPercentComplete(AchievementList::BodySwingFinisher, 1);
    }
}

} // namespace

void EnemyEnitity::DescribeDefeat(Type<EnemyEnitity>& type) {
    // The registered names are separate strings: renaming a member in code does not change the
    // name it is registered under.
    type.Field("_PlayBlinkingDefeat", &EnemyEnitity::_PlayBlinkingDefeat)
        .Field("_DefeatedBlinkRate", &EnemyEnitity::_DefeatedBlinkRate)
        .Field("_DeafeatedBlinkCount", &EnemyEnitity::_DeafeatedBlinkCount)
        .Field("_ValueOfCoinsDropped", &EnemyEnitity::_ValueOfCoinsDropped)
        .Field("_DeathDropTable", &EnemyEnitity::_DeathDropTable)
        .Field("_Collider_Defense", &EnemyEnitity::_Collider_Defense)
        .Field("mColorAfterDoorSpawn", &EnemyEnitity::mColorAfterDoorSpawn)
        .Field("mFadeSpeedDoorSpawn", &EnemyEnitity::mFadeSpeedDoorSpawn)
        .Field("_ProjectileControllerArray", &EnemyEnitity::_ProjectileControllerArray)
        .Method("_ANIMATION_ResetHitThisMove", &EnemyEnitity::_ANIMATION_ResetHitThisMove)
        .Method("_ANIMATION_FireProjectile", &EnemyEnitity::_ANIMATION_FireProjectile)
        .Method("_ANIMATION_FireProjectile_0", &EnemyEnitity::_ANIMATION_FireProjectile_0)
        .Method("_ANIMATION_FireProjectile_ALL", &EnemyEnitity::_ANIMATION_FireProjectile_ALL)
        .Method("Fire_onBeggingOrDeath", &EnemyEnitity::Fire_onBeggingOrDeath);
}

// Death

void EnemyEnitity::DeathEvent(const SharedDamageInfo& info) {
    // Set ahead of the base call, so whatever that call runs already sees the enemy as dead.
    IsDead = true;
    CombatEntity::DeathEvent(info);
    mCannotGetHit = true;
    // With no info, as in a pit fall, there is no killer, and so no finisher is recorded and the
    // drop table gives nothing.
    _PlayerKiller = info ? info->Attacker.As<Player>() : nullptr;
    SetCollider_Defense(false);
    if (info) VictimReaction.DoReaction_Defeated(info);

    // The arena hears only of real opponents; a dying assist is not reported to it.
    if (const Ref<ScreenLock> arena = ScreenLock::Instance(); arena && !IsRecruitAssistEntity()) {
        arena->ReportEnemyDeath(*this);
    }
    if (!IsBoss()) SayDyingLine(*this);
    if (_PlayerKiller) RecordFinisher(*_PlayerKiller);
    if (PersistentData::HasInstance()) ++PersistentData::Instance()->BaddiesBeaten;
}

void EnemyEnitity::FallIntoPit(float /*fDelayBeforeRespawning*/, int /*nDamage*/) {
    // A beaten enemy's death ran at the killing hit: only a living one dies silently here, so none counts twice.
    if (!IsRecruitAssistEntity() && !HasDeathRun()) {
        // The sounds and the effect have to be emptied, and _fallenInPit set, before DeathEvent
        // runs, because SayDyingLine reads that flag during the event.
        GetHitOnDeath.clear();
        DeathVfx = nullptr;
        VOSfx_Death.clear();
        _fallenInPit = true;
        DeathEvent(nullptr);
    }
    // An assist, or an enemy whose death has already run, comes straight here. Neither argument is
    // used, so the fall always ends in removal.
    DeleteThisPlayer(false);
}

void EnemyEnitity::DeleteThisPlayer(bool /*bDropCoins*/) {
    // The object is inactive at once but is destroyed only after kRemovalDelay.
    GetObject().SetActive(false);
    CallLater(kRemovalDelay, [this] { GetObject().Destroy(); });
}

// Rewards

void EnemyEnitity::SpawnItems() {
    SpawnCoin();
    RunDropTable();
}

int EnemyEnitity::MaxIndexOfCoinType(std::span<const float> allValues, float fCoinsToDrop) {
    // Searches from the end, so the values must be in ascending order for the first match to be
    // the largest coin that fits. With values 1, 5 and 10, an amount of 7 gives index 1, and 0.5
    // gives -1.
    for (int index = static_cast<int>(allValues.size()) - 1; index >= 0; --index) {
        if (allValues[static_cast<size_t>(index)] <= fCoinsToDrop) return index;
    }
    return -1;
}

void EnemyEnitity::SpawnCoin() {
    if (ClassName.find("ZombieSchoolBoy") != std::string::npos || IsBoss()) return;
    // The payout works on a local amount, so _ValueOfCoinsDropped keeps its configured value.
    float amount = _ValueOfCoinsDropped;
    // The player is taken from the last hit recorded in VictimReaction, not from _PlayerKiller as
    // in RunDropTable.
    const SharedDamageInfo& lastHit = VictimReaction.GetAttackDamageInfo();
    const Ref<Player> player = lastHit ? lastHit->Attacker.As<Player>() : nullptr;
    const Ref<PlayerEquipEffectManager> effects = PlayerEquipEffectManager::Instance();
    if (player && effects) effects->CoinPurseEffect(player->ClassNameToPlayerCharacter(), amount);

    const Ref<MoneyObjectPool> pool = MoneyObjectPool::Instance();
    if (!pool) return;
    pool->PlaySpawnSound(Position());
    // Pays greedily, largest coin first: with coins of 1, 5 and 10, an amount of 17 becomes 10, 5,
    // 1 and 1. A remainder below the smallest coin is not paid. Coin values must be above zero, or
    // the amount would never shrink and the loop would not end.
    for (int index = MaxIndexOfCoinType(kCoinValues, amount); index >= 0;
         index = MaxIndexOfCoinType(kCoinValues, amount)) {
        const float coin = kCoinValues[static_cast<size_t>(index)];
        const Ref<SceneObject> money = pool->GetMoneyObject();
        // If the pool gives no object, the rest of the amount is left unpaid.
        if (!money) break;
        money->SetPosition(Position());
        if (const auto drop = money->GetComponent<InteractEntity_DropV2>()) drop->InitMonies(coin);
        amount -= coin;
    }
}

void EnemyEnitity::RunDropTable() {
    // Without a player as killer there is no drop, which covers pit falls and deaths caused by
    // anything else.
    if (IsBoss() || !_DeathDropTable || !_PlayerKiller || _NoExpLowCash) return;
    if (ClassName.find("ZombieSchoolBoy") != std::string::npos) return;
    if (!_DeathDropTable->IsDropProvided(*_PlayerKiller)) return;
    // The table can agree to a drop and still return none, hence the second check.
    const Ref<Template> drop = _DeathDropTable->GetDrop(*_PlayerKiller);
    if (!drop) return;
    const bool hard = GlobalSettings::instance()->GameDifficulty() == GameDifficulties::Hard;
    // On Hard, a drop with a health pickup anywhere in its template, inactive children included,
    // is discarded, and no other drop is drawn in its place.
    if (hard && drop->Root().GetComponentInChildren<InteractEntity_DropHealth>(Inactive::Include)) return;
    Instantiate(drop, Position());
}

void EnemyEnitity::ShowExpEarn() {
    DisplayTextAbove(fmt::format("EXP: {0}", EXPToGive));
}

} // namespace TVX
