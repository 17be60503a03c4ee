/*
 * Checks the camera rig and what hangs on it: the shake, the crop to a fixed shape, effects at the
 * top of the screen, and glides that borrow the followed target. The first tests build a small
 * scene around the rig with EnterRoom. The last two load real data instead, to check how bosses
 * are weighted in the target group and that the rooms' camera borders stay within their backdrops.
 */
#include "engine/assets/DataFolder.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/ObjectBuilder.h"
#include "game/GameTest.h"
#include "game/space/camera/CameraTarget.h"
#include "game/space/camera/CameraVFXController.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/camera/ScreenFraming.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;

class GameplayCameraTest : public GameTest {
protected:
    // A test that changes the options must do so before this call, because it boots the game.
    void EnterRoom() {
        Write("Rain.yaml", "ParticleSystem: {looping: true, rateOverTime: 10}");
        Boot();
        LoadScene("Camera: {extends: camera/Rig, children: {Effects: {CameraVFXController: {mAllVFX: [Rain]}}}}");
        rig = GameplayCamera::instance();
    }

    // Subtracting the two transforms cancels the camera's own place and leaves just the shake's
    // vertical part.
    float Offset() const {
        return rig->GetCameraTransform(false).Position().y - rig->GetCameraTransform(true).Position().y;
    }

    Ref<GameplayCamera> rig;
};

TEST_F(GameplayCameraTest, AShakeFlipsAtFullStrengthThenFadesAndANewOneReplacesIt) {
    EnterRoom();
    rig->Shake(0.3f);
    std::vector<float> offsets;
    for (int frame = 0; frame < 66; ++frame) {
        RunFrames();
        offsets.push_back(Offset());
    }
    // The shake flips sign at an unchanged 0.125 at first. By the 41st frame it has weakened but
    // not ended, and after 66 frames, 1.1 seconds, it is exactly 0.
    EXPECT_THAT(std::span(offsets).first(4), ElementsAre(0.125f, -0.125f, -0.125f, 0.125f));
    EXPECT_GT(std::abs(offsets[40]), 0.02f);
    EXPECT_LT(std::abs(offsets[40]), 0.1f);
    EXPECT_EQ(offsets.back(), 0);

    rig->Shake(5, 1);
    rig->Shake({.InitialIntensity = 0.5f, .Constant = true});
    RunSeconds(6);
    // The strength is exactly 0.5, so nothing of the earlier shake is added to it. The sign
    // depends on the frame, hence abs. Being constant, it has not faded after six seconds and
    // lasts until StopShake.
    EXPECT_EQ(std::abs(Offset()), 0.5f);
    rig->StopShake();
    RunFrames();
    EXPECT_EQ(Offset(), 0);
}

TEST_F(GameplayCameraTest, TheViewIsCroppedToSixteenByNineAtAnyWindowShape) {
    options.windowSize = {1024, 768};
    EnterRoom();
    // 1024 pixels across at 16:9 need a height of 576, which is 0.75 of 768; the rest is split
    // into bars of 0.125 above and below.
    EXPECT_EQ(rig->Camera->viewport, (Rect{0, 0.125f, 1, 0.75f}));
    Screen::SetResolution(2400, 1200, false);
    RunFrames();
    // Now the window is too wide: 1200 high needs 2133 of 2400 across, or 0.889, which leaves
    // 0.056 at either side.
    EXPECT_NEAR(rig->Camera->viewport.x, 0.056f, 1e-3f);
    EXPECT_EQ(rig->Camera->viewport.height, 1);
}

