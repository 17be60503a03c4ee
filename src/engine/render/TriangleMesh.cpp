/*
 * Registers triangle meshes as an asset type whose four lists are read by field name, and rejects
 * a mesh with a broken triangle list as soon as it is read.
 */
#include "engine/render/TriangleMesh.h"

#include <algorithm>

#include "engine/base/Lists.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(TriangleMesh);

void TriangleMesh::Describe(Type<TriangleMesh>& type) {
    type.Field("vertices", &TriangleMesh::vertices)
        .Field("uvs", &TriangleMesh::uvs)
        .Field("colors", &TriangleMesh::colors)
        .Field("triangles", &TriangleMesh::triangles);
}

bool TriangleMesh::IsSound() const {
    // An empty list passes, since 0 % 3 is 0 and all_of holds for nothing.
    return triangles.size() % 3 == 0 && std::ranges::all_of(triangles, [this](int i) { return HasIndex(vertices, i); });
}

void TriangleMesh::Read(const Node& node, const ReadContext& context) {
    Asset::Read(node, context);
    if (!IsSound()) node["triangles"].Fail("expected the numbers of three vertices for each triangle");
}

} // namespace engine
