#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/core/touch/UI_TouchController.h"
#include "game/core/variables/BoolVariable.h"
#include "game/hud/StepBelow.h"
#include "game/hud/UI_CombatInstructionManager.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/persistence/items/Data_MovesItem.h"

namespace TVX {
namespace {

class CombatInstructionTest : public GameTest {
protected:
    void SetUp() override {
        BootInPlay();
        manager = UI_CombatInstructionManager::Instance();
        ASSERT_TRUE(manager);
        card = manager->Card(0);
    }

    static Ref<Data_MovesItem> Move(std::string_view name) {
        return Assets::Load<Data_MovesItem>("items/moves/" + std::string(name));
    }
    int GlyphsShown() const {
        int shown = 0;
        for (const Ref<SceneObject>& glyph : card->GetObject().FindChild("Move/Inputs")->Children())
            shown += glyph->ActiveSelf() ? 1 : 0;
        return shown;
    }
    std::string Label(std::string_view path) const {
        return card->GetObject().FindChild(path)->GetComponent<Text>()->GetText();
    }
    bool Shown(std::string_view path) const { return card->GetObject().FindChild(path)->ActiveSelf(); }
    /// The sheet and text of each glyph on show, in order.
    static std::vector<std::string> Glyphs(const UI_CombatInstruction& of) {
        std::vector<std::string> glyphs;
        for (const Ref<SceneObject>& glyph : of.GetObject().FindChild("Move/Inputs")->Children()) {
            if (!glyph->ActiveSelf()) continue;
            const Ref<Text> text = glyph->GetComponent<Text>();
            glyphs.push_back(text->GetSpriteAsset()->Name() + " " + text->GetText());
        }
        return glyphs;
    }

    Ref<UI_CombatInstructionManager> manager;
    Ref<UI_CombatInstruction> card;
};

TEST_F(CombatInstructionTest, MovesLearnedTogetherFollowOneAnotherWithTheirOwnGlyphs) {
    manager->ShowCombatInstruction(0, Move("RidozeWarmUpKicks"));
    manager->ShowCombatInstruction(0, Move("VadiStageDive"));
    manager->ShowCombatInstruction(0, Move("ZodirAirThrow"));
    EXPECT_TRUE(card->Showing());
    EXPECT_EQ(card->Queued(), 2u);
    ASSERT_TRUE(RunUntil([&] { return card->GetObject().FindChild("Move")->ActiveSelf(); }, 3));
    EXPECT_EQ(Label("Header"), "NEW MOVE!");
    EXPECT_EQ(GlyphsShown(), 5);
    EXPECT_FALSE(card->GetObject().FindChild("Move/Title/Type")->ActiveSelf()) << "a normal move names no kind";

    ASSERT_TRUE(RunUntil([&] { return card->Queued() == 1 && card->GetObject().FindChild("Move")->ActiveSelf(); }, 12));
    EXPECT_EQ(GlyphsShown(), 3) << "the glyphs of a longer move are put away";
    EXPECT_EQ(Label("Move/Title/Type"), "(Running)");
    EXPECT_EQ(card->GetObject().FindChild("Move/Title/Type")->SiblingIndex(), 1);
    ASSERT_TRUE(RunUntil([&] { return !card->Showing() && card->Queued() == 0; }, 30));
    EXPECT_EQ(card->CurrentFrame(), 0) << "it folds away at the end";
}

TEST_F(CombatInstructionTest, ADojoNoticeTakesTheCardAndMovesWaitBehindIt) {
    manager->ShowAvailableInDojo(1);
    const Ref<UI_CombatInstruction> right = manager->Card(1);
    manager->ShowCombatInstruction(1, Move("RidozeWarmUpKicks"));
    manager->ShowCombatInstruction(1, Move("ZodirOneTwo"));
    EXPECT_EQ(right->Queued(), 2u);
    ASSERT_TRUE(RunUntil([&] { return right->GetObject().FindChild("Dojo")->ActiveSelf(); }, 3));
    EXPECT_FALSE(right->GetObject().FindChild("Move")->ActiveSelf()) << "the move part stays hidden";
    ASSERT_TRUE(RunUntil([&] { return right->Queued() == 1; }, 12));
    EXPECT_FALSE(card->Showing()) << "the other player's card is left alone";
}

/// A notice that comes while a move is on the card takes the card whole, and the move is shown again after it.
TEST_F(CombatInstructionTest, ADojoNoticeOverAMoveCardShowsTheNoticeAloneAndTheMoveAfter) {
    manager->ShowCombatInstruction(0, Move("RidozeHurdleKick"));
    ASSERT_TRUE(RunUntil([&] { return Shown("Move"); }, 3));
    manager->ShowAvailableInDojo(0);
    EXPECT_EQ(card->Queued(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Shown("Dojo"); }, 3));
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown("Move")) << "the move's part of the card stays folded away";
    EXPECT_FALSE(Shown("Move/Inputs"));
    EXPECT_EQ(Label("Move/Title/Name"), "");
    EXPECT_EQ(Label("Move/Title/Type"), "");

