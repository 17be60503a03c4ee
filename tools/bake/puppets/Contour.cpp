/*
 * Makes the polygons that puppets are drawn from, either out of path text or as ovals and tapers.
 * Straight edges of a path go through the same subdivision as curves, so a long edge gets points
 * along its length that can be moved later. Angles are in degrees, anticlockwise from the right.
 */
#include "bake/puppets/Contour.h"

#include <cmath>
#include <sstream>

#include <fmt/format.h>

namespace bake {
namespace {

using engine::Vec2;

constexpr int kStepsPerEdge = 6;
constexpr int kStepsPerTurn = 24;
constexpr float kDegreesPerStep = 360.0f / kStepsPerTurn;

// Adds a quadratic curve from the last point, which is already in the contour and so is not
// repeated. Points are passed by value because push_back may move the storage that a reference
// such as front() points into.
void AddCurve(Contour& contour, Vec2 control, Vec2 end) {
    const Vec2 start = contour.back();
    for (int step = 1; step <= kStepsPerEdge; ++step) {
        const float t = static_cast<float>(step) / kStepsPerEdge;
        contour.push_back(engine::Lerp(engine::Lerp(start, control, t), engine::Lerp(control, end, t), t));
    }
}

void AddLine(Contour& contour, Vec2 end) {
    // A control point halfway along spaces the points evenly: a line from 0 to 6 gives 1, 2, 3, 4,
    // 5, 6.
    AddCurve(contour, (contour.back() + end) / 2.0f, end);
}

} // namespace

std::vector<Contour> ReadPath(const engine::Node& data) {
    std::istringstream text(data.Text());
    const auto readPoint = [&] {
        Vec2 point;
        if (!(text >> point.x >> point.y)) data.Fail("expected two numbers in the path");
        return point;
    };
    std::vector<Contour> contours;
    // Reading a char skips spaces. A command letter is needed before each step, so a further pair
    // of numbers after L is reported as an unknown command.
    for (char command = 0; text >> command;) {
        if (command == 'M') {
            contours.push_back({readPoint()});
        } else if (contours.empty()) {
            data.Fail("a path starts with M");
        } else if (command == 'L') {
            AddLine(contours.back(), readPoint());
        } else if (command == 'Q') {
            // Read into a variable first, since the order in which two arguments are evaluated is
            // not fixed.
            const Vec2 control = readPoint();
            AddCurve(contours.back(), control, readPoint());
        } else if (command == 'Z') {
            // The closing edge is subdivided too, which leaves the first point in the contour
            // twice.
            AddLine(contours.back(), contours.back().front());
        } else {
            data.Fail(fmt::format("unknown path command '{}'", command));
        }
    }
    return contours;
}

Contour Oval(Vec2 center, Vec2 radii) {
    Contour contour;
    for (int step = 0; step < kStepsPerTurn; ++step) {
        contour.push_back(center + Rotated({1, 0}, static_cast<float>(step) * kDegreesPerStep) * radii);
    }
    return contour;
}

Contour Taper(Vec2 from, float fromRadius, Vec2 to, float toRadius) {
    Contour contour;
    const auto addCap = [&](Vec2 center, float radius, float firstDegrees) {
        for (int step = 0; step <= kStepsPerTurn / 2; ++step) {
            contour.push_back(center + Rotated({radius, 0}, firstDegrees + static_cast<float>(step) * kDegreesPerStep));
        }
    };
    // Each cap is half a turn. With `to` straight right of `from`, the first runs from -90 to 90
    // degrees and the second from 90 to 270, so the long sides arise from joining their ends.
    addCap(to, toRadius, DegreesOf(to - from) - 90);
    addCap(from, fromRadius, DegreesOf(to - from) + 90);
    return contour;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * engine::kDegreesToRadians);
    const float cosine = std::cos(degrees * engine::kDegreesToRadians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float DegreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * engine::kRadiansToDegrees;
}

} // namespace bake
