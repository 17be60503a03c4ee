/*
 * Defines the enums and records that save tables hold, along with the names they are saved under.
 * Each enum has a SavedName overload, and each record has a kSavedName and a SavedMembers function
 * that passes its members, with their names, to a visitor. The names are string literals, so they
 * do not follow the C++ identifiers: a renamed member still compiles while its saved name stays as
 * it was. SlotData keeps these records in lists and arrays.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/serialization/SavedTypes.h"
#include "game/core/Game.h"

// Everything here is in players' save files: never rename, reorder or renumber any of it. See docs/save-format.md.

namespace TVX {

enum class EventCategory { Basic, Quest, Count };
enum class InventoryItemTypes { Useable, Equip, Quest, Move, QuestItem, Weapon };
enum class enumDifficultyType { Normal, Tough, Nightmare };

// None is -1 so that the real variants count from 0: Variation1 is 0, Special is 6, and Count is
// 7, which leaves None out.
enum class CharacterVariationTypes {
    None = -1,
    Variation1,
    Variation2,
    Variation3,
    Variation4,
    Tough,
    Nightmare,
    Special,
    Count
};

// Nothing takes 0 and is included in MAX, so MAX is 14 for 13 enemy classes.
enum class EnemyClassType {
    Nothing,
    MaleThug,
    Cheerleader,
    Wrestler,
    SchoolBoy,
    SchoolGirl,
    Cyborg,
    YakuzaMale,
    BadCop,
    YakuzaF,
    ZombieSchoolBoy,
    Bruvo,
    Rozim,
    Nuvela,
    MAX,
};

/// A member's name is also its id at the platform's achievement service.
enum class AchievementList {
    AllAchievementsDone,
    DetentionNpcHit,
    DetentionGameOver,
    // Where a name ends in a number, that is also the member's value: SceneAward03 is 3 and
    // SceneAward30 is 30. A member inserted higher up would shift all that follow.
    SceneAward03,
    SceneAward04,
    SceneAward05,
    SceneAward06,
    SceneAward07,
    MoneyFiveThousand,
    SceneAward09,
    FishFinisher,
    DodgeballCatch,
    BoomerangCatch,
    SceneAward13,
    BodySwingFinisher,
    TenParries,
    OutfitEquipped,
    LevelThirty,
    QuestListDone,
    SceneAward19,
    SceneAward20,
    SceneAward21,
    SceneAward22,
    SceneAward23,
    SceneAward24,
    EndingReward,
    BonusEndingReward,
    FriendlyKnockout,
    CoopEnding,
    HardEnding,
    SceneAward30,
    SecondPairEnding,
    FullCompletion,
    // The values run from 0 to 32, so this is 33.
    Count,
};

// The parameter has no name because only its type matters: it picks the overload, and the value
// passed is ignored.
constexpr std::string_view SavedName(EventCategory) {
    return "EventCategory";
}
constexpr std::string_view SavedName(InventoryItemTypes) {
    return "InventoryItemTypes";
}
constexpr std::string_view SavedName(enumDifficultyType) {
    return "enumDifficultyType";
}
constexpr std::string_view SavedName(CharacterVariationTypes) {
    return "CharacterVariationTypes";
}
constexpr std::string_view SavedName(EnemyClassType) {
    return "EnemyClassType";
}
constexpr std::string_view SavedName(AchievementList) {
    return "AchievementList";
}

/// A story flag that has fired.
struct EventSystemDataValue {
    static constexpr std::string_view kSavedName = "EventSystemDataValue";
    // self is deduced, so the one list takes a const record as well as one to be filled in. A
    // field without a line here is not visited.
    static void SavedMembers(auto& self, auto member) {
        member("EventName", self.EventName);
        member("TimesFired", self.TimesFired);
        member("MaxFires", self.MaxFires);
        member("QuestName", self.QuestName);
        member("EventType", self.EventType);
    }

    // Identifies the record: SlotData looks flags up by this name and updates the record it finds
    // instead of adding a second.
    std::string EventName;
    // SlotData::AddOrUpdateEventSystemDataValue replaces this count with the new record's; it does
    // not add the two.
    int TimesFired = 0;
    int MaxFires = 0;
    std::string QuestName;
    EventCategory EventType = EventCategory::Basic;
};

struct SaveDataInventoryItem {
    static constexpr std::string_view kSavedName = "SaveDataInventoryItem";
    static void SavedMembers(auto& self, auto member) {
        member("ItemID", self.ItemID);
        member("ItemType", self.ItemType);
        // The list is passed as its handle, which may be null, so a visitor has to cope with that.
        member("AmountCollectedList", self.AmountCollectedList);
    }

    /// The item's asset name.
    std::string ItemID;
    InventoryItemTypes ItemType = InventoryItemTypes::Useable;
    /// For each requirement of a quest; may be null.
    SharedList<int> AmountCollectedList{};
};

struct SaveDataRecruitUnlock {
    static constexpr std::string_view kSavedName = "SaveDataRecruitUnlock";
    static void SavedMembers(auto& self, auto member) {
        member("EnemyType", self.EnemyType);
        member("VariantType", self.VariantType);
    }

    // SlotData::UnlockRecruit fills this record by position, so the enemy type has to stay first.
    EnemyClassType EnemyType = EnemyClassType::Nothing;
    CharacterVariationTypes VariantType = CharacterVariationTypes::Variation1;
};

/// The recruit that a character carries.
struct RecruitData {
    static constexpr std::string_view kSavedName = "RecruitData";
    static void SavedMembers(auto& self, auto member) {
        member("_EnemyType", self._EnemyType);
        member("_Health", self._Health);
        member("_LastCompletedAct", self._LastCompletedAct);
        member("_DifficaltyType", self._DifficaltyType);
        member("_CharacterVariationTypes", self._CharacterVariationTypes);
    }

    // A plain int, where SaveDataRecruitUnlock has an EnemyClassType.
    int _EnemyType = 0;
    int _Health = 0;
    int _LastCompletedAct = 0;
    enumDifficultyType _DifficaltyType = enumDifficultyType::Normal;
    CharacterVariationTypes _CharacterVariationTypes = CharacterVariationTypes::Variation1;
};

// A default-made record already names AllAchievementsDone, the member with value 0, so
// AchievementNameEnglish has to be set before the record stands for another one.
struct Achievement {
    static constexpr std::string_view kSavedName = "Achievement";
    static void SavedMembers(auto& self, auto member) {
        member("DebugElementMakeItPrettyString", self.DebugElementMakeItPrettyString);
        member("AchievementNameEnglish", self.AchievementNameEnglish);
        member("AchievementNameKey", self.AchievementNameKey);
        member("PercentComplete", self.PercentComplete);
    }

    std::string DebugElementMakeItPrettyString;
    AchievementList AchievementNameEnglish = AchievementList::AllAchievementsDone;
    std::string AchievementNameKey;
    /// 1 is complete.
    float PercentComplete = 0;
};

} // namespace TVX
