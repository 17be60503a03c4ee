#include <optional>

#include "engine/input/VirtualDevices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/input/PlayerInput.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/ItemsFixture.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/phone/UI_BaseDisplayItem.h"
#include "game/phone/UI_MenuScreen_Phone.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/phone/UI_PhoneScreen_CharacterV2.h"
#include "game/phone/UI_PhoneScreen_OutfitsV2.h"
#include "game/phone/UI_PhoneScreen_Settings.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

/// Both phones of the gameplay interface, in a room of the school, driven by pad and finger.
class PhoneTest : public ItemsFixture {
protected:
    void SetUp() override {
        Boot();
        padOne.emplace(0);
        padTwo.emplace(1);
        EnterSlot(0);
        SkipOpeningConversation();
        // The pages' tutorial cards have been read; a card up would hold paging back.
        for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Settings"})
            EventManager::instance()->CallEvent(
                Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
        if (coop) GlobalSettings::instance()->SetSinglePlayer(false);
        EnterScene("World_1_Corridor");
        RunSeconds(1);
        phones = UI_PhoneManager::instance();
        ASSERT_TRUE(phones);
    }

    UI_PhoneDisplayManager& PhoneOf(int slot) const { return *phones->Phone(slot); }
    std::string PageOf(int slot) const { return PhoneOf(slot).ScreenManager->CurrentScreen()->ScreenName(); }
    void Press(int slot, InputAction action, float seconds = 0.4f) {
        (slot == 0 ? *padOne : *padTwo).Press(action);
        RunSeconds(seconds);
    }
    [[nodiscard]] bool ReachPlaying() {
        return RunUntil([&] { return GameState::CurrentState == GameStates::Playing && Time::Scale() == 1; });
    }

    /// Opens the phones and pages that phone to its settings.
    UI_PhoneScreen_Settings& OpenSettings(int slot) {
        Press(slot, "Start", 0.6f);
        for (int page = 0; page < 3; ++page) Press(slot, "Block");
        return *PhoneOf(slot).ScreenManager->CurrentScreen().As<UI_PhoneScreen_Settings>();
    }
    void Step(int slot, Vec2 direction) {
        VirtualPad& pad = slot == 0 ? *padOne : *padTwo;
        pad.Move(direction);
        RunFrames(2);
        pad.Move({});
        RunFrames(3);
    }

    bool coop = false;
    Ref<UI_PhoneManager> phones;
    std::optional<VirtualPad> padOne;
    std::optional<VirtualPad> padTwo;
};

TEST_F(PhoneTest, StartPausesOnThePhoneAndStartAgainRestartsTime) {
    Press(0, "Start", 0.6f);
    EXPECT_TRUE(phones->Open());
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(PageOf(0), "Character") << "the first opening of a run shows the first page";
    EXPECT_FALSE(PhoneOf(1).Router().CanReceiveInput()) << "nobody plays in the second slot";

    Press(0, "Start", 0);
    RunFrames(2);
    EXPECT_FALSE(phones->Open());
    EXPECT_TRUE(phones->CurrentlyAnimatingPhone());
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused) << "until the phone has put itself away";
    ASSERT_TRUE(ReachPlaying());
    EXPECT_FALSE(phones->CurrentlyAnimatingPhone());

    Press(0, "Start", 0.6f);
    EXPECT_EQ(PageOf(0), "Character") << "a later opening keeps the page";
}

TEST_F(PhoneTest, TriggersPageAndARefusedPageStillLetsStartClose) {
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    EXPECT_EQ(PageOf(0), "Map");
    Press(0, "Recruit");
    EXPECT_EQ(PageOf(0), "Character");
    Press(0, "Recruit", 0.05f);
    EXPECT_EQ(PageOf(0), "Character") << "the first page has nothing to its left";
    Press(0, "Start", 0);
    RunFrames(2);
    EXPECT_FALSE(phones->Open()) << "a refused page leaves the guard time as it was";
}

TEST_F(PhoneTest, StartRightAfterAPageChangeIsIgnored) {
    Press(0, "Start", 0.6f);
    Press(0, "Block", 0.05f);
    Press(0, "Start", 0);
    RunFrames(2);
    EXPECT_TRUE(phones->Open()) << "the new page has only just come up";
    RunSeconds(0.4f);
    Press(0, "Start", 0);
    RunFrames(2);
    EXPECT_FALSE(phones->Open());
}

