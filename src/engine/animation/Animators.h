#pragma once

#include "engine/base/Service.h"
#include "engine/scene/ComponentList.h"

namespace engine {

class Animator;
class TimelinePlayer;

/// The frame's animation step. Timelines go first, so that a state that one plays shows in the same frame.
struct Animators : Service<Animators> {
    void Step();

    ComponentList<TimelinePlayer> timelines;
    ComponentList<Animator> animators;
};

} // namespace engine
