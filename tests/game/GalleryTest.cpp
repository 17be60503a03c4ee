#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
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
    Gallery(game, folder.Path()).ShootArea("room", {-7.5f, -4, 15, 8}, 1);
    EXPECT_EQ(game.Finish()["ok"], true);
    return ReadFile(folder.Path() / "room.png");
}

TEST(GalleryTest, AnAreaLargerThanTheScreenIsPiecedTogetherWithoutSeams) {
    const std::string inOnePiece = Photograph("rooms/Detention", {480, 256});
    EXPECT_TRUE(Photograph("rooms/Detention", {200, 100}) == inOnePiece);
    EXPECT_FALSE(Photograph("rooms/ClapperStreet", {480, 256}) == inOnePiece);
}

} // namespace
} // namespace playtest
