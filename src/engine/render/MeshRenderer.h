#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TriangleMesh.h"

namespace engine {

/// Draws a mesh flat, with its material's main texture.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    void Draw(DrawList& list) override;

    Ref<TriangleMesh> mesh;

private:
    std::vector<Vertex> _vertices;
};

} // namespace engine
