#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// Vectors start as zero. Their `==` is exact; Approximately is the tolerant test.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat3 = glm::mat3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Unlike std::clamp, allows `low > high`; the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// +1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Clamps `t` to [0, 1] and returns the ends exactly.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t <= 0 ? from : t >= 1 ? to : LerpUnclamped(from, to, t);
}

/// Where `value` lies between the two ends, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases from one end to the other as `t` goes from 0 to 1.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

/// Wraps into [0, length].
float Repeat(float value, float length);
/// The shortest signed turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);

/// Rounds halves to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Equal but for the rounding of single precision.
bool Approximately(float a, float b);
/// Less than 1e-5 apart.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);

inline float LengthSquared(Vec2 v) {
    return glm::dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

/// The direction of `v`, or zero when it is no longer than 1e-5.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maximum);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// Follows `target` like a critically damped spring that takes about `smoothTime` and never overshoots.
/// `velocity` is the spring's memory between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);

/// Turns about z, then x, then y, in degrees. Quarter turns are exact, so a mirrored box keeps its exact faces.
Mat3 RotationFromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 EulerFromRotation(const Mat3& rotation);

/// An axis-aligned rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace engine
