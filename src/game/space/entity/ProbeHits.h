#pragma once

#include "engine/physics/Physics.h"

namespace TVX {

/// The room for the hits of all fighters' probes, each of which is read before the next is cast.
inline engine::CastHits s_probeHits;

} // namespace TVX
