#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace engine {
class Image;
class Sprite;
class TextField;
} // namespace engine

namespace TVX {

class Data_InventoryDatabase;
class TVX_Event;

/// What counts towards a save slot's completion, and the areas a slot can resume in.
class Data_FileSelect : public Asset {
public:
    struct SceneInfo {
        static void Describe(Type<SceneInfo>& type);

        /// Both the scene's name, whatever its case, and the key of the area's name.
        std::string AreaLoc;
        std::string WorldLoc;
        Ref<Sprite> PreviewSprite;
    };

    static void Describe(Type<Data_FileSelect>& type);

    /// Of the loaded slot, from 0 to 1. Records what is newly complete and reports the completion achievement.
    float GetTotalCompletionRatio() const;
    /// Shows the area a slot resumes in; false, with the new-game texts, when it is none of the listed ones.
    bool ApplySceneInfo(const std::string& sceneName, Image* preview, TextField* worldText, TextField* areaText) const;

    // Each counts the loaded slot's progress in one category, records it, and gives complete / max (0 for 0 of 0).

    float GetQuestCompletion(int& complete, int& max) const;
    float GetBossCompletion(int& complete, int& max) const;
    float GetMapCompletion(int& complete, int& max) const;
    float GetUsableCompletion(int& complete, int& max) const;
    float GetAttackMoveCompletion(int& complete, int& max) const;
    float GetEquipCompletion(int& complete, int& max) const;
    float GetStatueCompletion(int& complete, int& max) const;
    float GetRecruitCompletion(int& complete, int& max) const;

    std::vector<SceneInfo> Scenes;
    std::vector<Ref<TVX_Event>> QuestGameEvents;
    std::vector<Ref<TVX_Event>> BossGameEvents;
    Ref<TVX_Event> StatueGameEvent;
    std::vector<EnemyClassType> RecruitTypes;
    Ref<Data_InventoryDatabase> ItemsDatabase;
    Ref<Data_InventoryDatabase> MovesDatabase;
    Ref<Data_InventoryDatabase> EquipsDatabase;

private:
    void Check() override;
    float CountFiredEvents(const std::vector<Ref<TVX_Event>>& events, int& complete, int& max) const;
    float CountSeenItems(InventoryItemTypes type, const Ref<Data_InventoryDatabase>& database, int& complete,
                         int& max) const;
};

} // namespace TVX
