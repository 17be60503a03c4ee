/*
 * Keeps a level, experience and stat bonuses for each character and turns them into stat values
 * through a table of level rows. Experience enters through GainXP, which spends it against the
 * current row's requirement and calls LevelUp for each level it pays for. A stat is looked up in
 * two steps: the record's level gives a stat level, bonuses and equipment shift it, and the row
 * carrying that stat level gives the value. InitPlayerCharacter fills a record from the save and
 * SaveAllStats writes the records back. AttributeData has to be set before experience is gained or
 * a stat is asked for.
 */
#include "game/player/PlayerAttributes.h"

#include "engine/base/Enum.h"
#include "engine/types/Type.h"
#include "game/core/input/PlayerInput.h"
#include "game/devtools/UI_TestBed.h"
#include "game/hud/UI_CombatInstructionManager.h"
#include "game/hud/UI_LevelUpManager.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"
#include "game/world/TutorialTrigger.h"

namespace TVX {

namespace {

/// Experience at the top level, where it no longer counts.
constexpr int kMaxedExperience = 999999999;
// Reaching one of these levels makes LevelUp show the dojo notice: going from 7 to 8 shows it,
// going from 8 to 9 does not.
constexpr std::array kDojoLevels{5, 8, 12};

// The enum's order is the index order of the per-stat arrays, so a new stat has to go before Count
// and into each of those arrays at the same place.
size_t Index(PlayerAttributeEnum stat) {
    return static_cast<size_t>(stat);
}

// Picks the stat level column of a row. Count is not a stat and gives -1, which GetStatLevel would
// later raise to 1 if no bonus or equipment lifted it.
int StatLevelOf(const LoadedPlayerAttribute& row, PlayerAttributeEnum stat) {
    switch (stat) {
        case PlayerAttributeEnum::Stamina: return row.StaminaLevel;
        case PlayerAttributeEnum::Special: return row.SpecialLevel;
        case PlayerAttributeEnum::Agility: return row.AgilityLevel;
        case PlayerAttributeEnum::Weapons: return row.WeaponsLevel;
        case PlayerAttributeEnum::Attack: return row.AttackLevel;
        case PlayerAttributeEnum::Luck: return row.LuckLevel;
        case PlayerAttributeEnum::Count: break;
    }
    return -1;
}

// Picks the value column that pairs with StatLevelOf. Stamina and Special are whole numbers in the
// table and are widened here, so callers handle one type.
float StatValueOf(const LoadedPlayerAttribute& row, PlayerAttributeEnum stat) {
    switch (stat) {
        case PlayerAttributeEnum::Stamina: return static_cast<float>(row.StaminaValue);
        case PlayerAttributeEnum::Special: return static_cast<float>(row.SpecialValue);
        case PlayerAttributeEnum::Agility: return row.AgilityValue;
        case PlayerAttributeEnum::Weapons: return row.WeaponsValue;
        case PlayerAttributeEnum::Attack: return row.AttackValue;
        case PlayerAttributeEnum::Luck: return row.LuckValue;
        case PlayerAttributeEnum::Count: break;
    }
    return -1;
}

// Count is left out, so loops over this list meet real stats only and never the -1 fallbacks
// above.
constexpr std::array kStats{PlayerAttributeEnum::Stamina, PlayerAttributeEnum::Special, PlayerAttributeEnum::Agility,
                            PlayerAttributeEnum::Weapons, PlayerAttributeEnum::Attack,  PlayerAttributeEnum::Luck};

} // namespace

// The level table

void LoadedPlayerAttribute::Describe(Type<LoadedPlayerAttribute>& type) {
    type.Field("LevelName", &LoadedPlayerAttribute::LevelName)
        .Field("Level", &LoadedPlayerAttribute::Level)
        .Field("StaminaLevel", &LoadedPlayerAttribute::StaminaLevel)
        .Field("StaminaValue", &LoadedPlayerAttribute::StaminaValue)
        .Field("SpecialLevel", &LoadedPlayerAttribute::SpecialLevel)
        .Field("SpecialValue", &LoadedPlayerAttribute::SpecialValue)
        .Field("AgilityLevel", &LoadedPlayerAttribute::AgilityLevel)
        .Field("AgilityValue", &LoadedPlayerAttribute::AgilityValue)
        .Field("WeaponsLevel", &LoadedPlayerAttribute::WeaponsLevel)
        .Field("WeaponsValue", &LoadedPlayerAttribute::WeaponsValue)
        .Field("AttackLevel", &LoadedPlayerAttribute::AttackLevel)
        .Field("AttackValue", &LoadedPlayerAttribute::AttackValue)
        .Field("LuckLevel", &LoadedPlayerAttribute::LuckLevel)
        .Field("LuckValue", &LoadedPlayerAttribute::LuckValue)
        .Field("InventorySlots", &LoadedPlayerAttribute::InventorySlots)
        .Field("XPRequired", &LoadedPlayerAttribute::XPRequired);
}

void LoadedPlayerAttributes::Describe(Type<LoadedPlayerAttributes>& type) {
    type.Field("Stats", &LoadedPlayerAttributes::Stats);
}

REGISTER_TYPE(PlayerData_Attributes);

void PlayerData_Attributes::Describe(Type<PlayerData_Attributes>& type) {
    type.Field("_playerAttributes", &PlayerData_Attributes::_playerAttributes)
        .Field("_playerAttributesDataPath", &PlayerData_Attributes::_playerAttributesDataPath);
}

// Levels run from 1 to kMaxPlayerLevel and row 0 is level 1, so a table of 29 rows would leave
// level 30 without a row of its own. Extra rows are accepted.
void PlayerData_Attributes::Check() {
    const auto& rows = _playerAttributes.Stats;
    if (rows.size() < kMaxPlayerLevel) {
        Source().Fail(fmt::format("the level table has {} rows, and levels run to {}", rows.size(), kMaxPlayerLevel));
    }
}

// Turns a level into a row index and pulls levels outside the table to its nearest end. With 30
// rows, level 0 gives index 0 and level 31 gives index 29. The returned reference points into the
// table and lasts only as long as the table is unchanged.
const LoadedPlayerAttribute& PlayerData_Attributes::Row(int level) const {
    const auto& rows = _playerAttributes.Stats;
    return rows.at(static_cast<size_t>(std::clamp(level, 1, static_cast<int>(rows.size())) - 1));
}

int PlayerData_Attributes::GetPlayerLevelStatLevel(PlayerAttributeEnum stat, int level) const {
    return StatLevelOf(Row(level), stat);
}

// Searches by stat level, not by character level. If the rows for levels 3 and 4 both have attack
// level 2, asking for 2 gives the value in the row for level 3, because the search stops at the
// first match.
float PlayerData_Attributes::GetStatValue(PlayerAttributeEnum stat, int statLevel) const {
    const auto& rows = _playerAttributes.Stats;
    const auto row = std::ranges::find_if(rows, [&](const auto& r) { return StatLevelOf(r, stat) == statLevel; });
    return StatValueOf(row != rows.end() ? *row : rows.back(), stat);
}

int PlayerData_Attributes::GetInventorySlots(int level) const {
    const auto& rows = _playerAttributes.Stats;
    // The level is bounded before the cast, since a negative number cast to size_t would become
    // huge and end up at the last row. Level 0 gives index 0; level 60 is first cut to index 50
    // and then, with 30 rows, to index 29.
    const auto index = std::min(static_cast<size_t>(std::clamp(level - 1, 0, kMaxStatLevel)), rows.size() - 1);
    return rows.at(index).InventorySlots;
}

// One character's record

void PlayerAttributes::Attributes::AddAttributes(const Data_InventoryItem& item) {
    // The item's stats are listed in the order of PlayerAttributeEnum, because the loop below adds
    // them by position. Swapping two entries would credit the bonus to the wrong stat. The bonuses
    // pile up, so adding the same item twice counts twice.
    const std::array bonuses{item.Stat_ST(), item.Stat_SP(), item.Stat_AG(),
                             item.Stat_WP(), item.Stat_AT(), item.Stat_LK()};
    for (size_t stat = 0; stat < bonuses.size(); ++stat) AddedStats[stat] += bonuses[stat];
}

// Resets the record in memory only; neither the save nor a player in the scene is told.
void PlayerAttributes::Attributes::Clear() {
    Level = 1;
    AddedStats = {};
    CurrentXPAmount = 0;
    TotalXPEarned = 0;
    SpecialEffects.clear();
}

// The service

REGISTER_TYPE(PlayerAttributes);

void PlayerAttributes::Describe(Type<PlayerAttributes>& type) {
    type.Field("AttributeData", &PlayerAttributes::AttributeData)
        .Field("DEBUG_Character_XPGain", &PlayerAttributes::DEBUG_Character_XPGain)
        .Field("DEBUG_XPGain", &PlayerAttributes::DEBUG_XPGain)
        .Field("_maxLevels", &PlayerAttributes::_maxLevels)
        .Method("ClearPlayerStats", &PlayerAttributes::ClearPlayerStats)
        .Method("DebugGainEXP", &PlayerAttributes::DebugGainEXP)
        .Method("DebugGainEXPAll", &PlayerAttributes::DebugGainEXPAll)
        .Method("DebugPrintPlayerStats", &PlayerAttributes::DebugPrintPlayerStats);
}

void PlayerAttributes::OnEnable() {
    GetObject().KeepAcrossSceneLoads();
    // The real levels come later, from the save, through InitPlayerCharacter and the players.
    for (const PlayerCharacters character : kAllCharacters) {
        // Level 1 is a starting value, so that lookups and move unlocks have a valid level before
        // a save has been read.
        Of(character).Level = 1;
        if (const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance()) {
            inventory->UnlockLevelMoves(character, 1);
        }
    }
    // Set after the loop, so code that asks for Instance() while the starting moves are being
    // unlocked does not get this object from it yet.
    _instance = this;
}

// The order matches AddedStats, which lets loading and saving walk both arrays with one index. The
// pointers lead into the given save and must not outlive it.
std::array<CharacterSpecificProperty<int>*, 6> PlayerAttributes::AddedStatKeys(PersistentData& save) {
    return {&save.AddedStamina, &save.AddedSpecial, &save.AddedAgility,
            &save.AddedWeapons, &save.AddedAttack,  &save.AddedLuck};
}

// Compares each slot's player with the character. It gives -1 both when no player manager exists
// and when nobody plays the character, so callers treat the two cases alike. A result of 0 or 1
// means that the slot held a player at the time of the call.
int PlayerAttributes::SlotOf(PlayerCharacters character) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players) return -1;
    for (const int slot : {0, 1}) {
        const Ref<Player> player = players->Players()[static_cast<size_t>(slot)];
        if (player && player->ClassNameToPlayerCharacter() == character) return slot;
    }
    return -1;
}

