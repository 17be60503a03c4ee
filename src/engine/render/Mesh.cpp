/*
 * Describes a mesh to the content system and refuses, on reading, a triangle list that cannot be
 * drawn.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/base/Lists.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Mesh);

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("vertices", &Mesh::vertices)
        .Field("uvs", &Mesh::uvs)
        .Field("colors", &Mesh::colors)
        .Field("triangles", &Mesh::triangles);
}

bool Mesh::IsSound() const {
    // With three vertices, {0, 1, 2} passes while {0, 1, 3} and {0, 1} fail; an empty list passes.
    // The uvs and colours are not looked at.
    return triangles.size() % 3 == 0 && std::ranges::all_of(triangles, [this](int i) { return HasIndex(vertices, i); });
}

void Mesh::Read(const Node& node, const ReadContext& context) {
    Asset::Read(node, context);
    if (!IsSound()) node["triangles"].Fail("expected the numbers of three vertices for each triangle");
}

} // namespace engine
