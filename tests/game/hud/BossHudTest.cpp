/*
 * Checks the boss bar with its deformable fill, the saving sign that makes way for it, and the
 * announcer's VS and KO screens. The fixture boots a room without an opening conversation, and a
 * test then spawns a bare boss and fires the event of a finished load, which is when the bar looks
 * for one. After that the bar follows the boss's value from frame to frame, while conversations
 * and the announcer hide it. The derived fixtures change the room, to get one that opens with a
 * conversation or one with a pair of bosses.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/SpawnPlayer.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/hud/boss/DeformableImage.h"
#include "game/hud/boss/UI_HUD_Boss.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/persistence/session/SaveNotices.h"

namespace TVX {

/// A boss with nothing but the frame, whose bar value the test sets.
class SparringBoss : public BossBaseEntity {};
// Makes the name usable in the YAML of EnterBoss, and names the base it is registered under.
REGISTER_TYPE(SparringBoss, BossBaseEntity);

namespace {

using Pose = DeformableImage::Pose;

// The bar is not shown by spawning a boss: EnterBoss must be followed by Reload.
class BossHudTest : public GameTest {
protected:
    // Room() is virtual and is called from here and not from a constructor, so a derived fixture's
    // room is the one that boots.
    void SetUp() override {
        BootInPlay(Room());
        // The bar is hidden in a room without a boss, and is found by its path all the same.
        bar = Find("BossBar")->GetComponent<UI_HUD_Boss>();
    }

    /// The gym has no opening conversation.
    virtual std::string Room() const { return "World_1_Practice"; }

    // Takes the boss's name; an empty one leaves the bar to show the class name. The result is a
    // live boss that the bar does not know yet.
    Ref<SparringBoss> EnterBoss(std::string_view name = "") {
        const Ref<SceneObject> object = Spawn(fmt::format(R"(
            extends: [fighters/Fighter, fighters/SevenPalettes]
            with: {{Component: SparringBoss, Class: MaleThug, Team: Enemy, Clips: fighters/MaleThug/Clips}}
            position: [2, 0, -2]
            EnemyInput: {{}}
            SparringBoss: {{StartingStamina: 100, sfx_PhaseChange: [event:/SFX/boss/phase]}})"));
        const Ref<SparringBoss> boss = object->GetComponent<SparringBoss>();
        // Written before the first frames run, and so before the bar can read it.
        boss->BossNameOverride = name;
        RunFrames(2);
        return boss;
    }

    /// What the scene loader tells the HUD after a load.
    void Reload() {
        // Fires the event without loading anything, since a real load would take the spawned boss
        // away.
        SceneLoader::instance()->OnLoadingSceneFinished.Invoke();
        RunFrames(2);
    }

    // The path starts below GameplayCanvas, which must exist.
    static Ref<SceneObject> Find(std::string_view path) {
        return Scenes::FindObject("GameplayCanvas")->FindChild(path);
    }

    // Corners run from the bottom left clockwise, so index 2 is the top right one, and its x is
    // where the fill ends.
    float FillRight() const {
        return Find("BossBar/ShakeArea/Regular/Fill")->GetComponent<DeformableImage>()->currentPose()[2].x;
    }
    float Alpha() const { return bar->GetComponent<CanvasGroup>()->Alpha(); }

    Ref<UI_HUD_Boss> bar;
};

// Pose A has no width and pose B is 100 wide, so the expected right edge is the value times 100:
// 0.25 gives 25, while 1.5 is held to 1 and gives 100, and -0.2 is held to 0.
TEST_F(BossHudTest, AFillShapeBlendsBetweenItsPosesWithTheValueHeldToTheEnds) {
    DeformableImage& fill = *Spawn("RectTransform: {}\nDeformableImage: {}")->GetComponent<DeformableImage>();
    fill.SetPoseA({{0, 0}, {0, 10}, {0, 10}, {0, 0}});
    fill.SetPoseB({{0, 0}, {0, 10}, {100, 10}, {100, 0}});
    for (const auto& [value, right] : {std::pair{0.25f, 25.0f}, {1.5f, 100.0f}, {-0.2f, 0.0f}, {1.0f, 100.0f}}) {
        fill.LerpPose(value);
        EXPECT_EQ(fill.currentPose()[2], Vec2(right, 10)) << value;
        EXPECT_EQ(fill.currentPose()[3], Vec2(right, 0)) << value;
        EXPECT_EQ(fill.currentPose()[0], Vec2(0, 0)) << "the left edge stays";
    }
    fill.GoToPoseA();
    // Without an argument it stores the shape shown at the moment, which is pose A after the line
    // above, so the old width of 100 is gone.
    fill.SetPoseB();
    EXPECT_EQ(fill.poseB()[2], Vec2(0, 10)) << "the current shape is kept as pose B";

    // Two corners in place of four. The result is four zeros, not the two points followed by two
    // zeros.
    fill.SetPoseA({{1, 1}, {2, 2}});
    EXPECT_EQ(fill.poseA(), Pose(4)) << "a pose without four corners reads as zeros";
    fill.LerpPose(0);
    EXPECT_EQ(fill.currentPose(), Pose(4));
}

TEST_F(BossHudTest, ColourBytesRoundToTheNearestAndTiesToEven) {
    // 0.5 / 255 and 1.5 / 255 are the ties; out-of-range channels are held to 0 and 1.
    const Color32 bytes = ToBytesRoundingEven({0.5f / 255, 1.5f / 255, 2, -1});
    // Halfway between 0 and 1, and 0 is the even one; rounding halves up would give 1.
    EXPECT_EQ(bytes.r, 0);
    // Halfway between 1 and 2; cutting the fraction off would give 1.
    EXPECT_EQ(bytes.g, 2);
    EXPECT_EQ(bytes.b, 255);
    EXPECT_EQ(bytes.a, 0);
}

// The parameter says whether the graphic is a text (true) or a picture (false).
class DeformGraphicTest : public BossHudTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeformGraphicTest, EveryQuadGetsTheOffsetOfEachCornerByItsName) {
    const bool isText = GetParam();
    const Ref<SceneObject> object = Spawn(fmt::format(R"(
        RectTransform: {{}}
        {}: {{color: red}}
        DeformGraphic: {{_bottomLeftOffset: [-1, 0], _topLeftOffset: [0, 2], _topRightOffset: [3, 0], _bottomRightOffset: [0, -4]}})",
                                                      isText ? "Text" : "Image"));
    // Asked for by the base type, so the same line finds either kind.
    Graphic& graphic = *object->GetComponent<Graphic>();
    const Ref<DeformGraphic> deform = object->GetComponent<DeformGraphic>();

    // Two quads as the graphic lays them: a picture from its bottom left, a glyph from its top left, clockwise.
    const Vec2 bottomLeft{0, 0}, topLeft{0, 10}, topRight{10, 10}, bottomRight{10, 0};
    // The two kinds begin at different corners, so index 0 is the bottom left of a picture but the
    // top left of a glyph. An effect that went by the index alone would pull the wrong corners of
    // one of them.
    const std::array<Vec2, 4> corners = isText ? std::array{topLeft, topRight, bottomRight, bottomLeft}
                                               : std::array{bottomLeft, topLeft, topRight, bottomRight};
    UiMesh mesh;
    // The second quad stands 20 further right, which shows that the offsets reach more than the
    // first one.
    for (int quad = 0; quad < 2; ++quad) {
        std::array<Vertex, 4> vertices;
        for (size_t i = 0; i < 4; ++i) vertices[i].position = corners[i] + Vec2(20 * quad, 0);
        mesh.AddQuad(vertices);
    }
    deform->ModifyMesh(mesh, graphic);

    const std::span<Vertex> vertices = mesh.Vertices();
    // Each quad is two triangles of three vertices, so two quads make 12.
    ASSERT_EQ(vertices.size(), 12u);
    for (size_t i = 0; i < vertices.size(); ++i) {
        // i / 6 is a whole-number division that gives the quad, 0 or 1, so this takes the shift of
        // 20 away again and both quads compare with the same corners.
        const Vec2 at = vertices[i].position - Vec2(20 * (i / 6), 0);
        // Tells the corner by where it should have landed: (0, 10) moved by (0, 2) is (0, 12), and
        // (10, 10) moved by (3, 0) is (13, 10). Whatever matches none of the three is taken for
        // the bottom right, and the check below then fails unless it really lies at (10, -4).
        const Vec2 expected = at == Vec2(-1, 0)    ? bottomLeft
                              : at == Vec2(0, 12)  ? topLeft
                              : at == Vec2(13, 10) ? topRight
                                                   : bottomRight;
        EXPECT_EQ(at - expected, expected == bottomLeft ? Vec2(-1, 0)
                                 : expected == topLeft  ? Vec2(0, 2)
                                 : expected == topRight ? Vec2(3, 0)
                                                        : Vec2(0, -4))
            << i;
        // No colour was set on the vertices above, so the red has come from the graphic.
        EXPECT_EQ(vertices[i].color, Color32(Color{1, 0, 0, 1}));
    }
}

// Runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(TextAndPicture, DeformGraphicTest, ::testing::Bool());

using BossHudMenuTest = GameTest;

TEST_F(BossHudMenuTest, TheMainMenuShowsNoBar) {
    Boot();
    EXPECT_FALSE(Scenes::FindObject("GameplayCanvas")->FindChild("BossBar")->ActiveSelf())
        << "the interface arrives with the menu, and no boss with it";
}

TEST_F(BossHudTest, TheBarShowsOnlyWithABossAndFollowsItsValueEveryFrame) {
    EXPECT_FALSE(bar->GetObject().ActiveSelf()) << "a room without a boss has no bar";
    const Ref<SparringBoss> boss = EnterBoss();
    Reload();
    ASSERT_TRUE(bar->GetObject().ActiveSelf());
    EXPECT_EQ(bar->Boss(), boss);
    EXPECT_EQ(Find("BossBar/ShakeArea/Name")->GetComponent<Text>()->GetText(), "MaleThug")
        << "the class name, with no name of its own";
    const float full = FillRight();

    boss->_bossStaminaPercentage = 0.33f;
    // One frame is enough: the fill jumps to the value and does not glide there.
    RunFrames(1);
    const float third = FillRight();
    EXPECT_LT(third, full);
    boss->_bossStaminaPercentage = 0;
    RunFrames(1);
    // If the empty edge were at 0 and the full one at 100, the edge at 0.33 should be at 33.
    // Measuring from the empty edge keeps the check free of the authored sizes.
    EXPECT_NEAR(third - FillRight(), 0.33f * (full - FillRight()), 0.01f) << "the fill is the straight blend";
}

TEST_F(BossHudTest, ANamedBossShowsItsNameAndTheFirstOfTwoIsShown) {
    const Ref<SparringBoss> first = EnterBoss("The Head Prefect");
    // Both bosses stand in the scene before Reload, so the bar has to choose between them.
    EnterBoss("Second");
    Reload();
    EXPECT_EQ(bar->Boss(), first);
    EXPECT_EQ(Find("BossBar/ShakeArea/Name")->GetComponent<Text>()->GetText(), "The Head Prefect");
}

// Goes through the same conversation events twice, with a living boss and with a beaten one, so
// stamina is the only difference.
TEST_F(BossHudTest, AConversationHidesTheBarAndOnlyALivingBossBringsItBack) {
    const Ref<SparringBoss> boss = EnterBoss();
    // More than zero is what makes him count as living when the conversation ends.
    boss->SetStamina(100);
    Reload();
    RunSeconds(0.1f);
    UI_PortraitDialogSystem& portraits = *UI_DialogSystem::instance()->GetComponent<UI_PortraitDialogSystem>();
    portraits.OnPortraitsStarted.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !bar->GetObject().ActiveSelf(); }, 1));
    portraits.OnPortraitsEnded.Invoke();
    // Active in the very call that ends the conversation; its alpha needs the time below to reach
    // 1.
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    RunSeconds(0.6f);
    EXPECT_EQ(Alpha(), 1);

    // Beaten while the bar is still up, before the conversation that hides it.
    boss->SetStamina(0);
    portraits.OnPortraitsStarted.Invoke();
    RunSeconds(0.6f);
    portraits.OnPortraitsEnded.Invoke();
    RunSeconds(0.6f);
    EXPECT_FALSE(bar->GetObject().ActiveSelf()) << "a beaten boss's bar stays away";
}

/// A boss's defeat is saved as its bar still shows: the saving sign in the bottom corner would cover the bar's end and
/// the boss's name.
TEST_F(BossHudTest, TheSavingSignRisesAboveTheBarWhileItShowsAndComesBackDownAfter) {
    EnterBoss("The Head Prefect");
    Reload();
    // Longer than the bar's fade of half a second, so its place is measured when it is fully
    // shown.
    RunSeconds(0.6f);
    ASSERT_EQ(Alpha(), 1);
    RectTransform& plate = RectTransform::Of(*UI_Saving::instance()->GetObject().FindChild("Plate"));
    // The area on screen in pixels. The two corners are sorted afterwards, so the result is a
    // proper rectangle whichever way the mapping turns them.
    const auto onScreen = [](RectTransform& picture) {
        const Vec2 one = picture.LocalToScreen(picture.Area().Min());
        const Vec2 other = picture.LocalToScreen(picture.Area().Max());
        return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
    };
    // Saving is what brings up the sign.
    PersistentData::Instance()->SaveAll(false);
    RunFrames(2);
    const Rect raised = onScreen(plate);
    const Rect barArea = onScreen(RectTransform::Of(bar->GetObject()));
    EXPECT_FALSE(raised.Overlaps(barArea));
    // Screen y grows upwards here, so above the bar means a lower edge higher than the bar's upper
    // one.
    EXPECT_GT(raised.Min().y, barArea.Max().y);
    // At a screen height of 1080 the gap must be under 54 pixels.
    EXPECT_LT(raised.Min().y - barArea.Max().y, Screen::Size().y / 20.0f) << "just above it";
    EXPECT_LT(raised.Max().x, Screen::Size().x / 2.0f) << "on the same side";

    // The first player's phone comes up over that corner and sends the sign to the other one, where the bar reaches.
    UI_BusStopMenuManager& phones = *UI_BusStopMenuManager::instance();
    phones.OpenMenu(UI_BusStopMenuManager::PlayerNum::One);
    // Gives the sign time to change corners while the save notice is still up.
    RunFrames(10);
    const Rect across = onScreen(plate);
    EXPECT_GT(across.Min().x, Screen::Size().x / 2.0f) << "in the other corner";
    EXPECT_FALSE(across.Overlaps(barArea));
    EXPECT_GT(across.Min().y, barArea.Max().y);
    // Compares with the first height exactly: moving across must change the side only.
    EXPECT_EQ(across.Min().y, raised.Min().y) << "as high as on its own side";
    phones.CloseMenu(UI_BusStopMenuManager::PlayerNum::One);

    bar->Hide();
    RunSeconds(0.1f);
    ASSERT_FALSE(bar->GetObject().ActiveSelf());
    // Checked before the last line, because the position of a sign that had already gone would
    // prove nothing.
    ASSERT_TRUE(UI_Saving::instance()->GetObject().ActiveSelf()) << "the sign is up for a second at least";
    EXPECT_LT(onScreen(plate).Min().y, barArea.Max().y) << "back in its corner";
}

// The same bar in a room that does open with a conversation.
class BossHudOpeningTest : public BossHudTest {
protected:
    std::string Room() const override { return "World_1_Detention"; }
};

// The boss is there and alive at the load, so only the conversation can be keeping the bar away.
TEST_F(BossHudOpeningTest, ARoomWithAnOpeningConversationKeepsTheBarAwayUntilItEnds) {
    const Ref<SparringBoss> boss = EnterBoss();
    boss->SetStamina(100);
    Reload();
    EXPECT_FALSE(bar->GetObject().ActiveSelf()) << "gone within 0.01 s";
    RunSeconds(0.1f);
    // Fires the end by hand, so the test need not play the conversation through.
    UI_DialogSystem::instance()->GetComponent<UI_PortraitDialogSystem>()->OnPortraitsEnded.Invoke();
    // Half of the half-second fade, so alpha should be near 0.5; the limits of 0.3 and 0.7 leave
    // room for a few frames either way.
    RunSeconds(0.25f);
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 0.7f) << "it fades in over half a second";
    RunSeconds(0.3f);
    EXPECT_EQ(Alpha(), 1);
}

// The order matters: the shake begins, the final bar replaces the regular one in the middle of it,
// and then the shaking stops.
TEST_F(BossHudTest, TheSwapAnimationShakesThenPutsInTheFinalBarAtItsValue) {
    EnterBoss();
    Reload();
    int changes = 0;
    // Counts the swaps, so the wait below ends at the first one and the bars are compared just
    // after it.
    bar->OnHudChange.Add([&] { ++changes; });
    bar->StartAnimationChangeToFinal();
    ASSERT_TRUE(RunUntil([&] { return bar->IsShaking(); }, 1));
    // Called while the first shake is still running.
    bar->StartShake(2);
    EXPECT_EQ(bar->ShakeIntensity(), 2) << "a second shake only changes the amplitude";
    ASSERT_TRUE(RunUntil([&] { return changes == 1; }, 2));
    EXPECT_FALSE(Find("BossBar/ShakeArea/Regular")->ActiveSelf());
    EXPECT_TRUE(Find("BossBar/ShakeArea/Final")->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !bar->IsShaking(); }, 2));
    // The shake moves this area about, and must leave it exactly where it was authored.
    EXPECT_EQ(Get<RectTransform>("GameplayCanvas/BossBar/ShakeArea")->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(BossHudTest, TheAnnouncersOutroHidesTheBar) {
    EnterBoss();
    Reload();
    // Calls the method that the outro's animation fires, without playing the outro.
    UI_BossFightAnnouncer::instance()->_ANIMATION_OnOutroScreenFilledUp();
    RunSeconds(0.1f);
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
}

class BossAnnouncerTest : public BossHudTest {
protected:
    // Fetched at each call and not kept, as one test destroys the announcer.
    Ref<UI_BossFightAnnouncer> announcer() const { return UI_BossFightAnnouncer::instance(); }
};

TEST_F(BossAnnouncerTest, TheVSScreenStopsTimeShowsTheFightersAndStartsTheFight) {
    EnterBoss();
    // A speed other than 1, so that the end can tell "back to full speed" from "back to what it
    // was".
    Time::SetScale(0.5f);
    announcer()->CallAnnouncer(UI_BossFightAnnouncer::enumAnnouncer::fight);
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 0);
    const Ref<SceneObject> single = Find("BossAnnouncerScreens/VS_Single");
    ASSERT_TRUE(single->ActiveSelf()) << "one player alive";
    // The portrait is a particle system, so the fighter shown is known by its material.
    EXPECT_EQ(single->FindChild("Swap_Left_Player_1_Base")->GetComponent<ParticleSystem>()->SharedMaterial(),
              announcer()->GetCharData("Ridoze")->material_Port);
    // The announcer looks for faces by the boss's class name in lower case, and this boss has
    // none; the screen goes on without it.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Cannot find malethug"}) << "a boss without a face is told";
    // These seconds pass although the scale is 0, so the screen's own length does not hang on the
    // time it has stopped.
    RunSeconds(3.1f);
    EXPECT_EQ(Time::Scale(), 1) << "the fight starts at full speed";
    EXPECT_FALSE(single->ActiveSelf());
}

// Has two endings: a KO that runs to its end sets the speed to 1, while one cut short by the
// announcer's destruction puts back the 0.5 from before.
TEST_F(BossAnnouncerTest, TheKOHoldsTimeThenRestartsItAndDestroyingItRestoresTheOldSpeed) {
    Time::SetScale(0.5f);
    // Marks the KO as playing before its screen is called up.
    announcer()->PlayKo_ZoomInCamera();
    EXPECT_TRUE(announcer()->IsPlayingKO());
    announcer()->CallAnnouncer(UI_BossFightAnnouncer::enumAnnouncer::finish);
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Find("BossAnnouncerScreens/KO")->ActiveSelf());
    RunSeconds(1.3f);
    EXPECT_EQ(Time::Scale(), 1) << "whatever it was before";
    // The flag outlasts the stop: time runs again by 1.3 s, but the KO still counts as playing and
    // ends by 3.4 s.
    EXPECT_TRUE(announcer()->IsPlayingKO());
    RunSeconds(2.1f);
    EXPECT_FALSE(announcer()->IsPlayingKO());

    Time::SetScale(0.5f);
    announcer()->CallAnnouncer(UI_BossFightAnnouncer::enumAnnouncer::finish);
    RunFrames(1);
    // Destroyed during the hold, while the scale is 0; without the restoring, the whole game would
    // stay stopped.
    announcer()->GetObject().DestroyNow();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(BossAnnouncerTest, CharacterDataIsFoundWhateverTheCaseAndSlotsGoByName) {
    ASSERT_TRUE(announcer()->GetCharData("zODIR"));
    EXPECT_FALSE(announcer()->GetCharData("Nobody"));
    // The message carries the name in lower case, the form in which it was searched for.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Cannot find nobody"});

    // The VS screens are hidden until they are called, so a search of active objects alone would
    // come back empty.
    const std::vector<Ref<ParticleSystem>> all =
        Find("BossAnnouncerScreens/VS_Multi")->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    // Sorts the systems by object name: the ending _Base marks a portrait and _Name a name, and
    // the three slots are the first player, the second player and the boss.
    const UI_BossFightAnnouncer::VSSlots slots = UI_BossFightAnnouncer::GetParticleSystem(all);
    for (size_t slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(slots.portraits[slot] && slots.names[slot]) << slot;
        EXPECT_TRUE(slots.portraits[slot]->GetObject().Name().ends_with("_Base"));
        EXPECT_FALSE(slots.names[slot]->GetObject().Name().ends_with("_Base"));
    }
    EXPECT_EQ(slots.portraits[0]->GetObject().Name(), "Swap_Left_Player_1_Base");
    EXPECT_EQ(slots.names[1]->GetObject().Name(), "Swap_Left_Player_2_Name");
    EXPECT_EQ(slots.portraits[2]->GetObject().Name(), "Swap_Right_Boss_Base");
}

// Boots the room of the two bosses, which opens with their conversation.
class TwinsAnnouncerTest : public BossAnnouncerTest {
protected:
    std::string Room() const override { return "World_2_BossTwins"; }
};

/// The twins' card, as their opening conversation leads to it; the screens are kept from fight to fight.
TEST_F(TwinsAnnouncerTest, APairOfBossesShowsBothHeadsAndTheNextBossAloneItsOneAgain) {
    const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
    // It starts by itself after the load; skipping it before it plays would lead to no card.
    ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 2));
    portraits->FullSkip();
    const Ref<SceneObject> single = Find("BossAnnouncerScreens/VS_Single");
    ASSERT_TRUE(RunUntil([&] { return single->ActiveSelf(); }, 2));
    // Gives the material shown at a path, or null when the object is hidden. Asking for the whole
    // hierarchy matters, since Pair can be switched off as a group while its children stay on.
    const auto shown = [&](std::string_view path) {
        const Ref<SceneObject> still = single->FindChild(path);
        return still->ActiveInHierarchy() ? still->GetComponent<ParticleSystem>()->SharedMaterial() : Ref<Material>();
    };
    const VS_CharData& twins = *announcer()->GetCharData("DeravaDizUdav");
    EXPECT_EQ(shown("Pair/Boss"), twins.material_Port);
    EXPECT_EQ(shown("Pair/Partner"), announcer()->GetCharData("Duza")->material_Port);
    EXPECT_FALSE(shown("Swap_Right_Boss_Base")) << "the two heads take the place of the one";
    EXPECT_EQ(shown("Swap_Right_Boss_Name"), twins.material_Name) << "under their one name";
    ASSERT_TRUE(RunUntil([&] { return !single->ActiveSelf(); }, 4));

    // `single` is still good after this, because the screens outlive the change of scene. That is
    // also why the pair could linger on the next boss's card.
    EnterScene("World_1_Practice");
    // Set after the boss has been spawned: the announcer reads it when the card is called, and
    // Vadi has a face of his own to show.
    EnterBoss()->ClassName = "Vadi";
    announcer()->CallAnnouncer(UI_BossFightAnnouncer::enumAnnouncer::fight);
    RunFrames(1);
    ASSERT_TRUE(single->ActiveSelf());
    EXPECT_EQ(shown("Swap_Right_Boss_Base"), announcer()->GetCharData("Vadi")->material_Port);
    EXPECT_FALSE(shown("Pair/Boss"));
    EXPECT_FALSE(shown("Pair/Partner"));
}

} // namespace
} // namespace TVX
