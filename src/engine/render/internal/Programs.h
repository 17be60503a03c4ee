#pragma once

#include <map>

#include <GLES3/gl3.h>

#include "engine/base/Math.h"

namespace engine {

/// The variants of the one shader, each compiled when first used. They are kept apart because software GL pays for
/// every branch in every pixel.
class Programs {
public:
    enum Feature : unsigned {
        kIndexed = 1 << 0,
        kDistance = 1 << 1,
        kPartFill = 1 << 2,
        kGreyscale = 1 << 3,
        kCutOut = 1 << 4,
        kStretch = 1 << 5,
    };

    /// `area` is the rectangle of screen pixels that the GL viewport stands for.
    void Use(unsigned features, const Rect& area);

private:
    struct Program {
        GLuint id = 0;
        GLint areaLocation = 0;
        Rect area;
    };

    static Program Build(unsigned features);

    std::map<unsigned, Program> _programs;
};

} // namespace engine