// Experience and levels

void PlayerAttributes::GainXP(PlayerCharacters character, int exp, bool recordTotal) {
    Attributes& record = Of(character);
    UI_TestBed::Instance()->AddEXP(exp);
    // The total is raised once, before the loop, because exp is reused below for the remainder and
    // would be counted again at each level.
    if (recordTotal) record.TotalXPEarned += exp;
    while (exp > 0) {
        // Tested on each pass, so experience left over after reaching the top level also ends here
        // instead of being counted towards a further level.
        if (record.Level >= kMaxPlayerLevel) {
            record.CurrentXPAmount = kMaxedExperience;
            break;
        }
        record.CurrentXPAmount += exp;
        const int required = AttributeData->GetXPRequired(record.Level);
        // Meeting the requirement exactly is enough to level up. With 80 held, 150 gained and 100
        // required, the sum is 230, so 130 is left in exp. The level rises, and the next pass
        // weighs that 130 against the new level's requirement.
        if (record.CurrentXPAmount < required) break;
        exp = record.CurrentXPAmount - required;
        record.CurrentXPAmount = 0;
        LevelUp(character);
    }
    if (SlotOf(character) < 0) WriteProgressToSave(character);
}

void PlayerAttributes::WriteProgressToSave(PlayerCharacters character) const {
    // Without a save object the progress stays in the record and nothing is written.
    const Ref<PersistentData> saved = PersistentData::InstanceNoReload();
    if (!saved) return;
    const Attributes& record = Of(character);
    saved->Level.Set(character, record.Level);
    saved->Experience.Set(character, record.CurrentXPAmount);
    saved->TotalExperience.Set(character, record.TotalXPEarned);
}

