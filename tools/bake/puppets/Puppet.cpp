/*
 * Reads a character's file, together with the shared palettes, wardrobe and pose files it draws
 * on, into a Puppet that is ready to draw. Nested wardrobe parts are flattened into one list of
 * shapes whose order is the drawing order. Definitions are layered from general to specific:
 * shared colours and moves are applied first and the puppet's own last, so its own win.
 */
#include "bake/puppets/Puppet.h"

#include <array>
#include <map>
#include <string_view>

#include "bake/puppets/Names.h"

namespace bake {
namespace {

using engine::Node;
using engine::Vec2;
using Wardrobe = std::map<std::string, Node, std::less<>>;

// Parts may name other parts, so a loop among them has to be caught by depth.
constexpr int kDeepestPart = 8;
// In the order of Slot, as kToneNames is in that of Tone: positions are cast to the enumerations.
constexpr std::array<std::string_view, 8> kSlotNames{"head", "nape", "torso", "cape", "fist", "palm", "prop", "foot"};
constexpr std::array<std::string_view, kToneCount> kToneNames{"Line", "Shade", "Base", "Light"};

// The full stop is missing here because ReadDots skips it as a transparent pixel before asking for
// a paint.
Paint PaintOfLetter(char letter, const Node& row) {
    switch (letter) {
        case '#': return {Stuff::Ink};
        case 'o': return {Stuff::White};
        case 'e': return {Stuff::Eyes};
        case 'E': return {Stuff::Eyes, Tone::Line};
        case 'm': return {Stuff::Mouth};
        case 'M': return {Stuff::Mouth, Tone::Line};
        case 's': return {Stuff::Skin, Tone::Shade};
        case 'S': return {Stuff::Skin, Tone::Line};
        case 't': return {Stuff::Trim};
        default: row.Fail("a picture is made of the letters . # o e E m M s S t");
    }
}

/// Rows are separated by spaces, the top one first.
std::vector<Dot> ReadDots(const Node& picture) {
    std::vector<Dot> dots;
    const auto rows = engine::Split(picture.Text(), ' ');
    for (size_t y = 0; y < rows.size(); ++y) {
        // Halves are whole numbers, so offsets stay on pixels: a row of three gives -1, 0, 1 and a
        // row of four gives -2, -1, 0, 1. Each row is centred by its own width, so rows of unequal
        // length do not line up on the left.
        const Vec2 middle{rows[y].size() / 2, rows.size() / 2};
        for (size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '.') continue;
            // The rows count downwards but y points up, hence the flip: the first of three rows
            // gets +1.
            dots.push_back({(Vec2{x, y} - middle) * Vec2{1, -1}, PaintOfLetter(rows[y][x], picture)});
        }
    }
    return dots;
}

Shape ReadShape(const Node& node) {
    node.AllowKeys({"on", "of", "path", "oval", "dots", "at", "loose", "inlay", "lined", "tone", "faces"});
    Shape shape;
    if (node["on"]) shape.slot = ReadNamed<Slot>(node["on"], "slot", kSlotNames);
    // The first form found wins: dots, then an oval, then a path, which is required if the others
    // are absent.
    if (node["dots"]) {
        shape.dots = ReadDots(node["dots"]);
    } else if (node["oval"]) {
        const engine::Vec4 oval = node["oval"].AsVec4();
        shape.contours = {Oval({oval.x, oval.y}, {oval.z, oval.w})};
    } else {
        shape.contours = ReadPath(node.Require("path"));
    }
    // Dots bring a paint for each letter, so they need no stuff of their own.
    if (shape.dots.empty()) shape.stuff = ReadStuff(node.Require("of"));
    shape.at = node["at"].AsVec2({});
    shape.loose = node["loose"].AsFloat(0);
    shape.inlay = node["inlay"].AsBool(false);
    shape.lined = node["lined"].AsBool(false);
    if (node["tone"]) shape.tone = ReadNamed<Tone>(node["tone"], "tone", kToneNames);
    for (const Node& face : node["faces"].Items()) shape.faces.push_back(ReadFace(face));
    return shape;
}

// Appends parts in reading order and expands a name where it stands. That order matters, because
// later shapes cover earlier ones of their slot and an inlay needs something painted beneath it.
void Wear(const Node& parts, const Wardrobe& wardrobe, std::vector<Shape>& shapes, int depth) {
    if (depth > kDeepestPart) parts.Fail("this part contains itself");
    for (const Node& part : parts.Items()) {
        if (part.IsScalar()) {
            Wear(FindNamed(part, "part", wardrobe), wardrobe, shapes, depth + 1);
        } else {
            shapes.push_back(ReadShape(part));
        }
    }
}

Build ReadBuild(const Node& node) {
    node.AllowKeys({"leg", "arm", "torso", "girth", "armRadii", "legRadii", "head", "hand", "foot", "size", "hunch"});
    // Fields left out of the file fall back to the defaults of Build.
    const Build standard;
    // Zero or less would collapse or mirror the part, so it is refused.
    const auto positive = [&](std::string_view key, float fallback) {
        const float value = node[key].AsFloat(fallback);
        if (value <= 0) node[key].Fail("expected a number above 0");
        return value;
    };
    // Designated initialisers have to follow the order in which Build declares its fields.
    return {.leg = positive("leg", standard.leg),
            .arm = positive("arm", standard.arm),
            .torso = positive("torso", standard.torso),
            .girth = node["girth"].AsVec3(standard.girth),
            .armRadii = node["armRadii"].AsVec3(standard.armRadii),
            .legRadii = node["legRadii"].AsVec3(standard.legRadii),
            .head = node["head"].AsVec2(standard.head),
            .hand = positive("hand", standard.hand),
            .foot = positive("foot", standard.foot),
            .size = positive("size", standard.size),
            .hunch = node["hunch"].AsFloat(standard.hunch)};
}

std::vector<Band> ReadBands(const Node& list) {
    // The default band, skin from 0 to 2, comes first and makes the whole bare limb. Bands from
    // the list cover it: one from 0 to 1 is a sleeve that ends at the elbow.
    std::vector<Band> bands{Band{}};
    for (const Node& band : list.Items()) {
        const auto items = band.Items();
        if (items.size() != 5) band.Fail("expected [stuff, from, to, puff at the start, puff at the end]");
        bands.push_back(
            {ReadStuff(items[0]), items[1].AsFloat(), items[2].AsFloat(), {items[3].AsFloat(), items[4].AsFloat()}});
    }
    return bands;
}

Skirt ReadSkirt(const Node& node) {
    node.AllowKeys({"of", "hem", "length", "flare"});
    return {ReadStuff(node.Require("of")), ReadStuff(node.Require("hem")), node.Require("length").AsFloat(),
            node["flare"].AsFloat(0)};
}

/// A variant starts from the puppet's first palette, and a shared tier of the same name comes between them.
std::vector<Palette> ReadPalettes(const Node& own, const Node& shared) {
    if (own.Entries().empty()) own.Fail("a puppet needs a palette");
    std::vector<Palette> palettes;
    for (const auto& [name, colors] : own.Entries()) {
        Palette palette;
        // Four layers, each overwriting just the stuffs it lists. For the first palette the second
        // and fourth are the same colours; the repeat puts them back over the shared tier.
        palette.Recolor(shared.Require("Common"));
        palette.Recolor(own.Entries().front().value);
        palette.Recolor(shared[name.Text()]);
        palette.Recolor(colors);
        palette.name = name.Text();
        palettes.push_back(palette);
    }
    return palettes;
}

} // namespace

