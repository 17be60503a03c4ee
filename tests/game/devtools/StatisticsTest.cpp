/*
 * Tests the statistics overlay, the numbers on the player meters and the scene information panel.
 * Events are fed in through direct calls, moved players or changed stamina, and the results are
 * read back as the text a developer would see, so the exact wording, tabs and line breaks are part
 * of what is checked. The overlay gathers its counts whether or not it is shown; function keys
 * switch only the display. Text drawn by components needs a frame to catch up, while the overlay's
 * sections can be read at once.
 */
#include <gmock/gmock.h>

#include "engine/input/VirtualDevices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/SpawnPlayer.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/devtools/SceneInfoDisplay.h"
#include "game/devtools/UI_Meter_DebugText.h"
#include "game/devtools/UI_TestBed.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"

namespace TVX {
namespace {

using testing::HasSubstr;

class StatisticsTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        // Fetched after Boot, since the overlay is taken as already there; no test creates one.
        overlay = UI_TestBed::Instance();
    }

    Ref<UI_TestBed> overlay;
};

TEST_F(StatisticsTest, CountsWhileHiddenAndListsItAllWhenShown) {
    for (int i = 0; i < 10; ++i) overlay->AddDeath("MaleThug");
    overlay->AddDeathByPlayer(1, "MaleThug");
    EXPECT_FALSE(overlay->IsShown(UI_TestBed::EnemyDeaths));
    VirtualKeys::Press(Key::F3);
    RunFrames(2);
    ASSERT_TRUE(overlay->IsShown(UI_TestBed::EnemyDeaths));
    const std::string shown = overlay->GetObject().FindChild("Panel/Deaths")->GetComponent<Text>()->GetText();
    // The kill credited to player 1 is listed in its own part and leaves the upper count at 10,
    // not 11.
    EXPECT_EQ(shown, "(3) EnemyDeath\t\nMaleThug:\t10\n---Killed by player---\nPlayer 1\nMaleThug:\t1\n");
    overlay->AddDeath("Cyborg");
    // No frame runs between the new death and this check, so a visible section has to be rewritten
    // within the call itself.
    EXPECT_THAT(overlay->GetObject().FindChild("Panel/Deaths")->GetComponent<Text>()->GetText(),
                HasSubstr("Cyborg:\t1"))
        << "a shown section follows at once";
    VirtualKeys::Press(Key::F3);
    RunFrames(2);
    EXPECT_FALSE(overlay->GetObject().FindChild("Panel")->ActiveSelf()) << "the panel hides with its last section";
}

TEST_F(StatisticsTest, MoneyReceivedIsListedByCharacterWithATotal) {
    PlayerGlobalInventory::instance()->ReceiveMonies(PlayerCharacters::Zodir, 2.5f);
    // The section's text can be asked for without showing the panel. The character Zodir is listed
    // under ID 1, and the amount has two decimals.
    EXPECT_EQ(overlay->SectionText(UI_TestBed::Money),
              "(6) Money Collected\t\nPlayer ID (1):\t2.50\nTotal Money collected = 2.50\n");
    // All three values are exact as floats, 1234567 being below 2^24, so the expected digits owe
    // nothing to rounding.
    for (const auto& [value, text] : {std::pair{0.0f, "0.00"}, {1234.5f, "1,234.50"}, {1234567.f, "1,234,567.00"}})
        EXPECT_EQ(WithThousands(value), text);
}

TEST_F(StatisticsTest, APlayerWhoStandsStillWalksNoDistance) {
    SkipOpeningConversation();
    EnterScene("World_1_Detention");
    const Ref<Player> player = SpawnPlayer({0, 0, -2});
    RunFrames(3);
    // Reads the distance out of the text shown for player 0. The marker "(0):" with its tab is
    // five characters long, so the number starts five past the match. A player without an entry
    // yet counts as zero.
    const auto walked = [&] {
        const std::string text = overlay->SectionText(UI_TestBed::Distance);
        const size_t at = text.find("(0):\t");
        return at == std::string::npos ? 0.0f : std::stof(text.substr(at + 5));
    };
    const float before = walked();
    RunFrames(10);
    EXPECT_FLOAT_EQ(walked(), before);
    // The player is moved by hand, not walked, so the expected gain is known: 3 units along x.
    player->GetObject().SetPosition(player->GetObject().Position() + Vec3(3, 0, 0));
    RunFrames();
    EXPECT_NEAR(walked(), before + 3, 0.006f);
}

TEST_F(StatisticsTest, MeterNumbersShowOnlyWithTheirSwitchButKeepCounting) {
    SkipOpeningConversation();
    EnterScene("World_1_Detention");
    RunFrames(5);
    const std::vector<Ref<UI_Meter_DebugText>> numbers = Scenes::FindAll<UI_Meter_DebugText>();
    ASSERT_FALSE(numbers.empty());
    const Ref<Text> text = numbers.front()->GetComponent<Text>();
    EXPECT_FALSE(text->IsEnabled());
    // The text is filled in even while hidden. The second number may not start with a zero, so a
    // maximum of 0 would fail here.
    EXPECT_THAT(text->GetText(), testing::MatchesRegex("[0-9]+/[1-9][0-9]*"));
    GameplayTweaks::instance()->DebugHUDText = true;
    RunFrames();
    EXPECT_TRUE(text->IsEnabled());
}

TEST_F(StatisticsTest, MeterNumbersFollowTheirPlayerAndComeBackWhenWrittenOver) {
    SkipOpeningConversation();
    EnterScene("World_1_Detention");
    RunFrames(5);
    Ref<UI_Meter_DebugText> numbers;
    for (const Ref<UI_Meter_DebugText>& each : Scenes::FindAll<UI_Meter_DebugText>()) {
        if (each.As<UI_Meter_DebugText_Stamina>()) numbers = each;
    }
    ASSERT_TRUE(numbers);
    const Ref<Text> text = numbers->GetComponent<Text>();
    // Sets every player, so it doesn't matter which of them the chosen meter belongs to.
    const auto setStamina = [](int stamina) {
        for (const Ref<Player>& player : Scenes::FindAll<Player>()) player->SetStamina(stamina);
    };
    setStamina(1);
    RunFrames();
    EXPECT_THAT(text->GetText(), testing::StartsWith("1/"));
    // Stamina stays at 1 here, so writing only when the value changes would leave the foreign text
    // standing. The meter has to compare what is actually displayed.
    text->SetText("written over");
    RunFrames();
    EXPECT_THAT(text->GetText(), testing::StartsWith("1/")) << "the same numbers are written again";
    setStamina(2);
    RunFrames();
    EXPECT_THAT(text->GetText(), testing::StartsWith("2/"));
}

TEST_F(StatisticsTest, TheSceneInfoNamesTheRoomAndSaysWhenItHasNoBackground) {
    const Ref<SceneInfoDisplay> panel = SceneInfoDisplay::FindInstance();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsShown());
    VirtualKeys::Press(Key::F2);
    RunFrames(2);
    EXPECT_TRUE(panel->IsShown());
    // A bare scene with one empty object has neither a background nor doors. The panel found
    // earlier is read again afterwards, so it has to survive the load.
    LoadScene("Floor: {}");
    RunSeconds(0.5f);
    const auto line = [&](std::string_view name) {
        return panel->GetObject().FindChild("Panel/" + std::string(name))->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(line("ImageName"), "Image Name: N/A");
    EXPECT_EQ(line("DoorCount"), "Door Count: 0");
    EXPECT_THAT(line("SceneName"), testing::StartsWith("Scene Name: "));
}

} // namespace
} // namespace TVX
