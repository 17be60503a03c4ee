/*
 * Turns a brush stroke into a filled shape whose width varies along its length. ReadLines samples
 * the path into runs of points, Outline offsets the points of a run to both sides, and DrawBrush
 * joins the results into one path element. Straight pieces are sampled too, because the width is
 * worked out only at the points.
 */
#include "bake/sheets/Brush.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Math.h"

namespace bake::sheets {
namespace {

using engine::Vec2;
using Line = std::vector<Vec2>;

constexpr int kStepsPerCurve = 20;
/// Below 1, a stroke reaches its full width sooner.
constexpr float kSwell = 0.75f;
/// Each takes one point more than the one before.
constexpr std::string_view kCurveCommands = "LQC";

Vec2 PointOnCurve(Line controls, float t) {
    for (; controls.size() > 1; controls.pop_back()) {
        // De Casteljau's method, in place: each pass blends neighbours and drops the last point,
        // so three controls become two and then one. controls[i + 1] is still unblended when it is
        // read.
        for (size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = engine::Lerp(controls[i], controls[i + 1], t);
    }
    return controls.front();
}

std::vector<Line> ReadLines(const Element& brush) {
    std::istringstream text(brush.Require("d"));
    const auto readPoint = [&] {
        Vec2 point;
        if (!(text >> point.x >> point.y)) brush.Fail("expected two numbers in the brush's path");
        return point;
    };
    std::vector<Line> lines;
    for (char command = 0; text >> command;) {
        if (command == 'M') {
            lines.push_back({readPoint()});
            continue;
        }
        // The position is one less than the number of points to read: Q is at 1 and reads two.
        // Each piece needs its own letter, as a bare number here is not a command.
        const size_t kind = kCurveCommands.find(command);
        if (lines.empty() || kind == std::string_view::npos) brush.Fail("a brush's path is M, then L, Q or C");
        Line controls{lines.back().back()};
        for (size_t i = 0; i <= kind; ++i) controls.push_back(readPoint());
        for (int step = 1; step <= kStepsPerCurve; ++step) {
            lines.back().push_back(PointOnCurve(controls, static_cast<float>(step) / kStepsPerCurve));
        }
    }
    return lines;
}

std::string Outline(const Line& line, float width, float startWeight, float endWeight) {
    std::string out;
    std::string back;
    const size_t last = line.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        const Vec2 along = line[std::min(i + 1, last)] - line[i == 0 ? 0 : i - 1];
        // A lone M has one point and no direction, so it is skipped before t would divide zero by
        // zero.
        if (along == Vec2(0)) continue;
        const float t = static_cast<float>(i) / static_cast<float>(last);
        // In floats the sine of pi can fall just below zero, and pow would then give NaN, hence
        // the abs. At t = 0.25 the swell is 0.77, so a width of 4 with end weights of 0 reaches
        // 1.54 to each side.
        const float swell = std::pow(std::abs(std::sin(t * std::numbers::pi_v<float>)), kSwell);
        const float weight = std::lerp(std::lerp(startWeight, endWeight, t), 1.0f, swell);
        const Vec2 side = glm::normalize(Vec2(-along.y, along.x)) * (width * weight / 2);
        out += fmt::format("{}{:.2f} {:.2f}", out.empty() ? 'M' : 'L', line[i].x + side.x, line[i].y + side.y);
        // Prepending reverses this side, so the joined path runs up one side of the stroke and
        // back down the other.
        back.insert(0, fmt::format("L{:.2f} {:.2f}", line[i].x - side.x, line[i].y - side.y));
    }
    return out + back;
}

} // namespace

Element DrawBrush(const Element& brush, float width, float startWeight, float endWeight) {
    std::string path;
    for (const Line& line : ReadLines(brush)) path += Outline(line, width, startWeight, endWeight);
    Element shape{"path", {{"d", path}, {"fill", brush.Require("fill")}}};
    if (const std::string* opacity = brush.Find("opacity")) shape.Set("opacity", *opacity);
    return shape;
}

} // namespace bake::sheets
