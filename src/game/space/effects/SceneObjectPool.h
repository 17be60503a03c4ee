#pragma once

#include <vector>

#include "game/core/Game.h"

namespace kqExternals {

using namespace engine;

/// Reuses the copies of one template, which stay its children. It grows as needed and never shrinks by itself.
class SceneObjectPool : public Component {
public:
    Ref<SceneObject> TakeObject(bool setActive);
    void ReturnObject(SceneObject& obj);
    void AddNewInstanceToPool();
    void ClearPool();

    Ref<Template> m_template;

private:
    /// The last returned is the first taken.
    std::vector<Ref<SceneObject>> m_pool;
};

/// Leads a copy back to the pool that made it.
class PooledSceneObject : public Component {
public:
    void ReturnToPool();

    Ref<SceneObjectPool> Pool;
};

} // namespace kqExternals
