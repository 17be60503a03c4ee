#include "game/space/sorting/Shape.h"

#include "engine/types/Type.h"

namespace TwoP5 {

REGISTER_TYPE(Shape);

void Shape::Start() {
    if (const Ref<SceneObject> child = GetObject().FindChild("mesh")) m_mesh = child->GetComponent<Mesh>();
}

std::vector<int> Shape::GetTriangleIndex() const {
    const int n = Count(verts()) / 2;
    std::vector<int> indices;
    for (int j = 0; j < n; ++j) {
        const int next = (j + 1) % n;
        indices.insert(indices.end(), {j, n + j, next, n + j, n + next, next});
    }
    for (const int cap : {0, n}) {
        for (int k = 1; k <= n - 2; ++k) indices.insert(indices.end(), {cap, cap + k, cap + k + 1});
    }
    return indices;
}

} // namespace TwoP5
