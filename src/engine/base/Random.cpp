/*
 * Draws repeatable random values from a 64-bit state that the seed sets. The ranged draws go
 * through Value, which uses up foretold fractions before it turns to Bits; foretold draws leave
 * the state alone.
 */
#include "engine/base/Random.h"

namespace engine {

uint64_t RandomStream::Bits() {
    // SplitMix64.
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr float kLargest24Bits = 0xffffff;
    // The top 24 bits fit a float exactly, so 0 and 1 can both come up.
    if (_foretold.empty()) return static_cast<float>(Bits() >> 40) / kLargest24Bits;
    const float fraction = _foretold.back();
    _foretold.pop_back();
    return fraction;
}

float RandomStream::Range(float low, float high) {
    return Lerp(low, high, Value());
}

int RandomStream::Range(int low, int high) {
    const int64_t count = std::abs(int64_t{high} - low);
    if (count == 0) return low;
    // Value can be exactly 1, which would give the excluded end. From 2 to 5, count is 3 and the
    // offset stays within 0 to 2.
    const int64_t offset = std::min(count - 1, static_cast<int64_t>(Value() * static_cast<double>(count)));
    return static_cast<int>(high > low ? low + offset : low - offset);
}

Vec2 RandomStream::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

void RandomStream::Foretell(std::initializer_list<float> fractions) {
    _foretold.assign(std::rbegin(fractions), std::rend(fractions));
}

} // namespace engine
