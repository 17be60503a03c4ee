/*
 * Reads curves and gradients from content and evaluates them at a time. FromContent checks the
 * order of keys or stops, which the binary searches in Evaluate depend on. A curve's missing
 * slopes are worked out once at load, so Evaluate needs just the two keys around the time.
 */
#include "engine/base/Curve.h"

#include "engine/base/Math.h"
#include "engine/base/Node.h"

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    // Two keys may share a time to make a jump, and 0 avoids dividing by nothing.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

Curve::Key ReadKey(const Node& node) {
    const bool hasSlopes = node.Items().size() == 4;
    const Vec4 key = hasSlopes ? node.AsVec4() : Vec4(node.AsVec2(), 0, 0);
    return {key.x, key.y, key.z, key.w};
}

/// Gives a key without authored slopes straight lines to its neighbours, or a smooth pass that is flat at the
/// ends and at peaks.
void FillSlopes(std::vector<Curve::Key>& keys, size_t index, bool smooth) {
    Curve::Key& key = keys[index];
    key.slopeIn = index > 0 ? SlopeBetween(keys[index - 1], key) : 0;
    key.slopeOut = index + 1 < keys.size() ? SlopeBetween(key, keys[index + 1]) : 0;
    if (!smooth) return;
    const float product = key.slopeIn * key.slopeOut;
    // This is the harmonic mean, which leans to the gentler side: slopes 1 and 3 give 1.5. At a
    // peak the signs differ, and at an end one slope is 0, so the product is not positive and the
    // key is flat.
    key.slopeIn = key.slopeOut = product > 0 ? 2 * product / (key.slopeIn + key.slopeOut) : 0;
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes stay 0, so bend vanishes in Evaluate and a plain smooth step is left.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::FromContent(const Node& node) {
    // A plain list of keys gets straight lines, and a map holding the list under "smooth" gets
    // rounded ones.
    const bool smooth = node.IsMap();
    if (smooth) node.AllowKeys({"smooth"});
    const auto items = (smooth ? node["smooth"] : node).Items();
    std::vector<Key> keys;
    for (const Node& item : items) keys.push_back(ReadKey(item));
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) node.Fail("a curve's keys go in order of time");
    for (size_t i = 0; i < keys.size(); ++i) {
        // A key of four numbers keeps its own slopes.
        if (items[i].Items().size() == 2) FillSlopes(keys, i, smooth);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time >= _keys.back().time) return _keys.back().value;
    // NaN fails both comparisons with the ends, so it is tested by name before the search.
    if (time <= _keys.front().time || std::isnan(time)) return _keys.front().value;
    // This finds the first key strictly later than the time, so span is above 0 even among keys
    // that share a time, and the last of those wins.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const auto from = to - 1;
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    // Adds the keys' slopes to a step that is flat at both ends. On a line from (0, 0) to (2, 4)
    // at t = 0.25, the step gives 0.625 and the bend 0.375, which makes 1, as a straight line
    // should.
    const float bend = span * t * (1 - t) * (from->slopeOut * (1 - t) - to->slopeIn * t);
    return SmoothStep(from->value, to->value, t) + bend;
}

Gradient Gradient::FromContent(const Node& node) {
    std::vector<Stop> stops;
    for (const Node& item : node.Items()) {
        if (item.Items().size() != 2) item.Fail("expected [time, colour]");
        stops.push_back({item.Items()[0].AsFloat(), item.Items()[1].AsColor()});
    }
    if (!std::ranges::is_sorted(stops, {}, &Stop::time)) node.Fail("a gradient's stops go in order of time");
    return Gradient(std::move(stops));
}

Color Gradient::Evaluate(float time) const {
    if (_stops.empty()) return kWhite;
    const auto to = std::ranges::upper_bound(_stops, time, {}, &Stop::time);
    // Before the first stop there is no earlier one to blend from.
    if (to == _stops.begin()) return to->color;
    const auto from = to - 1;
    return to == _stops.end() ? from->color : Lerp(from->color, to->color, InverseLerp(from->time, to->time, time));
}

} // namespace engine
