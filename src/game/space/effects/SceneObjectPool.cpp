/*
 * Hands out inactive copies of a template and takes them back, making a new one only when none is
 * waiting. TakeObject removes a copy from m_pool and ReturnObject puts it back, so the list holds
 * just the idle ones. Each copy carries a PooledSceneObject through which it can find its way
 * home.
 */
#include "game/space/effects/SceneObjectPool.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"

namespace kqExternals {

REGISTER_TYPE(SceneObjectPool);

Ref<SceneObject> SceneObjectPool::TakeObject(bool setActive) {
    while (!m_pool.empty() && !m_pool.back()) m_pool.pop_back();
    if (m_pool.empty()) AddNewInstanceToPool();
    // Still empty when the template is not set, so callers must be ready for null.
    if (m_pool.empty()) return nullptr;
    const Ref<SceneObject> copy = m_pool.back();
    m_pool.pop_back();
    copy->SetActive(setActive);
    return copy;
}

// Return a copy once per take: a second entry in the list would hand it to two takers.
void SceneObjectPool::ReturnObject(SceneObject& obj) {
    obj.SetActive(false);
    obj.SetParent(&GetObject());
    m_pool.emplace_back(obj);
}

void SceneObjectPool::AddNewInstanceToPool() {
    if (!m_template) return Log::Error("SceneObjectPool.AddNewInstanceToPool: the template is not set");
    const Ref<SceneObject> copy = Instantiate(m_template, &GetObject());
    copy->AddComponent<PooledSceneObject>()->Pool = this;
    ReturnObject(*copy);
}

void SceneObjectPool::ClearPool() {
    // The list is emptied before the first copy is destroyed. Copies in use are not in it and live
    // on.
    for (const Ref<SceneObject>& copy : std::exchange(m_pool, {})) {
        if (copy) copy->Destroy();
    }
}

REGISTER_TYPE(PooledSceneObject);

void PooledSceneObject::ReturnToPool() {
    if (Pool) return Pool->ReturnObject(GetObject());
    Log::Error("The pooled object {} did not belong to a pool and is being destroyed", Name());
    GetObject().Destroy();
}

} // namespace kqExternals
