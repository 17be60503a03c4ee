#include "engine/animation/Animators.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"

namespace engine {

void Animators::Step() {
    // A faulty clip would fail again in every frame.
    const auto step = [](auto& player) {
        if (!player.Guard("animation", [&] { player.Step(); })) player.SetEnabled(false);
    };
    timelines.ForEach(step);
    animators.ForEach(step);
}

} // namespace engine
