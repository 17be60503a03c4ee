#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lets paths jump or climb between two objects while it is enabled.
class OffMeshLink final : public Component {
public:
    static void Describe(Type<OffMeshLink>& type);

    Ref<SceneObject> StartObject() const { return _start; }
    Ref<SceneObject> EndObject() const { return _end; }
    NavArea Area() const { return _area; }
    bool IsTwoWay() const { return _isTwoWay; }
    /// Call it after moving either end.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void Check() override;

private:
    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
    NavArea _area = NavArea::Jump;
    bool _isTwoWay = true;
};

} // namespace engine