void PlayerAttributes::GainXPAll(int exp) {
    const bool beaten = EventManager::instance()->GetHasBeatenGameTimes() > 0;
    GainXPAllternate(exp, beaten ? static_cast<int>(kAllCharacters.size()) : 2);
}

// Counts characters from enum value 0 upwards, so their enum order decides who is included. A
// count above the number of characters is cut to that number, and zero or less gives nobody
// anything. Each one gets the full amount, not a share.
void PlayerAttributes::GainXPAllternate(int exp, int count) {
    for (int character = 0; character < count && character < static_cast<int>(kAllCharacters.size()); ++character) {
        GainXP(static_cast<PlayerCharacters>(character), exp, true);
    }
}

void PlayerAttributes::LevelUp(PlayerCharacters character) {
    Attributes& record = Of(character);
    if (record.Level >= kMaxPlayerLevel) return;
    if (const Ref<TutorialTrigger> tutorial = GetComponent<TutorialTrigger>()) tutorial->ShowTutorial(0);

    // Worked out before the level is raised, since the difference is the next row minus the
    // current one. A stat level going from 3 to 5 is stored as 2, and unchanged stats stay out of
    // the map. The check at the top keeps Level + 1 within the range of levels.
    std::map<PlayerAttributeEnum, int> changes;
    for (const PlayerAttributeEnum stat : kStats) {
        const int change = AttributeData->GetPlayerLevelStatLevel(stat, record.Level + 1) -
                           AttributeData->GetPlayerLevelStatLevel(stat, record.Level);
        if (change != 0) changes[stat] = change;
    }
    record.CurrentXPAmount = 0;
    ++record.Level;
    // Compared after the increment. The early return for characters already at the top keeps
    // further calls from getting here.
    if (record.Level == kMaxPlayerLevel) AchievementTracker::Complete(AchievementList::LevelThirty);

    // A character on no slot keeps its new level in the record alone.
    const int slot = SlotOf(character);
    if (slot < 0) return;
    PersistentData::Instance()->Level.Set(character, record.Level);
    if (const Ref<UI_LevelUpManager> panel = UI_LevelUpManager::Instance()) {
        panel->ShowLevelUpIndicator(record.Level, changes, slot == 0);
    }
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    inventory.SetUseableSlotCount(character);
    // The moves unlocked by this level are kept for the notices further down, which are shown only
    // if the slot still has a player.
    const std::vector<Ref<Data_MovesItem>> moves = inventory.UnlockLevelMoves(character, record.Level);

    if (const Ref<Player> player = PlayerManager::Instance()->Players()[static_cast<size_t>(slot)]) {
        player->OnLevelUp();
        if (const Ref<UI_CombatInstructionManager> notices = UI_CombatInstructionManager::FindInstance()) {
            if (std::ranges::find(kDojoLevels, record.Level) != kDojoLevels.end()) notices->ShowAvailableInDojo(slot);
            for (const Ref<Data_MovesItem>& move : moves) notices->ShowCombatInstruction(slot, move);
        }
    }
    // Listeners are called once the record, the inventory and any player on the slot have been
    // brought up to the new level, and before SaveAll.
    OnLevelChange.Invoke(character, record.Level);
    PersistentData::Instance()->SaveAll(false);
}

