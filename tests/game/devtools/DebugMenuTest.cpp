#include <gmock/gmock.h>

#include "engine/input/VirtualDevices.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/combat/hits/HitstopManager.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/devtools/UI_DebugMenu_InputSystem.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/devtools/UI_DebugMenu_Option.h"
#include "game/devtools/UI_DebugMenu_Widgets.h"
#include "game/enemies/ai/Debug_EnemyEntity_Text.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/phone/Data_Store.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/UI_ContinueOrExit.h"

namespace TVX {
namespace {

class DebugMenuTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        pad.emplace(0);
        menu = UI_DebugMenu_Manager::Instance();
        ASSERT_TRUE(menu);
        router = menu->GetComponent<UI_DebugMenu_InputSystem>();
    }

    void Press(InputAction action) {
        pad->Press(action);
        RunFrames(2);
    }
    void Push(Vec2 stick) {
        pad->Move(stick);
        RunFrames(2);
        pad->Move({});
        RunFrames(2);
    }
    void OpenByKey() {
        VirtualKeys::Press(Key::F1);
        RunFrames(2);
        ASSERT_TRUE(menu->Open);
    }
    /// Moves the cursor down the top level to the row of that object.
    void GoToRow(std::string_view objectName) {
        for (int step = 0; step < 40; ++step) {
            const Ref<UI_DebugMenu_InputSelectable> current = router->CurrentSelectable();
            const Ref<UI_DebugMenu_Option> row = current ? current->GetComponent<UI_DebugMenu_Option>() : nullptr;
            if (row && current->GetObject().FindChild("Title")->GetComponent<Text>()->GetText() == objectName) return;
            Push({0, -1});
        }
        FAIL() << "no row for " << objectName;
    }
    Ref<UI_DebugMenu_Option> RowOf(std::string_view objectName) const {
        for (const Ref<UI_DebugMenu_Option>& row : menu->Rows()) {
            if (row->GetObject().FindChild("Title")->GetComponent<Text>()->GetText() == objectName) return row;
        }
        return nullptr;
    }
    static Ref<UI_DebugMenu_ValueHolder> EntryOf(UI_DebugMenu_Option& row, std::string_view property) {
        for (const Ref<UI_DebugMenu_ValueHolder>& entry : row.ValueHolders()) {
            if (entry->ParameterName() == property) return entry;
        }
        return nullptr;
    }

    /// The last player falls in the practice room, and the prompt to try again has come up.
    void ShowContinuePrompt() {
        SkipOpeningConversation();
        EnterScene("World_1_Practice");
        PlayerDeathManager::instance()->Die(PlayerManager::Instance()->PlayerOne());
        ASSERT_TRUE(UI_ContinueOrExit::instance()->IsEnabled());
        RunSeconds(0.5f);
    }

    std::optional<VirtualPad> pad;
    Ref<UI_DebugMenu_Manager> menu;
    Ref<UI_DebugMenu_InputSystem> router;
};

TEST_F(DebugMenuTest, F1OpensItPausedAndAPadTogglesALiveSwitch) {
    EnterScene("World_1_Corridor");
    OpenByKey();
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(RowOf("GameplayTweaks"));
    EXPECT_TRUE(RowOf("HitstopManager")) << "every debuggable of the loaded scenes has a row";

    GoToRow("GameplayTweaks");
    Press("Jump");
    EXPECT_EQ(router->EnteredLevels(), 1) << "selecting a row enters its entries";
    ASSERT_EQ(router->CurrentSelectable()->GetComponent<UI_DebugMenu_ValueHolder>()->ParameterName(),
              "CombatScreenShake");
    Push({0, -1});
    Push({0, -1});
    EXPECT_EQ(router->CurrentSelectable()->GetComponent<UI_DebugMenu_ValueHolder>()->ParameterName(), "DamageText");
    ASSERT_FALSE(GameplayTweaks::instance()->DamageText);
    Press("Jump");
    EXPECT_TRUE(GameplayTweaks::instance()->DamageText);
    EXPECT_EQ(router->CurrentSelectable()->GetComponent<UI_DebugMenu_ValueHolder>()->Label(), "DamageText: True");

    Press("SpecialAttack");
    EXPECT_EQ(router->EnteredLevels(), 0);
    EXPECT_TRUE(menu->Open) << "back from an entry returns to its row";
    Press("SpecialAttack");
    EXPECT_FALSE(menu->Open) << "back on a row closes the menu";
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebugMenuTest, BackOnAFixedItemClosesTheMenuAsOnABuiltRow) {
    OpenByKey();
    ASSERT_EQ(router->CurrentSelectable()->GetObject().Name(), "Chapters");
    Press("Jump");
    EXPECT_EQ(router->CurrentSelectable()->GetObject().Name(), "Chapter1");
    Press("SpecialAttack");
    EXPECT_EQ(router->CurrentSelectable()->GetObject().Name(), "Chapters");
    EXPECT_TRUE(menu->Open);
    Press("SpecialAttack");
    EXPECT_FALSE(menu->Open);
    EXPECT_EQ(Time::Scale(), 1);
}

