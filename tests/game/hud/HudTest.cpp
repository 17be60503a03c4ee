/*
 * Runs the HUD inside a booted game and reads it back from the scene: text strings, active flags,
 * sprite names and canvas alpha, found by path under a player's panel. A test changes one source,
 * such as the settings, the purse or the recruit, raises the matching notice where a plain write
 * has none, lets frames run if the result needs them, and then compares. The global settings, the
 * inventory and the variable assets are shared objects reached through their own accessors, so the
 * order of change, notice and read matters throughout.
 */
#include <utility>

#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/types/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/variables/BoolVariable.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/player/UI_HUD_Player.h"
#include "game/hud/player/UI_Meter.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerRecruit.h"

namespace TVX {
namespace {

using ::testing::Contains;
using HUDType = UI_HUD_Player::HUDType;

// Panels are addressed by slot, 0 for player one and 1 for player two.
class HudTest : public GameTest {
protected:
    // The HUD is fetched first because the wait asks it whether it is ready. The assertion is
    // fatal, so a HUD that never gets ready ends the test before its body touches a panel.
    void SetUp() override {
        BootInPlay();
        hud = UI_HUDManager::Instance();
        ASSERT_TRUE(RunUntil([&] { return hud->IsReady(); }));
    }

    // Applies the change to the shared settings and then raises the event by hand. Everything the
    // callback sets is in place before the listeners run, so several settings can be changed under
    // one notice.
    static void ChangeSettings(const std::function<void(GlobalSettings&)>& change) {
        change(*GlobalSettings::instance());
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
    }

    // The path is relative to the panel's own object, as in "Live/Money". It must name an existing
    // object with a Text on it, because the result of each lookup is used at once.
    UI_HUD_Player& Panel(int slot) const { return *hud->GetPlayerHud(slot); }
    std::string TextOf(int slot, std::string_view path) const {
        return Panel(slot).GetObject().FindChild(path)->GetComponent<Text>()->GetText();
    }

