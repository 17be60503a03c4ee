#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh flat, with its material's main texture.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    void Draw(DrawList& list) override;

    Ref<Mesh> mesh;

private:
    std::vector<Vertex> _vertices;
};

} // namespace engine