Puppet Puppet::Read(const Node& file, const Opener& open) {
    file.AllowKeys({"build", "wear", "arms", "legs", "skirt", "palettes", "moves", "poses", "sequences"});
    Puppet puppet;
    puppet.build = ReadBuild(file["build"]);
    puppet.arms = ReadBands(file["arms"]);
    puppet.legs = ReadBands(file["legs"]);
    if (file["skirt"]) puppet.skirt = ReadSkirt(file["skirt"]);
    // Palettes are read from two places: the puppet's own are required, and the shared file
    // supplies Common and the tiers.
    puppet.palettes = ReadPalettes(file.Require("palettes"), open("palettes"));

    Wardrobe wardrobe;
    const Node wardrobeFile = open("wardrobe");
    // The wardrobe is complete before Wear starts, so a part may name one that is defined further
    // down.
    for (const auto& [name, part] : wardrobeFile.Entries()) wardrobe[name.Text()] = part;
    Wear(file.Require("wear"), wardrobe, puppet.shapes, 0);

    PoseLibrary library;
    for (const Node& name : file.Require("moves").Items()) {
        const Node moves = open("poses/" + name.Text());
        // Checked before the keys, so that the error points at the name in the list of moves.
        if (!moves) name.Fail("there is no pose file '" + name.Text() + "'");
        moves.AllowKeys({"poses", "sequences"});
        library.Add(moves);
    }
    // Added last, so the puppet's own poses and sequences replace shared ones of the same name.
    // Sequences must come after this, as it is what resolves the names.
    library.Add(file);
    puppet.sequences = library.Sequences();
    return puppet;
}

} // namespace bake