// Jumps straight to a level, up or down, without the level-up panel, the notices or the
// achievement. The experience already held towards the next level is left as it is.
void PlayerAttributes::SetLevel(PlayerCharacters character, int level) {
    Of(character).Level = level;
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    inventory.SetUseableSlotCount(character);
    inventory.UnlockLevelMoves(character, level);
    const int slot = SlotOf(character);
    // SlotOf returns a slot only after finding a player on it, so the player is used here without
    // a null test.
    if (slot >= 0) PlayerManager::Instance()->Players()[static_cast<size_t>(slot)]->OnLevelUp();
    OnLevelChange.Invoke(character, level);
    PersistentData::Instance()->SaveAll(false);
}

// Stats

int PlayerAttributes::GetPlayerLevelStatLevel(PlayerAttributeEnum stat, PlayerCharacters character) const {
    return AttributeData->GetPlayerLevelStatLevel(stat, Of(character).Level);
}

int PlayerAttributes::GetStatLevel(PlayerAttributeEnum stat, PlayerCharacters character) const {
    int equipment = 0;
    const Ref<PlayerEquipEffectManager> effects = PlayerEquipEffectManager::FindInstance();
    if (effects && effects->IsInEffect(character, EquipEffect::AGminus2APplus2)) {
        // The same amount is added to Attack and taken from Agility; the other stats keep an
        // equipment shift of 0.
        if (stat == PlayerAttributeEnum::Attack) equipment = effects->ScissorsEffect(character);
        if (stat == PlayerAttributeEnum::Agility) equipment = -effects->ScissorsEffect(character);
    }
    const int level = GetPlayerLevelStatLevel(stat, character) + Of(character).Added(stat) + equipment;
    // Clamped after everything is summed, so bonuses and penalties cancel out first. A table level
    // of 4 with a bonus of -6 gives -2 and ends as 1; 48 with a bonus of 5 gives 53 and ends as
    // 50.
    return std::clamp(level, 1, kMaxStatLevel);
}

