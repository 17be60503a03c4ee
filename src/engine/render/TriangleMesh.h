#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// Triangles as plain data, authored or made by code.
class TriangleMesh : public Asset {
public:
    static void Describe(Type<TriangleMesh>& type);

    /// Whether `triangles` holds whole triangles of vertices that exist.
    bool IsSound() const;

    std::vector<Vec3> vertices;
    /// One for each vertex; those that are missing count as zero and as white.
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    /// Three vertex numbers to a triangle.
    std::vector<int> triangles;

protected:
    void Read(const Node& node, const ReadContext& context) override;
};

} // namespace engine
