#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

class Data_EquipItem;
class Data_InventoryItem;
class Data_MovesItem;
class Data_QuestItem;
class TVX_Event;

/// Where a chapter starts, and what a player has gained by its end.
struct ChapterData {
    static void Describe(Type<ChapterData>& type);

    std::string name;
    int totalXP = 0;
    float totalMoney = 0;
    std::string startingScene;
    std::vector<std::string> scenes;
    std::vector<Ref<TVX_Event>> events;
    std::vector<Ref<Data_QuestItem>> quests;
    std::vector<Ref<Data_EquipItem>> equipItems;
    std::vector<Ref<Data_InventoryItem>> inventoryItems;
    std::vector<Ref<Data_MovesItem>> learnedMoves;
};

struct GamePlusData {
    static void Describe(Type<GamePlusData>& type);

    Ref<TVX_Event> gamePlusEvent;
};

/// The story's chapters, for the developers' chapter skip.
class Data_ChapterDatabase : public Asset {
public:
    static void Describe(Type<Data_ChapterDatabase>& type);

    Data_ChapterDatabase();

    std::vector<ChapterData> chapters;
    GamePlusData gamePlusData;
};

} // namespace TVX
