/*
 * Draws puppets from short YAML texts and from the fighters' own sources, then checks where frames
 * stand, where a blow lands and how faults are reported. Draw puts a text after a fixed header,
 * pairs it with a tiny library and returns the finished sheet, while ReadFighter loads a named
 * fighter and its parts from the content folder. The floor checks compare a sprite's pivot with
 * its last row of pixels.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/puppets/PuppetSheet.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

using engine::Node;

Sheet Draw(const std::string& rest) {
    const Node file = Node::ParseYaml("moves: [kicks]\npalettes: {Plain: {}}\n" + rest, "Test.puppet");
    const Node library = Node::ParseYaml(R"(
        palettes: {Common: {}}
        wardrobe: {Loop: [Loop], Shoe: [{on: foot, of: shoes, path: M -4 2 L 9 2 L 9 -4 L -4 -4 Z}]}
        poses/kicks:
          poses: {Stance: {body: [0, 29, 0, 0, 0], hands: [5, -9, 9, -5], feet: [-9, 0, 9, 0]}}
          sequences: {Kick: [Stance, {feet: [-9, 0, 38, 25], hit: LeadFoot}, {bob: -1}]})",
                                         "library.yaml");
    return DrawSheet(Puppet::Read(file, [&](const std::string& name) { return library[name]; }));
}

TEST(Puppet, EveryBuildStandsOnTheFloorAndReachesAsFar) {
    for (const std::string build : {"{}", "{leg: 23, girth: [12, 14, 12]}", "{leg: 35, torso: 25}"}) {
        const Sheet sheet = Draw("wear: [Shoe]\nbuild: " + build);
        ASSERT_EQ(sheet.sprites.size(), 3U);
        const SheetSprite& standing = sheet.sprites[0];
        EXPECT_EQ(standing.pivot.y, standing.image.Height() - 1) << "only the outline lies below the soles";
        const SheetSprite& contact = sheet.sprites[1];
        EXPECT_EQ(contact.name, "Kick_1");
        // The builds differ in leg length and girth, yet the strike has to land 38 to 44 pixels
        // from the pivot in all three, so a fighter's build does not change its reach.
        EXPECT_NEAR(contact.anchors.at("strike").x - contact.pivot.x, 41, 3) << build;
        EXPECT_FALSE(sheet.sprites[2].anchors.contains("strike"));
    }
}

TEST(Puppet, ALyingOrRollingFrameRestsOnTheFloorWithItsAnchors) {
    // Both strings stop before their closing brace, so that the same frame can be closed as it is
    // or with "rest: true" added.
    const std::string lying = "{body: [4, 6, -88, 2, -85], feet: [31, 1, 26, 0]";
    const std::string rolling = "{body: [0, 32, 14, 14, 8], feet: [-3, 14, 9, 17], spin: -135";
    for (const std::string build : {"{}", "{leg: 23, girth: [12, 14, 12]}", "{leg: 35, torso: 25}"}) {
        const Sheet sheet = Draw("wear: [Shoe]\nbuild: " + build + "\nsequences: {Drawn: [" + lying + "}, " + rolling +
                                 "}], Resting: [" + lying + ", rest: true}, " + rolling + "}]}");
        const auto sprite = [&](std::string_view name) {
            return *std::ranges::find(sheet.sprites, name, &SheetSprite::name);
        };
        for (const std::string frame : {"_0", "_1"}) {
            const SheetSprite drawn = sprite("Drawn" + frame);
            const SheetSprite resting = sprite("Resting" + frame);
            // Without this the check on the resting frame would prove little, as the pose might
            // touch the floor by itself.
            EXPECT_NE(drawn.pivot.y, drawn.image.Height() - 1) << build << frame << " is drawn off the floor";
            EXPECT_EQ(resting.pivot.y, resting.image.Height() - 1) << build << frame;
            EXPECT_EQ(resting.image, drawn.image);
            EXPECT_EQ(resting.anchors, drawn.anchors) << "the anchors move with the picture";
        }
    }
}

/// How far a frame's lowest pixel is below the row under a standing body's soles.
int BelowTheSoles(const SheetSprite& sprite) {
    // An image 40 rows high gives 0 with its pivot at 39 and 1 with its pivot at 38. A frame in
    // the air, whose pivot lies below the picture, gives a negative number.
    return sprite.image.Height() - 1 - static_cast<int>(sprite.pivot.y);
}

Puppet ReadFighter(const std::string& name) {
    const std::filesystem::path art = std::filesystem::path(CONTENT_SOURCES) / "art";
    const auto read = [](const std::filesystem::path& path) {
        return Node::ParseYaml(engine::ReadFile(path), path.filename().string());
    };
    return Puppet::Read(read(art / "fighters" / (name + ".puppet")), [&](const std::string& part) {
        const std::filesystem::path path = art / "puppets" / (part + ".yaml");
        // A part that has no file yields an empty node instead of a failed read.
        return std::filesystem::exists(path) ? read(path) : Node();
    });
}

TEST(Puppet, TheHeaviestAndLightestBuildsWalkAndRunOnTheFloor) {
    for (const std::string fighter : {"Durgan", "Kid"}) {
        Puppet puppet = ReadFighter(fighter);
        // Cuts the list before drawing, so the other sequences are not drawn at all. Idle stays
        // because its first frame is the standing body that must measure 0.
        std::erase_if(puppet.sequences, [](const Sequence& sequence) {
            return sequence.name != "Walk" && sequence.name != "Run" && sequence.name != "Idle";
        });
        const Sheet sheet = DrawSheet(puppet);
        ASSERT_EQ(sheet.sprites.front().name, "Idle_0");
        ASSERT_EQ(BelowTheSoles(sheet.sprites.front()), 0) << fighter << " stands on its soles";
        for (const SheetSprite& sprite : sheet.sprites) {
            // One row of slack is allowed. Frames with both feet off the floor measure below zero
            // and pass as well.
            EXPECT_LE(BelowTheSoles(sprite), 1) << fighter << " " << sprite.name << " puts a foot through the floor";
        }
    }
}

TEST(Puppet, BadSourcesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"wear: [Shoo]", "Test.puppet:3: unknown part 'Shoo'"},
        {"wear: []\nsequences: {Fly: [{bob: 300}]}", "Test.puppet:4: the body is too far"},
        {"wear: [Loop]", "contains itself"},
        {"wear: [{of: skin, path: M 0 0 L 1}]", "Test.puppet:3: expected two numbers"},
        {"wear: []\nposes: {Stance: {from: Stance}}", "Test.puppet:4: this pose starts from itself"}};
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Draw(bad.first); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(bad.second)));
    }
}

} // namespace
} // namespace bake