/// However it was closed last, by a choice that took the game elsewhere or by backing out, the menu opens again with
/// nothing unfolded, the cursor on its top row and the list at its head, and stays open.
TEST_F(DebugMenuTest, ItOpensAgainFoldedAtTheTopHoweverItWasClosed) {
    SceneObject& list = *Scenes::FindObject("DebugMenu")->FindChild("Panel/View/List");
    const auto fixedItem = [&](std::string_view name) { return list.FindChild(name); };
    const auto pushTo = [&](std::string_view name) {
        for (int step = 0; step < 60 && router->CurrentSelectable()->GetObject().Name() != name; ++step) Push({0, -1});
        ASSERT_EQ(router->CurrentSelectable()->GetObject().Name(), name);
    };
    struct Closing {
        std::string_view name;
        std::function<void()> close;
    };
    const std::vector<Closing> closings{
        {"a scene from the list",
         [&] {
             pushTo("Scenes");
             Press("Jump");
             pushTo("World_1_Practice");
             Press("Jump");
             ASSERT_TRUE(RunUntil([] {
                 return Scenes::ActiveName() == "World_1_Practice" && !SceneLoader::instance()->_isSceneLoading;
             }));
         }},
        {"back out of a fixed item",
         [&] {
             Press("Jump");
             Press("SpecialAttack");
             Press("SpecialAttack");
         }},
        {"back on a row of the room",
         [&] {
             GoToRow("GameplayTweaks");
             Press("SpecialAttack");
         }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        OpenByKey();
        close();
        ASSERT_FALSE(menu->Open);
        RunFrames(10);

        OpenByKey();
        const auto expectFolded = [&](std::string_view when) {
            for (const std::string_view item : {"Chapters", "Stores", "Scenes"}) {
                EXPECT_FALSE(fixedItem(item)->GetComponent<UI_DebugMenu_OpenDropdown>()->IsOpen()) << item;
                EXPECT_FLOAT_EQ(RectTransform::Of(*fixedItem(item)).Size().y, 52) << item << " is unfolded " << when;
            }
        };
        expectFolded("as it shows");
        RunFrames(10);
        EXPECT_TRUE(menu->Open) << "nothing from before acts on the new opening";
        EXPECT_EQ(router->CurrentSelectable()->GetObject().Name(), "Chapters");
        EXPECT_EQ(router->EnteredLevels(), 0);
        expectFolded("a moment later");
        EXPECT_EQ(RectTransform::Of(list).AnchoredPosition().y, 0) << "the list is scrolled";
        VirtualKeys::Press(Key::F1);
        RunFrames(2);
    }
}

TEST_F(DebugMenuTest, ItIsDrawnOverTheContinuePromptAndItsCover) {
    ShowContinuePrompt();
    OpenByKey();
    RunSeconds(0.5f);
    // A point of the hovered top row clear of its caption: the row's own colour, not darkened by anything.
    SceneObject& top = *Scenes::FindObject("DebugMenu")->FindChild("Panel/View/List/Chapters");
    RectTransform& rect = RectTransform::Of(top);
    const Vec2i at(rect.LocalToScreen({rect.Area().Min().x + 6, rect.Area().Center().y}));
    EXPECT_EQ(Rendering::Capture().At(at.x, at.y), Color32(top.GetComponent<Image>()->GetColor()));
}

/// A screen beneath reads the same pad: the presses that work the menu and close it are not its answer, and it answers
/// again once the menu has gone.
TEST_F(DebugMenuTest, TheScreenBeneathTakesNoneOfItsPressesAndAnswersOnceItHasGone) {
    const auto mainMenu = [] { return Scenes::FindObject("Menu")->GetComponent<UI_ScreenManager>(); };
    const auto reach = [&](std::string_view screen) {
        return RunUntil(
            [&] { return mainMenu()->CurrentScreen()->ScreenName() == screen && !mainMenu()->Transitioner()->Fading; },
            20);
    };
    struct Beneath {
        std::string_view name;
        std::function<void()> show;
        /// Whether the screen has taken a press, and a press that it takes.
        std::function<bool()> answered;
        InputAction answer;
        /// The mode that the screen keeps the game in.
        GameStates under = GameStates::Paused;
    };
    const auto loaded = [&] {
        ASSERT_TRUE(RunUntil([] { return !SceneLoader::instance()->_isSceneLoading; }));
        RunSeconds(1);
    };
    const auto card = [] { return UI_TutorialSlideIn::Instance(); };
    const auto notice = [] { return UI_ItemPickup::Instance(); };
    const std::vector<Beneath> screens{
        {"the main menu's mode choice",
         [&] {
             GameState::CurrentState = GameStates::Paused;
             ASSERT_TRUE(reach("Title"));
             Press("Start");
             ASSERT_TRUE(reach("Mode"));
         },
         [&] { return mainMenu()->CurrentScreen()->ScreenName() != "Mode"; }, "SpecialAttack"},
        {"the continue prompt", [&] { ShowContinuePrompt(); },
         [] { return !UI_ContinueOrExit::instance()->IsEnabled(); }, "Jump"},
        {"a tutorial card",
         [&] {
             loaded();
             card()->Init("TUTORIAL_FIGHT_HEADER", "TUTORIAL_FIGHT_BODY", false);
             card()->SlideIn();
             ASSERT_TRUE(RunUntil([&] { return card()->Open; }, 5));
             RunSeconds(1);
         },
         [&] { return card()->State() != UI_TutorialSlideIn::SlideInState::Stay; }, "Jump", GameStates::Tutorial},
        {"the notice of a reward",
         [&] {
             loaded();
             notice()->ShowItemPickupMenu({{nullptr, 5, UI_ItemPickup::ItemPickupDisplayType::XP}});
             ASSERT_TRUE(RunUntil([&] { return notice()->CurrentRow() == 0; }, 5));
         },
         [&] { return notice()->CurrentRow() != 0; }, "Jump"},
    };
    for (const auto& [name, show, answered, answer, under] : screens) {
        SCOPED_TRACE(name);
        show();
        OpenByKey();
        Press("Jump");
        EXPECT_EQ(router->CurrentSelectable()->GetObject().Name(), "Chapter1");
        // Long enough for whatever a screen beneath starts on a press to have run its course.
        RunSeconds(1);
        Press("SpecialAttack");
        Press("SpecialAttack");
        ASSERT_FALSE(menu->Open);
        RunSeconds(0.5f);
        EXPECT_FALSE(answered()) << "it took a press meant for the menu";
        EXPECT_EQ(GameState::CurrentState, under);
        Press(answer);
        EXPECT_TRUE(RunUntil(answered, 2)) << "it answers once the menu has gone";
    }
}

TEST_F(DebugMenuTest, ClosingPutsBackTheModeAndTimeItFoundSoAPromptUnderneathAnswersAgain) {
    struct Found {
        GameStates state;
        float scale;
    };
    for (const Found found : {Found{GameStates::Playing, 1}, Found{GameStates::Paused, 0},
                              Found{GameStates::Tutorial, 0}, Found{GameStates::Playing, 0.5f}}) {
        GameState::CurrentState = found.state;
        Time::SetScale(found.scale);
        OpenByKey();
        EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
        VirtualKeys::Press(Key::F1);
        RunFrames(2);
        EXPECT_FALSE(menu->Open);
        EXPECT_EQ(GameState::CurrentState, found.state);
        EXPECT_EQ(Time::Scale(), found.scale);
    }
}

TEST_F(DebugMenuTest, ClosingAfterWhatWasPausedUnderneathHasEndedLeavesTheGameGoing) {
    GameState::CurrentState = GameStates::Paused;
    Time::SetScale(0);
    OpenByKey();
    // A voiced line runs on in real time and ends while the menu is up, setting the game going again.
    GameState::CurrentState = GameStates::Playing;
    Time::SetScale(1);
    VirtualKeys::Press(Key::F1);
    RunFrames(2);
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebugMenuTest, TheLongestRowUnfoldsWithinTheView) {
    OpenByKey();
    GoToRow("GameplayTweaks");
    Press("Jump");
    RunSeconds(0.5f);
    RectTransform& view = RectTransform::Of(*Scenes::FindObject("DebugMenu")->FindChild("Panel/View"));
    const float bottom = view.LocalToScreen(view.Area().Min()).y;
    const Ref<UI_DebugMenu_ValueHolder> last = RowOf("GameplayTweaks")->ValueHolders().back();
    RectTransform& entry = RectTransform::Of(last->GetObject());
    EXPECT_GE(entry.LocalToScreen(entry.Area().Min()).y, bottom) << last->ParameterName() << " is cut off";
}

TEST_F(DebugMenuTest, AFoldWithLessInsideThanItsLeastHeightKeepsThatHeight) {
    LoadScene(R"(
        Row:
          RectTransform: {size: [300, 10]}
          UI_DebugMenu_OpenDropdown: {_mask: Mask, _container: Mask/Inside, _openTime: 0.2, _minHeight: 52}
          children:
            Mask:
              RectTransform: {size: [300, 10]}
              children: {Inside: {RectTransform: {size: [300, 20]}}}
    )");
    Get<UI_DebugMenu_OpenDropdown>("Row")->ToggleDropdown(true);
    RunFrames(30);
    EXPECT_FLOAT_EQ(RectTransform::Of(*Scenes::FindObject("Row")).Size().y, 52);
    EXPECT_FLOAT_EQ(RectTransform::Of(*Scenes::FindObject("Mask")).Size().y, 52);
}

TEST_F(DebugMenuTest, AFightersRowSwitchesItsLabelAndWhetherItCanBeHit) {
    EnterScene("World_1_Corridor");
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    menu->OpenMenu();
    const Ref<UI_DebugMenu_Option> row = RowOf(player->GetObject().Name());
    ASSERT_TRUE(row);
    std::vector<std::string> listed;
    for (const Ref<UI_DebugMenu_ValueHolder>& entry : row->ValueHolders()) listed.push_back(entry->ParameterName());
    EXPECT_THAT(listed, testing::ElementsAre("mDebug_TurnOnText", "DEBUG_ForceStun", "_CanNotGetHit"));
    EntryOf(*row, "_CanNotGetHit")->SetValue();
    EXPECT_TRUE(player->mCannotGetHit);
    EntryOf(*row, "mDebug_TurnOnText")->SetValue();
    menu->CloseMenu();
    RunFrames(2);
    EXPECT_TRUE(player->GetObject().GetComponentInChildren<Debug_EnemyEntity_Text>()) << "its own label is up";
}

TEST_F(DebugMenuTest, EveryChangeWritesEveryEntryBackSoActionSwitchesActAgain) {
    PickCharacters();
    menu->OpenMenu();
    const Ref<UI_DebugMenu_Option> row = RowOf("GameplayTweaks");
    ASSERT_TRUE(row);
    const auto money = [] { return PlayerGlobalInventory::instance()->Of(PlayerCharacters::Ridoze).Money; };
    const float before = money();
    const Ref<UI_DebugMenu_ValueHolder> addMoney = EntryOf(*row, "AddMoney");
    addMoney->ToggleSelected(true);
    for (int step = 0; step < 3; ++step) addMoney->ChangeFloatIncrementAmount(true);
    EXPECT_EQ(addMoney->CurrentIncrement(), 10);
    addMoney->SetValue();
    EXPECT_FLOAT_EQ(money(), before + 10);
    EntryOf(*row, "ShowAllDebug")->SetValue();
    EXPECT_TRUE(GameplayTweaks::instance()->ShowAllDebug);
    EXPECT_FLOAT_EQ(money(), before + 20) << "the money entry shows 10 and is given again";
}

TEST_F(DebugMenuTest, AFloatEntryStepsFromOneThroughTheTable) {
    menu->OpenMenu();
    const Ref<UI_DebugMenu_ValueHolder> zoom = EntryOf(*RowOf("GameplayTweaks"), "CameraZoom");
    ASSERT_EQ(zoom->HolderType(), UI_DebugMenu_ValueHolder::ValueHolderType::Float);
    struct Step {
        int ups;
        float increment;
    };
    for (const auto [ups, increment] :
         {Step{0, 1}, Step{1, 0.1f}, Step{-1, -0.01f}, Step{-20, -1000}, Step{20, 1000}}) {
        zoom->ToggleSelected(true);
        for (int i = 0; i < std::abs(ups); ++i) zoom->ChangeFloatIncrementAmount(ups > 0);
        EXPECT_FLOAT_EQ(zoom->CurrentIncrement(), increment) << ups << " steps";
    }
    zoom->ToggleSelected(true);
    zoom->ChangeFloatIncrementAmount(true);
    zoom->SetValue();
    EXPECT_EQ(zoom->Label(), "CameraZoom: 0.10");
    EXPECT_FLOAT_EQ(GameplayTweaks::instance()->CameraZoom, 0.1f);
}

TEST_F(DebugMenuTest, OpeningAgainRebuildsTheRowsWithFreshValues) {
    menu->OpenMenu();
    const Ref<UI_DebugMenu_Option> first = RowOf("HitstopManager");
    const size_t rows = menu->Rows().size();
    menu->CloseMenu();
    HitstopManager::instance()->PauseTime = 0.5f;
    menu->OpenMenu();
    RunFrames();
    EXPECT_FALSE(first) << "the rows of the first opening are gone";
    EXPECT_EQ(menu->Rows().size(), rows);
    EXPECT_EQ(EntryOf(*RowOf("HitstopManager"), "PauseTime")->Label(), "PauseTime: 0.50");
    EXPECT_EQ(router->TopLevelItems().size(), rows + router->FixedItemCount());
}

TEST_F(DebugMenuTest, AResetForANewGameRemovesTheBuiltRowsAndKeepsTheFixedItems) {
    menu->OpenMenu();
    const int fixed = router->FixedItemCount();
    const Ref<UI_DebugMenu_Option> row = RowOf("GameplayTweaks");
    menu->CloseMenu();
    menu->Reset();
    RunFrames();
    EXPECT_FALSE(row);
    EXPECT_EQ(router->TopLevelItems().size(), fixed);
    menu->OpenMenu();
    RunFrames();
    EXPECT_EQ(router->FixedItemCount(), fixed) << "the next build still knows which items are fixed";
}

TEST_F(DebugMenuTest, TheCursorActsOncePerPressAndNeverDiagonally) {
    menu->OpenMenu();
    RunFrames();
    const Ref<UI_DebugMenu_InputSelectable> first = router->CurrentSelectable();
    pad->Move({0, -1});
    RunFrames(10);
    const Ref<UI_DebugMenu_InputSelectable> second = router->CurrentSelectable();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Navigation().Up, first.As<UI_InputSelectable>()) << "one step for one push, however long";
    pad->Move({});
    RunFrames(2);
    pad->Move({-1, -1});
    RunFrames(4);
    EXPECT_EQ(router->CurrentSelectable(), second) << "a diagonal goes nowhere";
    pad->Move({});
    RunFrames(2);

    // Both triggers at once step only down.
    GoToRow("GameplayTweaks");
    Press("Jump");
    Push({0, -1});
    const Ref<UI_DebugMenu_ValueHolder> zoom = router->CurrentSelectable()->GetComponent<UI_DebugMenu_ValueHolder>();
    ASSERT_EQ(zoom->ParameterName(), "CameraZoom");
    Press("Recruit");
    EXPECT_FLOAT_EQ(zoom->CurrentIncrement(), -0.01f) << "the left trigger steps down";
    pad->Hold("Recruit");
    pad->Hold("Block");
    RunFrames(3);
    pad->ReleaseAll();
    RunFrames(2);
    EXPECT_FLOAT_EQ(zoom->CurrentIncrement(), -0.1f) << "with both at once only the left one counts";
    Press("Block");
    EXPECT_FLOAT_EQ(zoom->CurrentIncrement(), -0.01f);
}

