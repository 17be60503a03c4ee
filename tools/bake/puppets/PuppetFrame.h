#pragma once

#include <string>
#include <vector>

#include "bake/puppets/Cel.h"
#include "bake/puppets/Pose.h"
#include "bake/puppets/Puppet.h"
#include "engine/base/Math.h"

namespace bake {

/// A puppet drawn in one pose. Everything is in pixels from the point between its feet, y up.
struct PuppetFrame {
    struct Anchor {
        std::string name;
        engine::Vec2 position;
        float degrees = 0;
    };

    /// Smears and the swing of hair and cloth come from the difference to the frame before.
    static PuppetFrame Draw(const Puppet& puppet, const Sequence& sequence, size_t index);

    /// Moves the picture and its anchors up or down until the lowest pixel is where a standing body's soles are.
    void RestOnFloor();

    Cel picture;
    std::vector<Anchor> anchors;
};

} // namespace bake