    Ref<UI_HUDManager> hud;
};

// No frames are run in this test, so each change has to reach the panels within the call that
// makes it.
TEST_F(HudTest, TheSecondPanelShowsInCoopAndEveryPromptFollowsTheLanguage) {
    EXPECT_FALSE(Panel(1).GetObject().ActiveSelf());
    ChangeSettings([](GlobalSettings& settings) { settings.SetSinglePlayer(false); });
    ASSERT_TRUE(Panel(1).GetObject().ActiveSelf());
    EXPECT_EQ(Panel(1).CurrentHUDType(), HUDType::PressXToJoin);
    EXPECT_EQ(TextOf(1, "Join/Prompt"), "PRESS <sprite=2> TO JOIN");

    // Player two's prompt is translated while it is already showing, without the panel being
    // toggled again.
    ChangeSettings([](GlobalSettings& settings) { settings.SetSubtitleLanguage(LocalizationLanguages::German); });
    EXPECT_EQ(TextOf(1, "Join/Prompt"), "<sprite=2> ZUM MITSPIELEN");
    EXPECT_EQ(TextOf(0, "Live/Level"), "LV");

    // The wait text comes and goes with its plate.
    SceneObject& plate = *Panel(1).GetObject().FindChild("Wait");
    Panel(1).ToggleHUDType(HUDType::PleaseWait);
    EXPECT_TRUE(plate.ActiveSelf() && plate.FindChild("Label")->ActiveSelf());
    EXPECT_EQ(TextOf(1, "Wait/Label"), "BITTE WARTEN");
    Panel(1).ToggleHUDType(HUDType::PressXToJoin);
    EXPECT_FALSE(plate.ActiveSelf());
}

/// The join prompt's glyph is the one of the device in use, as soon as it is in use: touch play shows the touch sheet,
/// and a pad or keyboard taken up again brings its own back.
TEST_F(HudTest, TheJoinPromptFollowsTheDeviceInUse) {
    ChangeSettings([](GlobalSettings& settings) { settings.SetSinglePlayer(false); });
    const auto sheet = [&] {
        return Panel(1).GetObject().FindChild("Join/Prompt")->GetComponent<Text>()->GetSpriteAsset()->Name();
    };
    // The variable is a loaded asset that stands for the device in use. Setting it here takes the
    // place of real input, and the two frames after each change give the prompt time to swap its
    // sheet.
    BoolVariable& gamepad = *Assets::Load<BoolVariable>("boot/variables/GamepadActive");
    gamepad.SetValue(true);
    RunFrames(2);
    // The first sheet is remembered by name instead of being spelled out. Whichever sheet it is,
    // it must differ from the touch one and must be the one that returns at the end.
    const std::string before = sheet();
    EXPECT_NE(before, "Touch");
    gamepad.SetValue(false);
    RunFrames(2);
    EXPECT_EQ(sheet(), "Touch");
    gamepad.SetValue(true);
    RunFrames(2);
    EXPECT_EQ(sheet(), before);
}

TEST_F(HudTest, ThePlayersPanelIsLiveAndItsBarsFollowTheFight) {
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    ASSERT_TRUE(player);
    EXPECT_EQ(Panel(0).CurrentHUDType(), HUDType::Active);

    UI_Meter_Stamina& stamina = *Panel(0).StaminaMeter();
    RunSeconds(1);
    EXPECT_EQ(stamina.LitBars(), 10);
    for (const auto& [left, bars] : {std::pair{0.05f, 1}, {0.1f, 2}, {0.55f, 6}, {1.0f, 10}}) {
        // The share is turned into points of the player's own starting stamina, with the fraction
        // cut off, so the table does not depend on how much stamina the character has.
        player->SetStamina(static_cast<int>(left * static_cast<float>(player->StartingStamina)));
        player->OnEntityDamaged.Invoke();
        RunSeconds(1);
        EXPECT_EQ(stamina.LitBars(), bars) << left;
    }
}

// Below 1000, grey zeros fill the whole part up to four places: 7.5 has one digit and gets three
// zeros, 123 has three and gets one. From there the decimals give way to the digits: 4567.21 keeps
// one, 12345.6 keeps none and rounds to 12346. Anything above the cap reads 99999.
TEST_F(HudTest, MoneyKeepsFourPlacesWithGreyZerosAndStopsAtTheCap) {
    for (const auto& [money, shown] : {
             std::pair{0.0f, "<color=#636163>000</color>0.00"},
             {7.5f, "<color=#636163>000</color>7.50"},
             {123.0f, "<color=#636163>0</color>123.00"},
             {4567.21f, "4567.2"},
             {12345.6f, "12346"},
             {99998.9f, "99999"},
             {150000.0f, "99999"},
         }) {
        // The text is set directly on the panel, so neither the purse nor a refresh plays a part
        // in these rows.
        Panel(0).SetMoneyText(money);
        EXPECT_EQ(TextOf(0, "Live/Money"), shown) << money;
    }
}

/// The panel writes the money only when it has changed, and still follows every change made in play.
TEST_F(HudTest, TheMoneyShownFollowsThePlayersPurseFromFrameToFrame) {
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    ASSERT_TRUE(player);
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    // This is a reference into the inventory, so the assignments in the loop change the player's
    // real money and not a copy.
    float& purse = inventory.Of(player->ClassNameToPlayerCharacter()).Money;
    // The rows cover a small change, the same amount twice, a drop to zero and a return to an
    // amount shown before. The last one would fail if an old amount were taken for the current
    // one.
    for (const auto& [money, shown] : {
             std::pair{3.0f, "<color=#636163>000</color>3.00"},
             {3.25f, "<color=#636163>000</color>3.25"},
             {3.25f, "<color=#636163>000</color>3.25"},
             {0.0f, "<color=#636163>000</color>0.00"},
             {3.0f, "<color=#636163>000</color>3.00"},
         }) {
        purse = money;
        // Writing a plain float tells nobody, so the change has to be announced before the frame
        // in which the panel is expected to show it.
        inventory.InventoryChanged();
        RunFrames(1);
        EXPECT_EQ(TextOf(0, "Live/Money"), shown) << money;
    }
}

/// At the next refresh, the unchanged money is written again into a text that no longer shows it: one written over, or
/// another text put in the panel's hands, as the debug menu or a clip's track can.
TEST_F(HudTest, TheMoneyComesBackIntoATextThatNoLongerShowsIt) {
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    ASSERT_TRUE(player);
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    inventory.Of(player->ClassNameToPlayerCharacter()).Money = 3.25f;
    // Announces a change although the amount stays at 3.25. A panel that compared only the amount
    // with the last one written would leave the text alone here.
    const auto refresh = [&] {
        inventory.InventoryChanged();
        RunFrames(1);
    };
    refresh();
    const std::string shown = "<color=#636163>000</color>3.25";
    Text& money = *Panel(0).GetObject().FindChild("Live/Money")->GetComponent<Text>();
    ASSERT_EQ(money.GetText(), shown);

    money.SetText("");
    refresh();
    EXPECT_EQ(money.GetText(), shown) << "written over";

    // The new text is created beside the old one, under the same parent, and starts without the
    // amount.
    const Ref<Text> other = SceneObject::Create("OtherMoney", money.GetObject().Parent().Get())->AddComponent<Text>();
    // The panel's text reference is replaced through the type information, by the field's name, so
    // renaming that field means changing this string too. The value is handed over as the field's
    // type with the address of the reference, which has to be alive during the call.
    const Field& field = *Panel(0).GetType().FindField("_moneyText");
    field.Set(Panel(0), {field.type, &other});
    refresh();
    EXPECT_EQ(other->GetText(), shown) << "another text";
}

// The heads depend on both slots together. Slot 0 holds Zodir in the last two rows, yet its head
// is Ridoze in one and Zodir in the other. Both slots are therefore set before either head is
// read.
TEST_F(HudTest, TheTalkingHeadsAreAlwaysTheTwoFromDetentionOneBesideEachPanel) {
    for (const auto& [first, second, heads] : {
             std::tuple{PlayerCharacters::Tobiru, PlayerCharacters::Vadi,
                        std::pair{PlayerCharacters::Ridoze, PlayerCharacters::Zodir}},
             {PlayerCharacters::Zodir, PlayerCharacters::Zodir,
              std::pair{PlayerCharacters::Ridoze, PlayerCharacters::Zodir}},
             {PlayerCharacters::Zodir, PlayerCharacters::Ridoze,
              std::pair{PlayerCharacters::Zodir, PlayerCharacters::Ridoze}},
         }) {
        hud->SetPlayerHUDData(0, first);
        hud->SetPlayerHUDData(1, second);
        EXPECT_EQ(std::pair(hud->ChattyCharacter(0), hud->ChattyCharacter(1)), heads);
    }
}

// The fade is read from the one canvas group over the whole HUD. The alphas are compared exactly,
// so half a second has to be enough for each fade to finish, not merely to begin.
TEST_F(HudTest, TheHudStepsAsideForAConversationAndComesBack) {
    const Ref<CanvasGroup> group = Get<CanvasGroup>("GameplayCanvas/HUD");
    EXPECT_EQ(group->Alpha(), 1);
    UI_PortraitDialogSystem& portraits = *UI_DialogSystem::instance()->PortraitDialogSystem();
    // The script is chosen before the portraits are started, since the play call itself does not
    // name one.
    portraits.CurrentScript = UI_DialogSystem::instance()->GetScript("Detention_Opening_Zodir");
    portraits.PlayPortraits(true);
    RunSeconds(0.5f);
    EXPECT_EQ(group->Alpha(), 0);
    portraits.FullSkip();
    RunSeconds(0.5f);
    EXPECT_EQ(group->Alpha(), 1);
}

// The alpha is asserted to be 1 first, because a HUD that was already hidden would otherwise pass.
TEST_F(HudTest, TheHudFadesOutForTheMainMenuAndStaysOut) {
    const Ref<CanvasGroup> group = Get<CanvasGroup>("GameplayCanvas/HUD");
    ASSERT_EQ(group->Alpha(), 1);
    EnterScene("MainMenu");
    RunSeconds(0.5f);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(HudTest, TheRecruitShowsItsFaceAndAHeartForEachItMayHave) {
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    PlayerRecruit& recruit = *player->GetComponent<PlayerRecruit>();
    const Ref<SceneObject> group = Panel(0).GetObject().FindChild("Live/Recruit");
    // Walks the six heart objects H0 to H5 and returns how many are full and how many are active.
    // Hidden hearts are skipped before their sprite is looked at, so what a hidden heart last
    // showed cannot disturb the count.
    const auto hearts = [&] {
        std::pair<int, int> fullAndShown;
        for (int i = 0; i < 6; ++i) {
            const Ref<Image> heart = group->FindChild("Hearts/H" + std::to_string(i))->GetComponent<Image>();
            if (!heart->GetObject().ActiveSelf()) continue;
            ++fullAndShown.second;
            fullAndShown.first += heart->GetSprite()->Name() == "HeartFull" ? 1 : 0;
        }
        return fullAndShown;
    };
    using enum enumDifficultyType;
    // The shown hearts are the most the recruit may have at that tier, and the full ones are what
    // it has left. A thug with 3 left shows three full hearts on Normal, but three full and one
    // other on Tough.
    for (const auto& [kind, left, tier, full, shown] : {
             std::tuple{EnemyClassType::MaleThug, 3, Normal, 3, 3},
             {EnemyClassType::MaleThug, 3, Tough, 3, 4},
             {EnemyClassType::Wrestler, 2, Nightmare, 2, 5},
         }) {
        recruit.SetRecruit(kind, left, 0, tier, CharacterVariationTypes::Variation1);
        hud->UpdatePlayerHUD();
        ASSERT_TRUE(group->ActiveSelf()) << EnumName(kind);
        EXPECT_TRUE(group->FindChild("Portrait")->GetComponent<Image>()->GetSprite());
        EXPECT_EQ(hearts(), std::pair(full, shown)) << EnumName(kind) << " " << EnumName(tier);
    }
    // Losing the last health must hide the group by itself: no HUD update is called before the
    // check. The update after the reset then has to leave it hidden.
    recruit.SetAssistHealth(0);
    EXPECT_FALSE(group->ActiveSelf());
    recruit.Reset();
    hud->UpdatePlayerHUD();
    EXPECT_FALSE(group->ActiveSelf());
}

TEST_F(HudTest, ARecruitOfAKindWithoutASummonEntryIsReportedAndKeepsTheGroupAsItWas) {
    PlayerRecruit& recruit = *PlayerManager::Instance()->PlayerOne()->GetComponent<PlayerRecruit>();
    // Takes away whatever was reported during boot, so that the check below sees the errors of
    // this one call.
    TakeErrors();
    recruit.SetRecruit(EnemyClassType::ZombieSchoolBoy, 3, 0, enumDifficultyType::Normal,
                       CharacterVariationTypes::Variation1);
    EXPECT_THAT(TakeErrors(), Contains("Cannot set this enemy: ZombieSchoolBoy"));
    EXPECT_TRUE(Panel(0).GetObject().FindChild("Live/Recruit")->ActiveSelf());
}

} // namespace
} // namespace TVX