TEST_F(DebugMenuTest, TheSceneListHoldsTheWorldScenesAndLoadsOne) {
    // Opened over a paused screen: the scene it loads is played all the same.
    GameState::CurrentState = GameStates::Paused;
    Time::SetScale(0);
    menu->OpenMenu();
    const Ref<UI_DebugMenu_SceneOptionLoader> scenes = Scenes::FindObject("DebugMenu")
                                                           ->FindChild("Panel/View/List/Scenes")
                                                           ->GetComponent<UI_DebugMenu_SceneOptionLoader>();
    std::vector<std::string> names;
    for (const auto& entry : scenes->Entries()) names.push_back(entry->ParameterName());
    EXPECT_THAT(names, testing::Contains("World_1_Canteen"));
    EXPECT_THAT(names, testing::Not(testing::Contains("MainMenu")));

    router->SetCurrentSelectable(scenes->GetComponent<UI_DebugMenu_InputSelectable>(), false);
    Press("Jump");
    for (int step = 0; step < 10 && router->CurrentSelectable()->GetObject().Name() != "World_1_Canteen"; ++step)
        Push({0, -1});
    Press("Jump");
    EXPECT_FALSE(menu->Open);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_1_Canteen"; }));
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebugMenuTest, EverySceneOfTheListLoads) {
    const auto list = [] {
        return Scenes::FindObject("DebugMenu")
            ->FindChild("Panel/View/List/Scenes")
            ->GetComponent<UI_DebugMenu_SceneOptionLoader>();
    };
    menu->OpenMenu();
    const size_t count = list()->Entries().size();
    ASSERT_GT(count, 30u);
    for (size_t i = 0; i < count; ++i) {
        menu->OpenMenu();
        const Ref<UI_DebugMenu_ValueHolder> entry = list()->Entries()[i];
        const std::string name = entry->ParameterName();
        entry->SetValue();
        EXPECT_FALSE(menu->Open);
        EXPECT_TRUE(
            RunUntil([&] { return Scenes::ActiveName() == name && !SceneLoader::instance()->_isSceneLoading; }, 30))
            << name << ", still in " << Scenes::ActiveName();
    }
}

