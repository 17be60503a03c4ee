#include "game/devtools/ChapterManager.h"

#include <stdexcept>

#include "engine/types/Type.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/inventory/PlayerInventory.h"
#include "game/persistence/items/Data_ChapterDatabase.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/player/PlayerAttributes.h"

namespace TVX {
namespace {

void GiveToEveryCharacter(const Ref<Data_Item>& item) {
    if (item) PlayerGlobalInventory::instance()->ReceiveItemAll(item);
}

} // namespace

REGISTER_TYPE(ChapterManager);

void ChapterManager::Describe(Type<ChapterManager>& type) {
    type.Field("ChapterDatabase", &ChapterManager::ChapterDatabase)
        .Method("SkipToChapter", &ChapterManager::SkipToChapter);
}

void ChapterManager::SkipToChapter(int chapterIndex) {
    if (!ChapterDatabase) return Log::Error("No Chapter Database found. ({})", Name());
    const std::vector<ChapterData>& chapters = ChapterDatabase->chapters;
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(chapters.size()))
        throw std::out_of_range(fmt::format("chapterIndex {} is outside 0 to {}", chapterIndex, chapters.size()));
    if (currentChapterIndex >= chapterIndex) return Log::Error("Cannot skip to previous chapters.");
    if (const Ref<UI_DebugMenu_Manager> menu = UI_DebugMenu_Manager::Instance()) menu->CloseMenuForPlay();

    Rewards rewards;
    for (int index = currentChapterIndex; index < chapterIndex; ++index) GrantChapter(chapters[index], rewards);
    LoadStartingScene(chapters[chapterIndex]);
    PlayerGlobalInventory::instance()->ReceiveMoniesAll(QuestSuperTypes::Critical, rewards.money);
    if (const Ref<PlayerAttributes> attributes = PlayerAttributes::Instance()) attributes->GainXPAll(rewards.xp);
    currentChapterIndex = chapterIndex;
}

void ChapterManager::GrantChapter(const ChapterData& chapter, Rewards& rewards) {
    Log::Info("Adding data from {}", chapter.name);
    for (const Ref<TVX_Event>& flag : chapter.events) {
        if (!flag) continue;
        const Ref<TVX_Event> registered = EventManager::instance()->AddEventDirect(flag);
        registered->TimesFired = registered->MaxFires;
        Log::Info("Adding event {}", registered->EventName);
    }
    GrantQuests(chapter, rewards);
    for (const Ref<Data_EquipItem>& item : chapter.equipItems) GiveToEveryCharacter(item.As<Data_Item>());
    for (const Ref<Data_InventoryItem>& item : chapter.inventoryItems) GiveToEveryCharacter(item.As<Data_Item>());
    LearnMoves(chapter);
}

void ChapterManager::GrantQuests(const ChapterData& chapter, Rewards& rewards) {
    QuestManager& quests = *QuestManager::instance();
    for (const Ref<Data_QuestItem>& quest : chapter.quests) {
        if (!quest) continue;
        // Our quests' name keys are text keys, so the database is asked for the listed asset by its own name.
        const Ref<Data_QuestItem> asset = quests.GetQuestItemByName(quest->Name());
        if (!asset) {
            Log::Info("The quest database holds no quest named {}", quest->Name());
            continue;
        }
        const Ref<Data_QuestItem> copy = quests.AddQuestToInventoryDirect(asset.As<Data_Item>());
        if (!copy) continue;
        Log::Info("Added quest {} as clone {}", asset->ItemName(), copy->Name());
        if (copy->QuestState() == QuestStates::FullComplete) continue;
        Log::Info("Setting {} to full complete.", copy->Name());
        copy->SetQuestState(QuestStates::FullComplete);
        GiveToEveryCharacter(copy->RewardItem());
        rewards.money += copy->MoneyReward();
        rewards.xp += copy->XPReward();
    }
}

void ChapterManager::LearnMoves(const ChapterData& chapter) {
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    for (const PlayerCharacters character : kAllCharacters) {
        const Ref<PlayerInventory> moves = inventory.Of(character).MoveInventory;
        if (!moves) continue;
        for (const Ref<Data_MovesItem>& learned : chapter.learnedMoves) {
            if (!learned) continue;
            for (const Ref<Data_MovesItem>& owned : moves->ItemsOf<Data_MovesItem>()) {
                if (owned->ItemName() == learned->ItemName()) owned->AcquireMove();
            }
        }
    }
}

void ChapterManager::LoadStartingScene(const ChapterData& chapter) {
    if (chapter.startingScene.empty()) return;
    SceneLoader& loader = *SceneLoader::instance();
    loader.SetActiveTVXScene(chapter.startingScene);
    const Ref<MapDataManager> map = MapDataManager::Instance();
    if (map && map->GetMapData(chapter.startingScene))
        PlayerGlobalInventory::instance()->AddSeenScene(chapter.startingScene);
    loader.LoadActiveScene(-1, false);
}

} // namespace TVX
