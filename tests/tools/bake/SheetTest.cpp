/*
 * Bakes small SVG sheets and checks the pixels, the placing on pages and the fault messages that
 * come out. BakeSheet writes a kit of parts and a sheet that includes it, runs the step and keeps
 * the outputs and the parsed asset table; Picture then looks a sprite up in that table, cuts it
 * from its page and spells it out as text. A test therefore has to call BakeSheet before Picture
 * or assets, and a further call replaces the earlier results.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "bake/picture/Image.h"
#include "bake/sheets/SheetStep.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

using Json = nlohmann::json;

class SheetTest : public testing::Test {
protected:
    void BakeSheet(const std::string& inside) {
        engine::WriteFileAtomically(_content.Path() / "art/kit/bits.svg", R"(<svg>
            <let red="#ff0000" blue="#0000ff"/>
            <font id="small">L #. ##</font>
            <part id="Dot" c="{red}"><rect box="0, 0, 1, 1" fill="{c}"/><slot at="1, 0"/></part>
            <part id="Loop"><Loop/></part></svg>)");
        engine::WriteFileAtomically(_content.Path() / "art/s.svg",
                                    "<svg><include href='art/kit/bits.svg'/>\n" + inside + "\n</svg>");
        Job job(_content.Path(), "art/s.svg");
        BakeSvgSheet(job);
        _outputs = job.Outputs();
        assets = Json::parse(_outputs.at("art/s.assets"))["assets"];
    }

    /// A sprite's rows, with r, b and k for red, blue and black.
    std::string Picture(const std::string& name) {
        const Json& rect = assets[name]["rect"];
        // An entry without a texture key lies on Page0, so the default has to stand in for the
        // missing name.
        const std::string page = assets[assets[name].value("texture", "Page0")]["image"];
        const Image image = Image::FromPng(_outputs.at(page)).Cropped({rect[0], rect[1], rect[2], rect[3]});
        std::string rows;
        for (int y = 0; y < image.Height(); ++y) {
            if (y > 0) rows += '/';
            for (int x = 0; x < image.Width(); ++x) {
                const Pixel pixel = image.At(x, y);
                // The order of the tests matters: transparency comes first, then "?" for a
                // half-covered pixel, so a soft edge cannot pass for a solid one. After that any
                // red at all reads as r, even if there is blue too.
                rows += pixel.a == 0 ? '.' : pixel.a < 255 ? '?' : pixel.r ? 'r' : pixel.b ? 'b' : 'k';
            }
        }
        return rows;
    }

    Json assets;

private:
    engine::TemporaryFolder _content;
    Job::Files _outputs;
};

TEST_F(SheetTest, NamesVariantsAndTellsTheDrawingWhichItIs) {
    BakeSheet(
        R"(<sprite id="Lamp" box="0, 0, 1, 1" variants="On, Off"><Dot c="{if(variant = 'On', red, blue)}"/></sprite>)");
    EXPECT_EQ(Picture("LampOn"), "r");
    EXPECT_EQ(Picture("LampOff"), "b");
}

TEST_F(SheetTest, DrawsWhatTheKitLanguageSays) {
    // In the repeat, the count 1 + 2 * 2 is 5 and i runs from 0 to 4; i = 3 is left out but keeps
    // its place, and nth starts over after blue, giving "rbr.r". The recolor turns red into blue
    // and does not go on to turn that blue into black. The rect from 0.3 to 2.3 fills two whole
    // pixels with no soft edge.
    const std::map<std::string, std::string> drawings{
        {R"(<Dot><Dot c="{blue}"/></Dot>)", "rb"},
        {R"(<Dot flip="1"><Dot c="{blue}"/></Dot>)", "br"},
        {R"(<Dot outline="#000"/>)", ".k./krk/.k."},
        {R"(<Dot recolor="#ff0000=#0000ff #0000ff=#000000" zoom="2"/>)", "bb/bb"},
        {R"(<repeat count="1 + 2 * 2" step="1, 0"><Dot if="i != 3" c="{nth(i, red, blue)}"/></repeat>)", "rbr.r"},
        {R"(<letters text="LL" fill="{red}"/>)", "r..r./rr.rr"},
        {"<pixels a='{red}' b='{blue}'>\n ab\n .a\n</pixels>", "rb/.r"},
        {R"(<circle r="6.3" fill="{red}" clip="0, 0, 2, 1"/>)", "rr"},
        {R"(<circle r="9" fill="{red}" within="M0 0 H2 V1 H1 V2 H0 Z"/>)", "rr/r."},
        {R"(<brush d="M0 1 L3 1" width="2" ends="1, 1" fill="{red}"/>)", "rrr/rrr"},
        {R"(<brush d="M0 1.5 Q4 1.5 8 1.5" width="2.6" fill="{red}"/>)", "..rrrr../rrrrrrrr/..rrrr.."},
        {R"(<rect box="0.3, 0, 2, 1" fill="{red}"/>)", "rr"},
    };
    for (const auto& [drawing, picture] : drawings) {
        // The box is far larger than the drawings, and the expected pictures hold just the drawn
        // part because a sprite is trimmed to its pixels.
        BakeSheet("<sprite id='A' box='-8, -8, 16, 16'>" + drawing + "</sprite>");
        EXPECT_EQ(Picture("A"), picture) << drawing;
    }
}

TEST_F(SheetTest, TrimmingKeepsPivotsAndEqualFramesShareAPlace) {
    BakeSheet(R"(<sprite id="Hop" box="-8, -8, 16, 16" frames="2"><Dot at="2, -1 - 3 * frame"/></sprite>
                 <sprite id="Panel" box="0, 0, 4, 3" border="1, 1, 1, 1"><Dot/></sprite>
                 <sprite id="Tile" box="0, 0, 2, 1" tiles="1"><Dot/></sprite>)");
    // The pivot is the origin as seen from the trimmed picture, with y counted upwards from its
    // bottom edge. The dot lies at x = 2, so the origin is 2 to its left; in frame 1 the dot spans
    // y from -4 to -3, so the origin is 3 below it.
    EXPECT_EQ(assets["Hop_0"]["pivot"], Json({-2, 0}));
    EXPECT_EQ(assets["Hop_1"]["pivot"], Json({-2, -3}));
    // Once trimmed, both frames are the same single red pixel, so they share one rect and differ
    // in their pivots alone.
    EXPECT_EQ(assets["Hop_0"]["rect"], assets["Hop_1"]["rect"]);
    // A sprite with a border keeps its full 4 by 3 box, and the tile below keeps its empty pixel
    // too; trimming either would change its size.
    EXPECT_EQ(Picture("Panel"), "r.../..../....");
    EXPECT_EQ(Picture("Tile"), "r.");
    EXPECT_EQ(assets["Page1"]["wrap"], "Repeat");
}

TEST_F(SheetTest, WhatOverflowsAPageGoesOnTheNext) {
    // With trim="0" the frames keep their 1100 by 1100 pixels, and the two do not fit on one page.
    // The dot moves with the frame, which shows that Picture reads each from the right page.
    BakeSheet(R"(<sprite id="Big" box="0, 0, 1100, 1100" frames="2" trim="0"><Dot at="frame, 0"/></sprite>)");
    EXPECT_TRUE(assets.contains("Page1"));
    EXPECT_TRUE(Picture("Big_0").starts_with("r."));
    EXPECT_TRUE(Picture("Big_1").starts_with(".r"));
}

TEST_F(SheetTest, APackSharesPagesApartFromTheRest) {
    BakeSheet(R"(<sprite id="Bust" box="0, 0, 1, 1" variants="A, B"><Dot c="{blue}"/></sprite>
                 <sprite id="Face" box="0, 0, 1, 1" variants="A, B" pack="faces"><Dot/></sprite>
                 <sprite id="Mark" box="0, 0, 1, 1"><Dot c="{blue}"/></sprite>)");
    // Mark is declared after the pack and still joins the busts on Page0, so a pack does not split
    // the sheet around it.
    for (const char* name : {"BustA", "BustB", "Mark"}) EXPECT_FALSE(assets[name].contains("texture")) << name;
    EXPECT_EQ(assets["FaceA"]["texture"], "Page1");
    EXPECT_EQ(assets["FaceB"]["texture"], "Page1");
    EXPECT_EQ(Picture("FaceB"), "r");
    EXPECT_FALSE(assets.contains("Page2"));
}

TEST_F(SheetTest, AFaultNamesItsFileAndLine) {
    const std::map<std::string, std::string> faults{
        {"<Dott/>", "art/s.svg:3: unknown part 'Dott'; did you mean 'Dot'?"},
        {"<Dot k='1'/>", "art/s.svg:3: unknown parameter 'k'"},
        {"<Dot at='rde, 0'/>", "art/s.svg:3: in \"rde, 0\": unknown name 'rde'"},
        {"<Dot at='1 / 0, 0'/>", "art/s.svg:3: in \"1 / 0, 0\": 'inf' is not a number"},
        {"<letters text='Q' fill='red'/>", "art/s.svg:3: the font has no 'Q'"},
        {"<g></rect>", "art/s.svg:3: "},
        {"<Loop/>", "art/kit/bits.svg:5: a part uses itself"},
    };
    for (const auto& [drawing, message] : faults) {
        const std::string sprite = "<sprite id='A' box='0, 0, 4, 4'>\n" + drawing + "\n</sprite>";
        EXPECT_THAT([&] { BakeSheet(sprite); },
                    testing::ThrowsMessage<engine::ContentError>(testing::StartsWith(message)));
    }
}

} // namespace
} // namespace bake