TEST_F(DebugMenuTest, AStoreShortcutOpensItsTestStoreForThePlayerPresentOrStaysShut) {
    menu->OpenMenu();
    menu->OpenEquipStore();
    EXPECT_TRUE(menu->Open) << "with nobody playing there is no shopper";

    EnterScene("World_1_Corridor");
    menu->OpenMenu();
    menu->OpenMovesStore();
    EXPECT_FALSE(menu->Open);
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused) << "the store expects the game paused";
    EXPECT_EQ(Time::Scale(), 0);
    const Ref<UI_StoreScreenV2> store = UI_StoreScreenV2::Instance();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->StoreDisplayData, Assets::Load<Data_Store>("stores/debug/DebugMoves"));
    EXPECT_EQ(store->CurrentShopper(), 0);
    EXPECT_TRUE(RunUntil([&] { return store->IsShowing(); }, 5));
}

TEST_F(DebugMenuTest, AStoreShortcutGoesToTheSecondSlotWhenTheFirstIsEmpty) {
    EnterScene("World_1_Corridor");
    PlayerManager& slots = *PlayerManager::Instance();
    const Ref<Player> second = slots.PlayerOne();
    slots.SetPlayerOne(nullptr);
    slots.SetPlayerTwo(second);
    menu->OpenMenu();
    menu->OpenEquipStore();
    EXPECT_FALSE(menu->Open);
    EXPECT_EQ(UI_StoreScreenV2::Instance()->CurrentShopper(), 1);
}

} // namespace
} // namespace TVX
