#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

inline constexpr int kDistanceOversampling = 2;

/// The signed distance to the edge of an anti-aliased shape, kDistanceOversampling times smaller each way than its
/// picture. It is 0 at `reach` pixels outside the shape and 255 as far inside.
std::vector<uint8_t> DistanceField(std::span<const uint8_t> coverage, Vec2i size, int reach);

} // namespace engine
