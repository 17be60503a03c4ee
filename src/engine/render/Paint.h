#pragma once

#include "engine/render/Material.h"

namespace engine {

/// What triangles are filled with. Without a texture they are plain; the material may be null.
struct Paint {
    Ref<Texture> texture{};
    const Material* material = nullptr;
};

} // namespace engine