float PlayerAttributes::GetStatValue(PlayerAttributeEnum stat, PlayerCharacters character) const {
    return AttributeData->GetStatValue(stat, GetStatLevel(stat, character));
}

int PlayerAttributes::GetMaxStatLevel(PlayerAttributeEnum stat, PlayerCharacters /*character*/) const {
    // These limits are set per stat and are the same for all characters. GetStatLevel does not
    // apply them; it clamps to kMaxStatLevel.
    return _maxLevels.at(Index(stat));
}

int PlayerAttributes::GetInventorySlots(PlayerCharacters character) const {
    return AttributeData->GetInventorySlots(Of(character).Level);
}

int PlayerAttributes::RequiredXPToLevel(PlayerCharacters character) const {
    return AttributeData->GetXPRequired(Of(character).Level);
}

// With 100 required and 30 held this gives 70. The experience held counts from the start of the
// current level, not from level 1, so the two can be subtracted directly.
int PlayerAttributes::XPLeftToLevel(PlayerCharacters character) const {
    return RequiredXPToLevel(character) - CurrentXPAmount(character);
}

// Loading and saving

void PlayerAttributes::InitPlayerCharacter(int /*slot*/, PlayerCharacters character) {
    PersistentData& saved = *PersistentData::Instance();
    Attributes& record = Of(character);
    // A damaged or edited save must not index past the level table.
    record.Level = std::clamp(saved.Level.Get(character), 1, kMaxPlayerLevel);
    // This replaces whatever the record held, so progress that has not been written to the save by
    // now is lost. The outfit and the running timed effects are not touched.
    record.CurrentXPAmount = saved.Experience.Get(character);
    record.TotalXPEarned = saved.TotalExperience.Get(character);
    const auto keys = AddedStatKeys(saved);
    for (size_t stat = 0; stat < keys.size(); ++stat) record.AddedStats[stat] = keys[stat]->Get(character);
}

