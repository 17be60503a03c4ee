#include "game/devtools/GameplayTweaks.h"

#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/save/PersistentData.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {

REGISTER_TYPE(GameplayTweaks);

void GameplayTweaks::Describe(Type<GameplayTweaks>& type) {
    DescribeDebugging(type)
        .Field("CombatScreenShake", &GameplayTweaks::CombatScreenShake)
        .Field("CameraZoom", &GameplayTweaks::CameraZoom)
        .Field("DamageText", &GameplayTweaks::DamageText)
        .Field("DamageText_B", &GameplayTweaks::DamageText_B)
        .Field("UnlockAllMoves", &GameplayTweaks::UnlockAllMoves)
        .Field("X10PlayerDamage", &GameplayTweaks::X10PlayerDamage)
        .Field("DebugHUDText", &GameplayTweaks::DebugHUDText)
        .Field("DisableWatermark", &GameplayTweaks::DisableWatermark)
        .Field("weapon_Schoolgirl", &GameplayTweaks::weapon_Schoolgirl)
        .Field("RevivalAmount", &GameplayTweaks::RevivalAmount)
        .Property("_ResetSaveData", &GameplayTweaks::ResetSaveData, &GameplayTweaks::SetResetSaveData)
        .Field("WeaponBreakOnOneHit", &GameplayTweaks::WeaponBreakOnOneHit)
        .Property("_DeleteAllEnemyEntity", &GameplayTweaks::DeleteAllEnemyEntity,
                  &GameplayTweaks::SetDeleteAllEnemyEntity)
        .Property("MuteMusic", &GameplayTweaks::MuteMusic, &GameplayTweaks::SetMuteMusic)
        .Field("ForceToughEnemies", &GameplayTweaks::ForceToughEnemies)
        .Field("ForceNightmareEnemies", &GameplayTweaks::ForceNightmareEnemies)
        .Field("ShowAllDebug", &GameplayTweaks::ShowAllDebug)
        .Property(
            "AddMoney", [](const GameplayTweaks&) { return AddMoney(); },
            [](GameplayTweaks&, float amount) { SetAddMoney(amount); })
        .Field("DefaultToBegging", &GameplayTweaks::DefaultToBegging)
        .Property(
            "DebugStunAll", [](const GameplayTweaks&) { return DebugStunAll(); },
            [](GameplayTweaks&, bool value) { SetDebugStunAll(value); });
}

void GameplayTweaks::Awake() {
    GetObject().KeepAcrossSceneLoads();
    GetObject().SetName("GameplayTweaks");
    CombatScreenShake = true;
    DamageText = false;
}

void GameplayTweaks::SetResetSaveData(bool value) {
    // Loading the template sets every property too; only a change made in play deletes anything.
    if (value != _ResetSaveData && IsActiveAndEnabled()) PersistentData::Instance()->DeleteAllFiles();
    _ResetSaveData = value;
}

void GameplayTweaks::SetDeleteAllEnemyEntity(bool value) {
    if (value != _DeleteAllEnemyEntity && IsActiveAndEnabled()) {
        for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) enemy->DeleteThisPlayer(false);
    }
    _DeleteAllEnemyEntity = value;
}

void GameplayTweaks::SetMuteMusic(bool value) {
    if (value != _MuteMusic && IsActiveAndEnabled()) {
        if (const Ref<MusicManager> music = MusicManager::instance()) music->Mute(value);
    }
    _MuteMusic = value;
}

void GameplayTweaks::SetAddMoney(float amount) {
    if (amount == 0) return;
    PlayerGlobalInventory::instance()->ReceiveMoniesAll(QuestSuperTypes::Collection, amount);
}

void GameplayTweaks::SetDebugStunAll(bool value) {
    if (value) DebugStunAllFunction();
}

void GameplayTweaks::DebugStunAllFunction() {
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (!registry) return;
    const CombatEnitityMainManager::Fighters enemies = registry->GetListOfCombatEntity(TeamType::Enemy);
    for (const Ref<CombatEntity>& enemy : enemies) {
        if (enemy) enemy->Stun.ForceStun(true);
    }
}

REGISTER_TYPE(DebugEnable);

void DebugEnable::Describe(Type<DebugEnable>& type) {
    type.Field("_objectToEnable", &DebugEnable::_objectToEnable);
}

} // namespace TVX
