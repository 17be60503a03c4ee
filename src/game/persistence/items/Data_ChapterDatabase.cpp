/*
 * Binds the fields of the chapter records to their names in the type system, and fills a new
 * database with chapters that have a name and nothing else.
 */
#include "game/persistence/items/Data_ChapterDatabase.h"

#include "engine/types/Type.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_QuestItem.h"

namespace TVX {

void ChapterData::Describe(Type<ChapterData>& type) {
    type.Field("name", &ChapterData::name)
        .Field("totalXP", &ChapterData::totalXP)
        .Field("totalMoney", &ChapterData::totalMoney)
        .Field("startingScene", &ChapterData::startingScene)
        .Field("scenes", &ChapterData::scenes)
        .Field("events", &ChapterData::events)
        .Field("quests", &ChapterData::quests)
        .Field("equipItems", &ChapterData::equipItems)
        .Field("inventoryItems", &ChapterData::inventoryItems)
        .Field("learnedMoves", &ChapterData::learnedMoves);
}

void GamePlusData::Describe(Type<GamePlusData>& type) {
    type.Field("gamePlusEvent", &GamePlusData::gamePlusEvent);
}

REGISTER_TYPE(Data_ChapterDatabase);

void Data_ChapterDatabase::Describe(Type<Data_ChapterDatabase>& type) {
    type.Field("chapters", &Data_ChapterDatabase::chapters).Field("gamePlusData", &Data_ChapterDatabase::gamePlusData);
}

// A new database starts with six entries: chapters[0] is "Chapter 1" and chapters[5] is "Chapter
// 6", so an index is one less than the number in the name. The other fields keep their defaults,
// such as zero XP and empty lists.
Data_ChapterDatabase::Data_ChapterDatabase() {
    constexpr int kChapters = 6;
    for (int number = 1; number <= kChapters; ++number)
        chapters.emplace_back().name = fmt::format("Chapter {}", number);
}

} // namespace TVX
