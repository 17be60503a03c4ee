/*
 * Turns a mesh into flat vertices each time it is drawn and hands them to the draw list along with
 * the mesh's own triangle numbers.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Lists.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(MeshRenderer, Renderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh || !mesh->IsSound()) return;
    // Only the origin is snapped, so the offsets between vertices, and with them the shape, stay
    // exact.
    const Vec2 origin = list.Snap(Position());
    _vertices.clear();
    for (int i = 0; i < Count(mesh->vertices); ++i) {
        // Vertices beyond the end of a shorter uv or colour list get zero coordinates and white.
        _vertices.push_back({origin + Vec2(GetObject().Basis() * mesh->vertices[i]),
                             HasIndex(mesh->uvs, i) ? mesh->uvs[i] : Vec2(),
                             HasIndex(mesh->colors, i) ? mesh->colors[i] : kWhite});
    }
    const Material& material = *GetMaterial();
    list.AddTriangles({material.mainTexture, &material}, _vertices, mesh->triangles);
}

} // namespace engine
