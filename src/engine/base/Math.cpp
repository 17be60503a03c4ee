/*
 * Supplies the arithmetic of motion and rotation: wrapping, tolerant comparison, stepping, damping
 * and Euler angles. The scalar and vector overloads mostly share one implementation, through
 * templates or by lifting the value into a Vec3. Angles are in degrees, and Repeat brings them
 * into a single turn before they are used.
 */
#include "engine/base/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class V>
V Direction(V v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : V{};
}

template <class V>
V StepTowards(V current, V target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero matters when maxStep is negative, where the second test fails and the
    // division would be 0 / 0.
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

/// The cosine and sine of an angle in degrees.
Vec2 UnitCircle(float degrees) {
    const float wrapped = Repeat(degrees, 360);
    // Repeat can return 360 itself, when a tiny negative angle is rounded up.
    if (wrapped == 0 || wrapped == 360) return {1, 0};
    if (wrapped == 90) return {0, 1};
    if (wrapped == 180) return {-1, 0};
    if (wrapped == 270) return {0, -1};
    return {std::cos(wrapped * kDegreesToRadians), std::sin(wrapped * kDegreesToRadians)};
}

float AngleOf(float sine, float cosine) {
    if (sine == 0) return cosine < 0 ? 180 : 0;
    const float degrees = std::atan2(sine, cosine) * kRadiansToDegrees;
    // Adding 360 to a tiny negative angle can round to 360, which fmod takes back to 0.
    return degrees < 0 ? std::fmod(degrees + 360, 360.0f) : degrees;
}

} // namespace

float Repeat(float value, float length) {
    // Rounds down, so negative values wrap upwards: -30 in 360 gives 330. The clamp catches
    // rounding past either end.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

int FloorToInt(float value) {
    return RoundToInt(std::floor(value));
}

int CeilToInt(float value) {
    return RoundToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The lower bound lets two zeros pass, as their relative tolerance is 0 and the comparison is
    // strict.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

bool Approximately(Vec2 a, Vec2 b) {
    return Approximately(Vec3(a, 0), Vec3(b, 0));
}

bool Approximately(Vec3 a, Vec3 b) {
    return LengthSquared(a - b) < kTinyLength * kTinyLength;
}

Vec2 Normalized(Vec2 v) {
    return Direction(v);
}

Vec3 Normalized(Vec3 v) {
    return Direction(v);
}

Vec3 ClampLength(Vec3 v, float maximum) {
    return glm::length(v) > maximum ? Normalized(v) * maximum : v;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 memory = kRight * velocity;
    const Vec3 result = SmoothDamp(kRight * current, kRight * target, memory, smoothTime, deltaTime, maxSpeed);
    velocity = memory.x;
    return result.x;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below away from zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limiting the distance limits the speed: the spring pulls towards a nearer point, current -
    // offset.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 result = current - offset + (offset + drift) * decay;
    // Positive when the result lies beyond the target: from 0 to 10, a result of 10.5 gives 10 *
    // 0.5. The target is then returned and the spring comes to rest.
    const bool overshot = glm::dot(target - current, result - target) > 0;
    velocity = overshot ? Vec3{} : (velocity - stiffness * drift) * decay;
    return overshot ? target : result;
}

Mat3 RotationFromEuler(Vec3 degrees) {
    if (degrees == Vec3{}) return Mat3(1);
    const Vec2 x = UnitCircle(degrees.x);
    const Vec2 y = UnitCircle(degrees.y);
    const Vec2 z = UnitCircle(degrees.z);
    // glm takes these numbers column by column, and the rightmost matrix acts first. A yaw of 90
    // makes the third column (1, 0, 0), so forward turns to the right.
    return Mat3(y.x, 0, -y.y, 0, 1, 0, y.y, 0, y.x) * Mat3(1, 0, 0, 0, x.x, x.y, 0, -x.y, x.x) *
           Mat3(z.x, z.y, 0, -z.y, z.x, 0, 0, 0, 1);
}

Vec3 EulerFromRotation(const Mat3& rotation) {
    const Vec3& forward = rotation[2];
    const float level = std::hypot(forward.x, forward.z);
    // The level part is never negative, so a pitch of 100 comes back as 80, with yaw and roll each
    // turned by 180.
    const float pitch = AngleOf(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn.
    if (level < kTinyLength) return {pitch, AngleOf(-rotation[0].z, rotation[0].x), 0};
    return {pitch, AngleOf(forward.x, forward.z), AngleOf(rotation[0].y, rotation[1].y)};
}

} // namespace engine
