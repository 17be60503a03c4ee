/*
 * Expands a drawing written with parts, repeats, variables and formulas into plain SVG elements.
 * Inside walks the children of an element and keeps their variables, Draw picks the expansion by
 * the element's name, and Decorated then applies the common attributes to the result. Parts,
 * repeats and slots lead back into Inside, so the work is recursive. The whole run shares the
 * dice, the counter for clip ids and the stack of callers, which tells a slot whose children to
 * draw.
 */
#include "bake/sheets/Expander.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "bake/sheets/Brush.h"
#include "bake/sheets/Kit.h"
#include "bake/sheets/PixelShapes.h"
#include "engine/base/Strings.h"

namespace bake::sheets {
namespace {

using namespace std::string_view_literals;

// Counts the part calls in progress, which is how UsePart stops a part that contains itself.
constexpr size_t kDeepestNesting = 64;
constexpr double kMostRepeats = 100'000;
constexpr auto kShadowColor = "#24123a";
constexpr auto kShadowOpacity = "0.3";

/// Attributes that any element may have, and that never reach the SVG.
constexpr std::array kCommonAttributes{"if"sv,   "seed"sv,    "at"sv,     "box"sv,     "zoom"sv,  "flip"sv,
                                       "clip"sv, "outline"sv, "shadow"sv, "recolor"sv, "within"sv};
// Draw rejects a name that is not here, except for parts and the "fe" filter elements, so a new
// SVG element has to be added to this list.
constexpr std::array kElementNames{"let"sv,      "repeat"sv,   "slot"sv,           "letters"sv,        "pixels"sv,
                                   "g"sv,        "rect"sv,     "circle"sv,         "ellipse"sv,        "line"sv,
                                   "polyline"sv, "polygon"sv,  "path"sv,           "text"sv,           "tspan"sv,
                                   "use"sv,      "clipPath"sv, "mask"sv,           "pattern"sv,        "filter"sv,
                                   "stop"sv,     "symbol"sv,   "linearGradient"sv, "radialGradient"sv, "brush"sv};

bool IsCommon(std::string_view attribute) {
    return std::ranges::count(kCommonAttributes, attribute) > 0;
}

Element Wrapped(Element drawing, std::string attribute, std::string value) {
    Element group{"g", {{std::move(attribute), std::move(value)}}};
    group.children.push_back(std::move(drawing));
    return group;
}

Element Moved(Element drawing, double x, double y) {
    return Wrapped(std::move(drawing), "transform", fmt::format("translate({} {})", x, y));
}

Element Outlined(Element drawing, const std::string& color) {
    Element group{"g"};
    const Element silhouette = Silhouette(drawing, color);
    // Four copies shifted by one unit lie under the drawing. None is shifted diagonally, so the
    // outline leaves outer corners open.
    for (const auto& [x, y] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        group.children.push_back(Moved(silhouette, x, y));
    group.children.push_back(std::move(drawing));
    return group;
}

Element Shadowed(Element drawing, double x, double y) {
    Element group{"g"};
    // The opacity belongs to a group around the silhouette, so pieces that overlap within the
    // shadow do not darken each other.
    group.children.push_back(Wrapped(Moved(Silhouette(drawing, kShadowColor), x, y), "opacity", kShadowOpacity));
    group.children.push_back(std::move(drawing));
    return group;
}

/// `swaps` reads "#old=#new #old=#new".
void Recolor(Element& drawing, std::string_view swaps) {
    for (auto& [key, value] : drawing.attributes) {
        for (const std::string_view swap : engine::Split(swaps, ' ')) {
            // The whole attribute value must equal the old colour. Stopping at the first match
            // lets "#f00=#0f0 #0f0=#f00" exchange two colours instead of changing one back again.
            if (!swap.starts_with(value + '=')) continue;
            value = swap.substr(value.size() + 1);
            break;
        }
    }
    for (Element& child : drawing.children) Recolor(child, swaps);
}

// The box is x, y, width and height, and must hold four numbers. An ellipse is given by its centre
// and radii instead: 10, 20, 30, 40 becomes cx 25, cy 40, rx 15, ry 20.
void FitToBox(Element& shape, const std::vector<double>& box) {
    const bool round = shape.name == "ellipse";
    const std::array keys = round ? std::array{"cx", "cy", "rx", "ry"} : std::array{"x", "y", "width", "height"};
    const std::array values = round ? std::array{box[0] + box[2] / 2, box[1] + box[3] / 2, box[2] / 2, box[3] / 2}
                                    : std::array{box[0], box[1], box[2], box[3]};
    for (size_t index = 0; index < keys.size(); ++index) shape.Set(keys[index], FormatNumber(values[index]));
}

} // namespace

Element Expander::Inside(const Element& parent, const Scope& outer) {
    Element group{"g"};
    // A new scope for each parent: a let is seen by the siblings after it and by what they
    // contain, and ends with the parent.
    Scope scope{&outer};
    for (const Element& child : parent.children) {
        const Formulas formulas(child, scope, _dice);
        // The condition comes first, so a skipped child neither sets variables nor reseeds the
        // dice.
        if (const std::string* condition = child.Find("if"); condition && formulas.Number(*condition) == 0) continue;
        if (const std::string* seed = child.Find("seed"))
            _dice.seed(std::abs(static_cast<int>(formulas.Number(*seed))));
        if (child.name == "let") {
            for (const auto& [name, value] : child.attributes) scope.values[name] = formulas.Fill(value);
        } else {
            group.children.push_back(Decorated(Draw(child, scope), child, scope));
        }
    }
    return group;
}

Element Expander::Draw(const Element& source, const Scope& scope) {
    // Text has no name, so it must be handled before the first letter of the name is looked at.
    if (source.name.empty()) return {.text = Formulas(source, scope, _dice).Fill(source.text)};
    // A capital first letter is what marks a part, so parts never clash with the lower-case
    // element names below.
    if (std::isupper(static_cast<unsigned char>(source.name.front()))) return UsePart(source, scope);
    if (source.name == "repeat") return Repeat(source, scope);
    if (source.name == "slot") return FillSlot(source);
    if (source.name == "letters") return Letters(source, scope);
    if (source.name == "brush") return Brush(source, scope);
    if (!source.name.starts_with("fe") && !std::ranges::count(kElementNames, source.name)) {
        source.Fail(engine::UnknownName("element", source.name, kElementNames));
    }
    Element shape = Filled(source, scope);
    shape.children = Inside(source, scope).children;
    // The box is applied after the attributes, so it replaces an x or width that was also written
    // out.
    if (const std::string* box = source.Find("box")) FitToBox(shape, Formulas(source, scope, _dice).Numbers(*box, 4));
    return source.name == "pixels" ? DrawPixels(shape) : shape;
}

Element Expander::Repeat(const Element& source, const Scope& scope) {
    const Formulas formulas(source, scope, _dice);
    const double count = formulas.Number(source.Require("count"));
    if (count > kMostRepeats) source.Fail("too many repeats");
    const std::string counter = source.Find("as") ? source.Require("as") : "i";
    const std::vector<double> step = formulas.Numbers(source.Find("step") ? source.Require("step") : "0, 0", 2);
    Element group{"g"};
    // A fractional count rounds up, so 2.5 gives turns 0, 1 and 2, while zero or less gives an
    // empty group.
    for (int index = 0; index < count; ++index) {
        Element turn = Inside(source, {&scope, {{counter, std::to_string(index)}}});
        // With a step of "12, 0" the third turn has index 2 and moves by 24. The step is worked
        // out once, outside the turns, so it cannot use their counter.
        if (source.Find("step"))
            turn.Set("transform", fmt::format("translate({} {})", step[0] * index, step[1] * index));
        group.children.push_back(std::move(turn));
    }
    return group;
}

Element Expander::UsePart(const Element& source, const Scope& scope) {
    const auto found = _kit.parts.find(source.name);
    if (found == _kit.parts.end()) source.Fail(engine::UnknownName("part", source.name, engine::KeysOf(_kit.parts)));
    if (_callers.size() == kDeepestNesting) source.Fail("a part uses itself without end");
    const Element& part = found->second;

    // A part sees the globals and its own arguments, but not the caller's variables. The arguments
    // themselves are filled in the caller's scope.
    Scope arguments{&_kit.globals};
    for (const auto& [name, value] : Filled(source, scope).attributes) {
        // Filled has already dropped the common attributes, so a call may carry "at" or "if"
        // without the part declaring them.
        if (!part.Find(name)) source.Fail(engine::UnknownName("parameter", name, engine::KeysOf(part.attributes)));
        arguments.values[name] = value;
    }
    std::vector<double> box(4);
    if (source.Find("box")) {
        box = Formulas(source, scope, _dice).Numbers(source.Require("box"), 4);
        // The size of the box overrides arguments named w and h, and the part need not declare
        // them.
        arguments.values["w"] = FormatNumber(box[2]);
        arguments.values["h"] = FormatNumber(box[3]);
    }
    for (const auto& [name, value] : part.attributes) {
        // Defaults come last and fill only the gaps: with w="10" on the part and a box 40 wide, w
        // stays 40. A default can use the arguments and the defaults listed before it.
        if (!arguments.values.contains(name)) arguments.values[name] = Formulas(part, arguments, _dice).Fill(value);
    }

    // The stack holds plain pointers, which is enough because the element and scope outlive this
    // call. The entry must go again before returning, or later slots would draw the wrong
    // children.
    _callers.push_back({&source, &scope});
    Element drawing = Inside(part, arguments);
    _callers.pop_back();
    // The part draws from its own origin, and only the finished drawing is moved to the corner of
    // the box.
    return source.Find("box") ? Moved(std::move(drawing), box[0], box[1]) : drawing;
}

Element Expander::FillSlot(const Element& slot) {
    if (_callers.empty()) slot.Fail("a <slot> belongs inside a part");
    // The children were written by the caller, so a slot among them is the caller's own.
    const Caller caller = _callers.back();
    _callers.pop_back();
    Element drawing = Inside(*caller.element, *caller.scope);
    _callers.push_back(caller);
    return drawing;
}

Element Expander::Letters(const Element& source, const Scope& scope) {
    // Filled copies attributes only, so nothing written between the <letters> tags reaches the
    // font.
    const Element letters = Filled(source, scope);
    const std::string name = letters.Find("font") ? letters.Require("font") : "small";
    const auto font = _kit.fonts.find(name);
    if (font == _kit.fonts.end()) source.Fail(engine::UnknownName("font", name, engine::KeysOf(_kit.fonts)));
    return font->second.Write(letters);
}

Element Expander::Brush(const Element& source, const Scope& scope) {
    const Element brush = Filled(source, scope);
    const Formulas formulas(source, scope, _dice);
    // Without "ends" both weights are 0, and the stroke tapers to a point at each end.
    const std::vector<double> ends = formulas.Numbers(brush.Find("ends") ? brush.Require("ends") : "0, 0", 2);
    return DrawBrush(brush, static_cast<float>(formulas.Number(brush.Require("width"))), static_cast<float>(ends[0]),
                     static_cast<float>(ends[1]));
}

Element Expander::Filled(const Element& source, const Scope& scope) {
    // Keeping the file and line lets errors about the filled copy still point to where the source
    // was written.
    Element filled{.name = source.name, .file = source.file, .line = source.line};
    for (const auto& [name, value] : source.attributes) {
        if (!IsCommon(name)) filled.attributes.emplace_back(name, Formulas(source, scope, _dice).Fill(value));
    }
    return filled;
}

Element Expander::Decorated(Element drawing, const Element& source, const Scope& scope) {
    const Formulas formulas(source, scope, _dice);
    // The order of these steps shapes the result. Recolouring comes before the outline, whose
    // colour is therefore not swapped, and clipping comes before the zoom, so its region is in the
    // drawing's own units.
    if (const std::string* swaps = source.Find("recolor")) Recolor(drawing, formulas.Fill(*swaps));
    if (const std::string* clip = source.Find("clip")) {
        Element region{"rect"};
        FitToBox(region, formulas.Numbers(*clip, 4));
        drawing = Clipped(std::move(drawing), std::move(region));
    }
    if (const std::string* path = source.Find("within")) {
        drawing = Clipped(std::move(drawing), {"path", {{"d", formulas.Fill(*path)}}});
    }
    if (const std::string* zoom = source.Find("zoom")) {
        drawing = Wrapped(std::move(drawing), "transform", fmt::format("scale({})", formulas.Number(*zoom)));
    }
    if (const std::string* flip = source.Find("flip"); flip && formulas.Number(*flip) != 0) {
        // Mirrors about x = 0, so a drawing that spans 0 to 10 ends up between -10 and 0.
        drawing = Wrapped(std::move(drawing), "transform", "scale(-1 1)");
    }
    if (const std::string* color = source.Find("outline"))
        drawing = Outlined(std::move(drawing), formulas.Fill(*color));
    if (const std::string* shadow = source.Find("shadow")) {
        const std::vector<double> offset = formulas.Numbers(*shadow, 2);
        drawing = Shadowed(std::move(drawing), offset[0], offset[1]);
    }
    if (const std::string* at = source.Find("at")) {
        const std::vector<double> place = formulas.Numbers(*at, 2);
        // Placing comes last, so neither zoom nor flip changes the position: "10, 0" stays 10 at a
        // zoom of 2.
        drawing = Moved(std::move(drawing), place[0], place[1]);
    }
    return drawing;
}

Element Expander::Clipped(Element drawing, Element region) {
    // A url(#...) reference looks through the whole document, so the counter runs on across all
    // clips of this expander.
    const std::string id = fmt::format("clip-{}", _clips++);
    Element group = Wrapped(std::move(drawing), "clip-path", "url(#" + id + ")");
    group.children.push_back({"clipPath", {{"id", id}}, {std::move(region)}});
    return group;
}

} // namespace bake::sheets
