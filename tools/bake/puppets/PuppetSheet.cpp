/*
 * Bakes a puppet into a sheet of sprites together with its palettes. BakePuppet reads the puppet,
 * DrawSheet draws each frame of each sequence through PuppetFrame::Draw, and ToSprite crops the
 * picture and turns it from y up to y down. Sprites hold palette indices instead of colours, so
 * the palettes travel beside them in the sheet.
 */
#include "bake/puppets/PuppetSheet.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "bake/driver/Job.h"
#include "bake/driver/Step.h"
#include "bake/puppets/PuppetFrame.h"

namespace bake {
namespace {

using engine::Vec2;
using engine::Vec2i;

Pixel ToPixel(engine::Color color) {
    const auto byte = [](float share) {
        // Clamping comes before the cast, since a share of 1.2 would give 306 and wrap to 50 in a
        // byte.
        return static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(share) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SheetSprite ToSprite(std::string name, const PuppetFrame& frame) {
    const PixelBox& box = frame.picture.Painted();
    // The box includes its max, so columns -3 to 4 make a width of 4 + 3 + 1 = 8. The pivot lies
    // on the bottom edge of the row at y = 0.
    const Vec2i size = glm::max(box.max - box.min + 1, Vec2i{1});
    SheetSprite sprite{.name = std::move(name), .image = {size.x, size.y}, .pivot = Vec2{-box.min.x, box.max.y + 1}};
    frame.picture.ForEach([&](Vec2i pixel, Paint paint) {
        sprite.image.At(pixel.x - box.min.x, box.max.y - pixel.y) = {.r = paint.Index(), .a = 255};
    });
    for (const PuppetFrame::Anchor& anchor : frame.anchors) {
        sprite.anchors[anchor.name] = {sprite.pivot + glm::round(anchor.position) * Vec2{1, -1}, anchor.degrees};
    }
    return sprite;
}

void BakePuppet(Job& job) {
    const Puppet puppet = Puppet::Read(job.ReadYaml(job.Source()), [&](const std::string& name) {
        const std::string path = "art/puppets/" + name + ".yaml";
        return job.Exists(path) ? job.ReadYaml(path) : engine::Node();
    });
    WriteSheet(job, job.Stem(), DrawSheet(puppet));
}

const StepRegistration kStep({.code = {"puppets", "picture"},
                              .wants = [](std::string_view source) { return source.ends_with(".puppet"); },
                              .bake = BakePuppet});

} // namespace

Sheet DrawSheet(const Puppet& puppet) {
    // The first palette is the default, so a puppet must have at least one before it gets here.
    Sheet sheet{.defaultPalette = puppet.palettes.front().name};
    for (const Palette& palette : puppet.palettes) {
        for (const engine::Color color : palette.Table()) sheet.palettes[palette.name].push_back(ToPixel(color));
    }
    for (const Sequence& sequence : puppet.sequences) {
        for (size_t index = 0; index < sequence.frames.size(); ++index) {
            const std::string name = fmt::format("{}_{}", sequence.name, index);
            sheet.sprites.push_back(ToSprite(name, PuppetFrame::Draw(puppet, sequence, index)));
        }
    }
    return sheet;
}

} // namespace bake