    ASSERT_TRUE(RunUntil([&] { return Shown("Move"); }, 12)) << "the move comes back once the notice is done";
    EXPECT_FALSE(Shown("Dojo"));
    EXPECT_EQ(Label("Move/Title/Type"), "(Running)");
    ASSERT_TRUE(RunUntil([&] { return !card->Showing(); }, 12));
}

/// A move that has had its full time and is folding away is done: a notice then does not bring it back.
TEST_F(CombatInstructionTest, ADojoNoticeWhileAMoveCardFoldsAwayDoesNotShowTheMoveAgain) {
    manager->ShowCombatInstruction(0, Move("RidozeHurdleKick"));
    ASSERT_TRUE(RunUntil([&] { return Shown("Move"); }, 3));
    ASSERT_TRUE(RunUntil([&] { return !Shown("Move"); }, 12));
    ASSERT_TRUE(card->Showing()) << "still folding";
    ASSERT_GT(card->CurrentFrame(), 0);
    manager->ShowAvailableInDojo(0);
    EXPECT_EQ(card->Queued(), 0u);
    ASSERT_TRUE(RunUntil([&] { return Shown("Dojo"); }, 3));
    EXPECT_FALSE(RunUntil([&] { return Shown("Move"); }, 12)) << "the move was shown once already";
    EXPECT_FALSE(card->Showing());
}

TEST_F(CombatInstructionTest, ClearingACardThatIsStillUnfoldingLeavesItFolded) {
    manager->ShowCombatInstruction(0, Move("RidozeWarmUpKicks"));
    manager->ShowCombatInstruction(0, Move("VadiStageDive"));
    RunSeconds(0.6f);
    manager->ClearAllCombatInstructions(0);
    EXPECT_FALSE(RunUntil([&] { return Shown("Move"); }, 4))
        << "the move that was unfolding does not come out after all";
    EXPECT_FALSE(card->Showing());
    EXPECT_EQ(card->CurrentFrame(), 0);
    EXPECT_EQ(card->Queued(), 0u);
}

/// The buttons of a move are those of the device its player holds: a pad's, or the keys of that player's half of the
/// keyboard.
TEST_F(CombatInstructionTest, TheGlyphsAreThoseOfThePlayersOwnDevice) {
    VirtualPad pad(0);
    pad.Move({1, 0});
    RunFrames(2);
    pad.Move({});
    manager->ShowCombatInstruction(0, Move("RidozeHurdleKick"));
    ASSERT_TRUE(RunUntil([&] { return Shown("Move"); }, 3));
    const std::string heavy = ButtonPromptText::GetPromptKey(PromptType::Y);
    EXPECT_THAT(Glyphs(*card), testing::ElementsAre("Gamepad ", "Gamepad +", "Gamepad " + heavy));
    ASSERT_TRUE(RunUntil([&] { return !card->Showing(); }, 12));

    VirtualKeys::Press(Key::D);
    VirtualKeys::Press(Key::Right);
    RunFrames(2);
    VirtualKeys::Release(Key::D);
    VirtualKeys::Release(Key::Right);
    manager->ShowCombatInstruction(0, Move("RidozeHurdleKick"));
    const Ref<UI_CombatInstruction> right = manager->Card(1);
    manager->ShowCombatInstruction(1, Move("ZodirFreightHook"));
    ASSERT_TRUE(RunUntil([&] { return Shown("Move") && right->GetObject().FindChild("Move")->ActiveSelf(); }, 3));
    EXPECT_THAT(Glyphs(*card), testing::ElementsAre("KeysLeft ", "KeysLeft +", "KeysLeft " + heavy));
    EXPECT_THAT(Glyphs(*right), testing::Each(testing::StartsWith("KeysRight ")));
}

