/*
 * Bakes an SVG sheet into pictures. DrawSvgSheet loads the file and its includes into a Kit, reads
 * the sheet's settings, and has AddSprite render each sprite once for every frame or variant. For
 * each picture, ToSvg expands parts and formulas into plain SVG text, which RenderSvg turns into
 * an image. BakeSvgSheet, registered as a step for the paths that IsSheet accepts, writes the
 * result.
 */
#include "bake/sheets/SheetStep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bake/driver/Job.h"
#include "bake/driver/Step.h"
#include "bake/picture/Atlas.h"
#include "bake/picture/Sheet.h"
#include "bake/picture/Svg.h"
#include "bake/sheets/Expander.h"
#include "bake/sheets/Kit.h"
#include "engine/base/Strings.h"

namespace bake {
namespace {

using namespace sheets;
using namespace std::string_view_literals;

constexpr std::array kSheetAttributes{"xmlns"sv, "pixels-per-unit"sv, "smooth"sv};
constexpr std::array kSpriteAttributes{"id"sv,   "box"sv,   "pivot"sv, "border"sv,  "frames"sv,
                                       "trim"sv, "tiles"sv, "pack"sv,  "variants"sv};
constexpr int kMostFrames = 1000;

// Stops at an attribute that is not in the list, so a misspelt one is reported instead of leaving
// its default in force.
void AllowAttributes(const Element& element, std::span<const std::string_view> allowed) {
    for (const auto& [name, value] : element.attributes) {
        if (!std::ranges::count(allowed, name)) element.Fail(engine::UnknownName("attribute", name, allowed));
    }
}

/// An attribute's numbers, as many as the fallback has.
std::vector<float> Numbers(const Element& element, std::string_view name, const Kit& kit, std::vector<float> fallback) {
    const std::string* text = element.Find(name);
    if (!text) return fallback;
    std::minstd_rand dice;
    // Only globals are in scope here, so `box` or `pivot` cannot depend on `frame` or `t`. The
    // dice start afresh at each call, so the same text always rolls the same.
    const std::vector<double> numbers = Formulas(element, kit.globals, dice).Numbers(*text, fallback.size());
    return {numbers.begin(), numbers.end()};
}

std::string ToSvg(const Element& sprite, const std::vector<float>& box, const Kit& kit, const Scope& scope) {
    Element svg{"svg", {{"xmlns", "http://www.w3.org/2000/svg"}, {"viewBox", fmt::format("{}", fmt::join(box, " "))}}};
    // A new Expander for each picture starts with fresh dice and a clip count of zero, so no state
    // carries over from one frame to the next.
    Expander expander(kit);
    for (const Element& defs : kit.defs) svg.children.push_back({"defs", {}, expander.Inside(defs, scope).children});
    svg.children.push_back(expander.Inside(sprite, scope));
    std::string text;
    svg.AppendXml(text);
    return text;
}

/// What follows the sprite's id in the name of each of its pictures.
std::vector<std::string> Suffixes(const Element& sprite, const Kit& kit) {
    std::vector<std::string> suffixes;
    if (const std::string* variants = sprite.Find("variants")) {
        if (sprite.Find("frames")) sprite.Fail("a sprite has either 'frames' or 'variants'");
        // Variant names are used as they stand: `variants="_red, _blue"` on the id `door` gives
        // door_red and door_blue.
        for (const std::string_view name : engine::Split(*variants, ',')) suffixes.emplace_back(engine::Trim(name));
        return suffixes;
    }
    if (!sprite.Find("frames")) return {""};
    const float frames = Numbers(sprite, "frames", kit, {1})[0];
    if (frames < 1 || frames > kMostFrames) sprite.Fail(fmt::format("'frames' goes from 1 to {}", kMostFrames));
    // A count of 3 gives _0, _1 and _2. A fraction is cut off, so 2.5 gives two frames.
    for (int frame = 0; frame < static_cast<int>(frames); ++frame) suffixes.push_back(fmt::format("_{}", frame));
    return suffixes;
}

void AddSprite(Sheet& sheet, const Element& source, const Kit& kit) {
    AllowAttributes(source, kSpriteAttributes);
    const std::string& id = source.Require("id");
    // The fallback has no size, so the check below makes `box` compulsory in practice. Its order
    // is x, y, width, height, as in a viewBox.
    const std::vector<float> box = Numbers(source, "box", kit, {0, 0, 0, 0});
    for (const float side : {box[2], box[3]}) {
        if (side < 1 || side > kLargestPicture || side != std::floor(side)) {
            source.Fail(fmt::format("'box' needs a whole width and height from 1 to {}", kLargestPicture));
        }
    }
    const std::vector<float> pivot = Numbers(source, "pivot", kit, {0, 0});
    const std::vector<float> border = Numbers(source, "border", kit, {0, 0, 0, 0});
    const std::string* pack = source.Find("pack");
    const std::vector<std::string> suffixes = Suffixes(source, kit);
    const int frames = static_cast<int>(suffixes.size());

    for (int frame = 0; frame < frames; ++frame) {
        // Runs from 0 to 1 with both ends included: five frames get 0, 0.25, 0.5, 0.75 and 1. The
        // inner max keeps a single frame from dividing by zero and gives it 0.
        const double progress = frame / std::max(frames - 1.0, 1.0);
        // These names hide globals of the same name.
        const Scope scope{
            &kit.globals,
            {{"frame", std::to_string(frame)}, {"t", FormatNumber(progress)}, {"variant", suffixes[frame]}}};
        // The pivot is written in drawing coordinates but stored from the box's corner: with a box
        // of `-8 -8 16 16`, the default pivot 0, 0 becomes 8, 8.
        sheet.sprites.push_back({
            .name = id + suffixes[frame],
            .image = RenderSvg(ToSvg(source, box, kit, scope), static_cast<int>(box[2]), static_cast<int>(box[3]),
                               sheet.smooth, fmt::format("{}:{}", source.file, source.line)),
            .pivot = {pivot[0] - box[0], pivot[1] - box[1]},
            .border = {border[0], border[1], border[2], border[3]},
            .trim = Numbers(source, "trim", kit, {1})[0] != 0,
            .tiles = Numbers(source, "tiles", kit, {0})[0] != 0,
            .pack = pack ? *pack : std::string(),
        });
    }
}

// Files under a kit/ folder make no sheet of their own; they take effect through the sheets that
// include them.
bool IsSheet(std::string_view source) {
    return source.starts_with("art/") && source.ends_with(".svg") && !source.starts_with("art/fighters/") &&
           !engine::Contains(source, "/kit/");
}

const StepRegistration kRegistration({{"sheets", "picture"}, IsSheet, BakeSvgSheet});

} // namespace

Sheet DrawSvgSheet(Job& job, const std::string& path) {
    // Declared before the root so that it is destroyed after it, since elements point to file
    // names that the kit holds.
    Kit kit;
    const Element root = kit.Load(job, path);
    // Only the main file's root is checked and read for settings; Include passes on just the
    // children of other roots.
    AllowAttributes(root, kSheetAttributes);
    if (root.children.empty()) root.Fail("a sheet needs a <sprite>; shared definitions belong in a kit/ folder");
    Sheet sheet;
    sheet.pixelsPerUnit = Numbers(root, "pixels-per-unit", kit, {sheet.pixelsPerUnit})[0];
    // Must be set before the loop below, because AddSprite renders with it.
    sheet.smooth = Numbers(root, "smooth", kit, {0})[0] != 0;
    for (const Element& sprite : root.children) AddSprite(sheet, sprite, kit);
    return sheet;
}

void BakeSvgSheet(Job& job) {
    WriteSheet(job, job.Stem(), DrawSvgSheet(job, job.Source()));
}

} // namespace bake
