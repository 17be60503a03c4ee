#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/input/VirtualDevices.h"
#include "game/core/Game.h"
#include "game/core/boot/GameOptions.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/persistence/save/PersistentData.h"
#include "support/EngineTest.h"

namespace TVX {

/// Runs the real game with its real content. The game has static state, so a process can boot it only once: run
/// these tests through CTest, or one at a time.
class GameTest : public EngineTest {
protected:
    GameTest() {
        const std::filesystem::path userFolder = options.userFolder;
        options = GameOptions();
        options.userFolder = userFolder;
    }

    /// Also allows the one error that the real game logs by design: the boardwalk's spawner asks the room databases
    /// for its street before it falls back on the street's own table.
    void TearDown() override {
        std::vector<std::string> errors = TakeErrors();
        std::erase(errors, "Cannot find RoomName for world_5_boardwalk");
        EngineTest::TearDown();
        EXPECT_THAT(errors, ::testing::IsEmpty()) << "Errors were logged";
    }

    /// Pushes the pad's stick right for a moment and tells whether the fighter went anywhere: whether play is
    /// the player's.
    template <class Fighter>
    bool WalksWhenPushed(VirtualPad& pad, const Fighter& fighter) {
        const float before = fighter.Position().x;
        pad.Move({1, 0});
        RunSeconds(0.5f);
        pad.Move({});
        RunFrames(2);
        return fighter.Position().x > before + 0.5f;
    }

    /// From a cold start to the main menu, with every service running.
    void Boot() {
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MainMenu" && Scenes::IsLoaded("GameplayUI"); }));
        // The loader is slow to notice that the interface has arrived.
        RunSeconds(0.1f);
        // As if character select had just been left with its first choice: the menu's intro has put the default
        // settings back, and the menu is paused. Tests of the menu itself pause it again.
        PickCharacters();
        GameState::CurrentState = GameStates::Playing;
    }

    /// Goes through the scene loader, also to a scene that the test wrote, until the screen is clear again.
    void EnterScene(std::string_view name) {
        SceneLoader& loader = *SceneLoader::instance();
        loader.ActiveScene = loader.RowForAnyScene(name);
        loader.LoadActiveScene(kAuthoredFadeTime, false);
        ASSERT_TRUE(RunUntil([&] { return !loader._isSceneLoading && !loader.GetLoadingCanvas()->FadingOut(); }));
    }

    /// From a cold start into that room, the detention unless another is named, with the detention's opening
    /// conversation heard so that play runs.
    void BootInPlay(std::string_view room = "World_1_Detention") {
        Boot();
        SkipOpeningConversation();
        EnterScene(room);
    }

    /// Lays a list of the scenes that the loader knows over the game's own, each row a YAML map such as
    /// "{SceneName: MainMenu, IsFrontEnd: true}".
    void WriteSceneList(std::initializer_list<std::string_view> rows) {
        std::string list =
            "SceneLoader:\n"
            "  UIScene: {SceneName: GameplayUI}\n"
            "  CinematicScene: {SceneName: Cinematics}\n"
            "  _allScenes:\n";
        for (const std::string_view row : rows) list += fmt::format("    - {}\n", row);
        Write("boot/SceneLoader.yaml", list);
    }

    /// Goes into a boss's room and skips its opening conversation: false unless the VS screen has come and gone and
    /// play runs.
    [[nodiscard]] bool EnterPastTheOpening(std::string_view bossRoom) {
        EnterScene(bossRoom);
        const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
        if (!RunUntil([&] { return portraits->IsPlaying; }, 2)) return false;
        portraits->FullSkip();
        return RunUntil([&] { return !portraits->IsPlaying && Time::Scale() == 1; }, 10);
    }

    /// Boots and goes into a boss's room as the story leaves it once that boss, such as "Dezoda", is beaten.
    void EnterOnceBeaten(std::string_view boss, std::string_view bossRoom) {
        Boot();
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/story/{}Defeated", boss)));
        EnterScene(bossRoom);
    }

    /// Boots, plays and quits in another process that shares this one's user folder. Call it before booting here.
    void PlayEarlierRun(const std::function<void()>& play) {
        const auto run = [&] {
            Boot();
            play();
            TearDown();
            std::_Exit(HasFailure());
        };
        ASSERT_EXIT(run(), ::testing::ExitedWithCode(0), "");
    }

    /// Marks the detention's opening conversation as heard, so that the room starts in play.
    static void SkipOpeningConversation() {
        EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/DetentionOpening"));
    }

    /// Marks the story's first acts complete, which opens the districts that they lead on to.
    static void CompleteActs(int acts) {
        for (int act = 1; act <= acts; ++act)
            EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/story/Act{}Complete", act)));
    }

    /// The two characters as character select leaves them, over the defaults that the intro puts back.
    static void PickCharacters(PlayerCharacters first = PlayerCharacters::Ridoze,
                               PlayerCharacters second = PlayerCharacters::Zodir) {
        GlobalSettings::instance()->SetPlayerCharacter(0, first);
        GlobalSettings::instance()->SetPlayerCharacter(1, second);
    }

    /// Chooses a save slot as file select does.
    static void ChooseSlot(int slot) {
        PersistentData::Instance()->SetCurrentFileSlot(slot);
        GlobalSettings::instance()->SyncWithPersistentData();
        EventManager::instance()->LoadAllPreviouslyExecutedEvents();
        TVX_Moments::LoadMomentsFromSave();
    }
};

} // namespace TVX