TEST_F(CombatInstructionTest, ATutorialCardWaitsTheUnfoldingAndCutsTheShowingShort) {
    GameState::CurrentState = GameStates::Tutorial;
    manager->ShowCombatInstruction(0, Move("RidozeWarmUpKicks"));
    RunSeconds(2);
    EXPECT_EQ(card->CurrentFrame(), 0) << "it does not unfold under a tutorial";
    GameState::CurrentState = GameStates::Playing;
    ASSERT_TRUE(RunUntil([&] { return card->GetObject().FindChild("Move")->ActiveSelf(); }, 3));
    GameState::CurrentState = GameStates::Tutorial;
    RunSeconds(0.1f);
    EXPECT_FALSE(card->GetObject().FindChild("Move")->ActiveSelf()) << "it gives way at once";
    GameState::CurrentState = GameStates::Playing;
    manager->ClearAllCombatInstructions(0);
    ASSERT_TRUE(RunUntil([&] { return !card->Showing(); }, 3));
}

// The ticker sits between the two cards but is wider than the room between them: a line that comes while a card is up
// steps below it, clear of the touch buttons down the right edge too, and goes back once the card has folded away.
TEST_F(CombatInstructionTest, TheTickerStepsBelowAShownCardClearOfTheTouchButtonsAndBackOnEveryShape) {
    const auto onScreen = [](std::string_view path) {
        return ScreenArea(RectTransform::Of(*Scenes::FindObject("GameplayCanvas")->FindChild(path)));
    };
    Assets::Load<BoolVariable>("boot/variables/GamepadActive")->SetValue(false);
    const Ref<UI_TouchController> touch = UI_TouchController::Instance();
    ASSERT_TRUE(touch);
    std::vector<Rect> buttons;
    constexpr std::string_view kCards[] = {"MoveCards/MoveCardLeft", "MoveCards/MoveCardRight"};
    for (const Vec2i& shape : {Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{1560, 720}, Vec2i{2340, 1080}}) {
        const std::string where = fmt::format("at {}x{}", shape.x, shape.y);
        Screen::SetResolution(shape.x, shape.y, false);
        RunFrames(2);
        const Rect home = onScreen("Dialog/Ticker");
        EXPECT_TRUE(home.Overlaps(onScreen(kCards[0])) || home.Overlaps(onScreen(kCards[1]))) << where;
        manager->ShowCombatInstruction(0, Move("RidozeWarmUpKicks"));
        manager->ShowAvailableInDojo(1);
        UI_DialogSystem::instance()->AddDialogMessage("Thug", DialogTypes::Misc);
        int framesShown = 0;
        for (int frame = 0; frame < 12 * 60 && (manager->Card(0)->Showing() || manager->Card(1)->Showing()); ++frame) {
            RunFrames();
            const bool drawn = manager->Card(0)->CurrentFrame() > 0 || manager->Card(1)->CurrentFrame() > 0;
            if (!drawn) {
                EXPECT_EQ(onScreen("Dialog/Ticker"), home) << "no card is drawn yet " << where << " after " << frame;
            }
            for (int slot = 0; slot < 2; ++slot) {
                const UI_CombatInstruction& shown = *manager->Card(slot);
                if (shown.CurrentFrame() == 0) continue;
                ++framesShown;
                ASSERT_FALSE(onScreen("Dialog/Ticker").Overlaps(onScreen(kCards[slot])))
                    << "the ticker and " << kCards[slot] << " " << where << " after " << frame << " frames";
            }
            buttons.clear();
            touch->AddShownButtonAreas(buttons);
            ASSERT_TRUE(touch->GetObject().FindChild("Controls/Fight/Heavy")->ActiveInHierarchy()) << where;
            for (const Rect& button : buttons) {
                ASSERT_FALSE(onScreen("Dialog/Ticker").Overlaps(button))
                    << "the ticker and a touch button " << where << " after " << frame << " frames";
            }
        }
        EXPECT_GT(framesShown, 60) << where;
        RunFrames(2);
        EXPECT_EQ(onScreen("Dialog/Ticker"), home) << "back between the players' panels " << where;
    }
}

} // namespace
} // namespace TVX