TEST_F(GameplayCameraTest, OneEffectAtATimeFollowsTheTopOfTheScreenForFiveSeconds) {
    EnterRoom();
    const auto following = [] {
        return VfxManager::Get()->GetVfxObjectsForTransform(*Scenes::FindObject("Top")).size();
    };
    // The repeated 0 must not leave a second effect running, and -1 must report an error without
    // ending the first.
    for (const int which : {0, 0, -1}) Get<CameraVFXController>("Effects")->PlayVFX_TopOfScreen(which, 0, true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Out of bound VFX"));
    RunSeconds(4.9f);
    EXPECT_EQ(following(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(following(), 0);
}

TEST_F(GameplayCameraTest, AGlideBorrowsThePlayersTargetAndHandsItBack) {
    EnterRoom();
    Spawn(R"(
        position: [2, 1, -3]
        children:
          Sprite: {SpriteComponent: {sprite: art/fighters/Zodir/Idle_0}}
          Target: {CameraTarget: {_targetSprite: Sprite, _heightOffset: 1}})");
    const auto statue = Spawn(R"(
        position: [8, 3]
        Camera_LerpToPoint:
          {_lerpToTransform: ., _lerpTime: 2, _atLerpPositionTime: 1, _moveCurve: [[0, 0], [1, 1]], OnLerpDone: tag = Seen})");
    RunFrames(2);
    const Ref<SceneObject> target = Scenes::FindObject("Target");
    // The target lies on the flat picture plane, where depth counts as height: 1 - 3 + 1 for the
    // offset gives y -1.
    EXPECT_EQ(target->Position(), Vec3(2, -1, 0));
    statue->GetComponent<Camera_LerpToPoint>()->LerpToPosition(true);
    RunSeconds(1);
    // The curve is linear, so after one of the two seconds x is halfway between 2 and 8.
    EXPECT_NEAR(target->Position().x, 5, 0.06f);
    RunSeconds(1.9f);
    // At 2.9 seconds the glide is over and the one-second hold is not, so the target is still at
    // the statue. At 3.1 it is back.
    EXPECT_EQ(target->Position(), Vec3(8, 3, -10));
    RunSeconds(0.2f);
    EXPECT_EQ(statue->Tag(), "Seen");
    EXPECT_EQ(target->Position(), Vec3(2, -1, 0));
}

TEST_F(GameplayCameraTest, OnlyBossesWhoseFightsLeaveTheCameraAloneAreFramedFromTheStart) {
    // The others weight the camera themselves, and a new set of targets must not undo that.
    const std::array<std::pair<std::string_view, float>, 4> bosses{
        {{"Roveru", 1}, {"Dezoda", 0}, {"Seamstress", 0}, {"Durgan", 0}}};
    Boot();
    for (const auto& [boss, weight] : bosses) {
        LoadScene(
            "{Camera: {extends: camera/Rig}, Fighters: {CombatEnitityMainManager: {}}, Boss: {extends: fighters/" +
            std::string(boss) + "}}");
        RunSeconds(0.2f);
        // Builds the targets again after the fight has started, so a weight set by the fight must
        // survive it. The boss is read at index 2.
        GameplayCamera::instance()->SetupTargets();
        EXPECT_EQ(Scenes::Find<TargetGroup>()->members.at(2).weight, weight) << boss;
    }
}

/// Whatever draws the camera up or down, a boss in the air, players on a catwalk, a scaffold or a car pile, a fight
/// at the front of the floor, it goes only as far as the border, widened for the letterbox, lets it go: in every room
/// the view must still show the room's own picture there, not the black behind it.
TEST_F(GameplayCameraTest, EveryRoomsBorderKeepsTheViewOnItsPictureToTheTopAndBottom) {
    Boot();
    std::vector<std::string> checked;
    for (const std::string_view path : DataFolder::Get().List("scenes/")) {
        const std::string file(path.substr(0, path.rfind('.')));
        // Takes the folder and the ending off: scenes/World_6_Offices.yaml becomes
        // World_6_Offices.
        const std::string room = file.substr(file.rfind('/') + 1);
        // Menus, movies and fixed views have no border for a camera to follow players up to.
        if (!ObjectBuilder::BuildScene(file)->GetComponentInChildren<CameraBorder>(Inactive::Include)) continue;
        EnterScene(room);
        const Ref<SceneObject> backdrop = Scenes::FindObject("GameplayBackground");
        // A room without this backdrop has no picture to compare with, so it is passed over.
        if (!backdrop) continue;
        const Bounds picture = backdrop->GetComponent<SpriteRenderer>()->WorldBounds();
        const Rect border = Scenes::Find<CameraBorder>()->GetComponent<PolygonCollider2D>()->WorldBounds();
        EXPECT_GE(border.Min().y, picture.min.y - 0.01f) << room;
        EXPECT_LE(border.Max().y, picture.max.y + 0.01f) << room;
        // orthographicSize is half the view's height, so the border must be at least twice that or
        // the view cannot fit inside it.
        EXPECT_GE(border.height, 2 * Camera::Main()->orthographicSize) << room << ": room for the whole view";
        checked.push_back(room);
    }
    // Guards the skips above: if a renamed object made the loop pass over these rooms, the test
    // would otherwise succeed without checking them.
    EXPECT_THAT(checked, ::testing::IsSupersetOf({"World_2_BossTwins", "World_3_BuildingSite", "World_4_FashionHouse",
                                                  "World_6_BossVeduzo", "World_6_Offices"}));
}

} // namespace
} // namespace TVX