TEST_F(PhoneTest, ChoosingFoodEatsItWhileTimeStandsStill) {
    Player& player = *PlayerManager::Instance()->PlayerOne();
    player.SetStamina(40);
    Inventory().ReceiveItem(Ridoze, Item("CanteenRoll"));
    Press(0, "Start", 0.6f);
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_CharacterV2>();
    EXPECT_EQ(page.BonusText(), "???") << "a food never tasted keeps its bonus a secret";
    Press(0, "Jump");
    EXPECT_GT(player.Stamina(), 40);
    EXPECT_EQ(Carried(Ridoze, "CanteenRoll"), 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(phones->Open());

    const int eaten = player.Stamina();
    Press(0, "Jump");
    EXPECT_EQ(player.Stamina(), eaten) << "an empty slot gives nothing";
}

TEST_F(PhoneTest, AnAccessoryIsWornFromTheOutfitsPageAndTakenOffAgain) {
    Inventory().ReceiveItem(Ridoze, Item("PiggybackBelt"));
    Inventory().ReceiveItem(Ridoze, Item("MoversGloves"));
    Press(0, "Start", 0.6f);
    Press(0, "Block");
    Press(0, "Block");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_OutfitsV2>();
    ASSERT_EQ(page.ScreenName(), "Outfits");
    const auto worn = [] { return PlayerAttributes::Instance()->Of(Ridoze).Equips; };

    Press(0, "Jump");
    EXPECT_EQ(page.Held(), Item("PiggybackBelt"));
    Press(0, "Jump");
    EXPECT_EQ(worn()[0], Item("PiggybackBelt")) << "the first slot offered is the left one";
    EXPECT_EQ(State().EquippedItems.Get(Ridoze)->at(0), "PiggybackBelt");

    Step(0, {1, 0});
    Press(0, "Jump");
    Step(0, {1, 0});
    Press(0, "Jump");
    EXPECT_EQ(worn()[1], Item("MoversGloves")) << "chosen for the right slot";

    Step(0, {-1, 0});
    Press(0, "Jump");
    EXPECT_TRUE(page.Unequipping()) << "a worn accessory asks before it comes off";
    Press(0, "SpecialAttack");
    EXPECT_FALSE(page.Unequipping());
    EXPECT_EQ(worn()[0], Item("PiggybackBelt")) << "back keeps it on";
    Press(0, "Jump");
    Press(0, "Jump");
    EXPECT_FALSE(worn()[0]);
    EXPECT_EQ(State().EquippedItems.Get(Ridoze)->at(0), "");
    EXPECT_TRUE(phones->Open());
}

TEST_F(PhoneTest, TheSettingsPageChangesTheGameAtOnce) {
    GlobalSettings::instance()->SetVolumes(0.5f, 1, 1);
    OpenSettings(0);
    EXPECT_EQ(PageOf(0), "Settings");
    Step(0, {1, 0});
    EXPECT_FLOAT_EQ(GlobalSettings::instance()->Volumes().Music, 0.51f) << "one step of the music slider";
    Step(0, {0, -1});
    Step(0, {0, -1});
    Step(0, {0, -1});
    Step(0, {1, 0});
    EXPECT_EQ(GlobalSettings::instance()->SubtitleLanguage(), LocalizationLanguages::French);
    Press(0, "Start", 0);
    ASSERT_TRUE(ReachPlaying()) << "closing from the settings restarts time too";
}

TEST_F(PhoneTest, QuittingAloneAsksFirst) {
    OpenSettings(0);
    for (int row = 0; row < 8; ++row) Step(0, {0, -1});
    Press(0, "Jump");
    auto& page = *PhoneOf(0).ScreenManager->CurrentScreen().As<UI_PhoneScreen_Settings>();
    EXPECT_TRUE(page.IsConfirmingQuit());
    Press(0, "SpecialAttack");
    EXPECT_FALSE(page.IsConfirmingQuit()) << "back closes the question";
    EXPECT_TRUE(phones->Open());
}

class CoopPhoneTest : public PhoneTest {
protected:
    CoopPhoneTest() { coop = true; }
};

TEST_F(CoopPhoneTest, EachPhoneServesOnlyItsOwnPlayer) {
    ASSERT_TRUE(PlayerManager::Instance()->PlayerTwo());
    Press(1, "Start", 0.6f);
    EXPECT_TRUE(PhoneOf(0).Router().CanReceiveInput());
    EXPECT_TRUE(PhoneOf(1).Router().CanReceiveInput());

    Press(1, "Block");
    EXPECT_EQ(PageOf(1), "Map");
    EXPECT_EQ(PageOf(0), "Character") << "the other player's phone stays where it was";
    Press(0, "Block");
    EXPECT_EQ(PageOf(0), "Map");

    Press(1, "Start", 0);
    ASSERT_TRUE(ReachPlaying());
    EXPECT_FALSE(phones->Open()) << "either player closes both phones";
    EXPECT_FALSE(PhoneOf(0).Router().CanReceiveInput());
}

TEST_F(CoopPhoneTest, ASecondPlayerDropsOutAndTheFirstPlaysOn) {
    UI_PhoneScreen_Settings& page = OpenSettings(1);
    for (int row = 0; row < 8; ++row) Step(1, {0, -1});
    Press(1, "Jump");
    EXPECT_FALSE(page.IsConfirmingQuit()) << "with a partner in the fight there is nothing to ask";
    EXPECT_FALSE(PlayerManager::Instance()->PlayerTwo());
    EXPECT_TRUE(PlayerManager::Instance()->PlayerOne());
    EXPECT_TRUE(GlobalSettings::instance()->SinglePlayer());
    EXPECT_TRUE(phones->Open()) << "the first player's phone stays up";
    Press(0, "Start", 0);
    ASSERT_TRUE(ReachPlaying());
}

TEST_F(CoopPhoneTest, ADeadPartnerGetsNoPhone) {
    PlayerManager::Instance()->PlayerTwo()->IsDead = true;
    Press(0, "Start", 0.6f);
    EXPECT_TRUE(PhoneOf(0).Router().CanReceiveInput());
    EXPECT_FALSE(PhoneOf(1).Router().CanReceiveInput());
    PlayerManager::Instance()->PlayerTwo()->IsDead = false;
}

} // namespace
} // namespace TVX