void PlayerAttributes::SaveAllStats() const {
    PersistentData& saved = *PersistentData::Instance();
    const auto keys = AddedStatKeys(saved);
    for (const PlayerCharacters character : kAllCharacters) {
        const Attributes& record = Of(character);
        WriteProgressToSave(character);
        // Money lives in the inventory rather than in the record, so it is fetched from there for
        // each character.
        saved.Money.Set(character, PlayerGlobalInventory::instance()->Of(character).Money);
        for (size_t stat = 0; stat < keys.size(); ++stat) keys[stat]->Set(character, record.AddedStats[stat]);
    }
}

// Timed item effects

void PlayerAttributes::AddUseableSpecialEffect(PlayerCharacters character, UseableSpecialEffect effect,
                                               float duration) {
    std::vector<UseableSpecialEffectHandle>& effects = Of(character).SpecialEffects;
    const auto running = std::ranges::find(effects, effect, &UseableSpecialEffectHandle::effect);
    if (running != effects.end()) {
        // The time is replaced, not added: using an item of 20 seconds with 5 left gives 20, not
        // 25. This keeps at most one entry for each effect in the list.
        running->timer = duration;
    } else {
        effects.push_back({effect, duration});
    }
}

void PlayerAttributes::Update() {
    for (Attributes& record : Players) {
        for (auto handle = record.SpecialEffects.rbegin(); handle != record.SpecialEffects.rend();) {
            handle->timer -= Time::DeltaTime();
            // A timer that lands exactly on 0 has run out.
            if (handle->timer > 0) {
                ++handle;
                continue;
            }
            // Walks backwards and erases on the way. With A, B, C and the handle on B,
            // std::next(handle).base() is the forward iterator to B. Erasing it returns the place
            // of C, and a reverse iterator built from that reads A, the next one to visit. No
            // entry is skipped or counted down twice.
            handle = decltype(handle)(record.SpecialEffects.erase(std::next(handle).base()));
            if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
                // Done after the erase, so players that recompute their stats no longer find the
                // expired effect in the record.
                for (const Ref<Player>& player : players->Players()) {
                    if (player) player->UpdateFromAttributes();
                }
            }
        }
    }
}

// Developer buttons

void PlayerAttributes::ClearPlayerStats() {
    for (Attributes& record : Players) record.Clear();
}

void PlayerAttributes::DebugGainEXP() {
    // A reference, not a copy, so the second log line shows the values after the gain.
    const Attributes& record = Of(DEBUG_Character_XPGain);
    Log::Info("[PlayerAttributes] {} before: level {}, experience {}", EnumName(DEBUG_Character_XPGain), record.Level,
              record.CurrentXPAmount);
    GainXP(DEBUG_Character_XPGain, DEBUG_XPGain, true);
    Log::Info("[PlayerAttributes] {} after: level {}, experience {}", EnumName(DEBUG_Character_XPGain), record.Level,
              record.CurrentXPAmount);
}

void PlayerAttributes::DebugGainEXPAll() {
    for (const PlayerCharacters character : kAllCharacters) {
        // DebugGainEXP reads its character from the field, so each character is put there for one
        // call and the chosen one is put back afterwards.
        const PlayerCharacters chosen = std::exchange(DEBUG_Character_XPGain, character);
        DebugGainEXP();
        DEBUG_Character_XPGain = chosen;
    }
}

void PlayerAttributes::DebugPrintPlayerStats() const {
    const PlayerCharacters character = PlayerCharacters::Ridoze;
    for (const PlayerAttributeEnum stat : kStats) {
        Log::Info("[PlayerAttributes] {}: level {}, value {}", EnumName(stat), GetStatLevel(stat, character),
                  GetStatValue(stat, character));
    }
    Log::Info("[PlayerAttributes] inventory slots {}, experience {}, required {}, left {}",
              GetInventorySlots(character), CurrentXPAmount(character), RequiredXPToLevel(character),
              XPLeftToLevel(character));
}

} // namespace TVX
