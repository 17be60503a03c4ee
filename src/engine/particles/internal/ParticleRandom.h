#pragma once

#include <cstdint>

#include "engine/base/Random.h"
#include "engine/base/Service.h"

namespace engine {

/// The particles' own random numbers, so that retouching an effect never changes how a fight goes.
struct ParticleRandom : Service<ParticleRandom> {
    explicit ParticleRandom(uint64_t seed) : stream(~seed) {}

    RandomStream stream;
};

} // namespace engine
