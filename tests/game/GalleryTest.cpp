/*
 * Takes pictures through the gallery and judges them by the files and the run's report. One helper
 * shoots the same area of a room in a run of its own and returns the PNG's bytes, so that screen
 * sizes can be compared; the faulty-text test needs a failing run and so does without it.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/ui/WorldText.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

std::string Photograph(const std::string& room, Vec2i screenSize) {
    const TemporaryFolder folder;
    Settings settings;
    settings.bareScene = "Studio";
    settings.screenSize = screenSize;
    Playtest game(settings);
    game.RunFrames();
    Instantiate(Assets::Load<Template>(room));
    // The area's 15 by 8 units have the shape of a 480 by 256 screen, at 32 pixels to a unit.
    Gallery(game, folder.Path()).ShootArea("room", {-7.5f, -4, 15, 8}, 1);
    EXPECT_EQ(game.Finish()["ok"], true);
    return ReadFile(folder.Path() / "room.png");
}

TEST(GalleryTest, AnAreaLargerThanTheScreenIsPiecedTogetherWithoutSeams) {
    const std::string inOnePiece = Photograph("rooms/Detention", {480, 256});
    EXPECT_TRUE(Photograph("rooms/Detention", {200, 100}) == inOnePiece);
    // Another room must differ, or blank pictures would pass too.
    EXPECT_FALSE(Photograph("rooms/ClapperStreet", {480, 256}) == inOnePiece);
}

TEST(GalleryTest, APictureWithAFaultyTextFailsTheRun) {
    const TemporaryFolder folder;
    Settings settings;
    settings.bareScene = "Studio";
    Playtest game(settings);
    game.RunFrames();
    SceneObject::Create("Sign")->AddComponent<WorldText>()->SetText("שלום");
    Gallery(game, folder.Path()).Shoot("shop");
    const Json report = game.Finish();
    EXPECT_EQ(report["ok"], false);
    EXPECT_THAT(report.dump(), testing::AllOf(testing::HasSubstr("shop.png: "), testing::HasSubstr("lacks")));
}

} // namespace
} // namespace playtest
