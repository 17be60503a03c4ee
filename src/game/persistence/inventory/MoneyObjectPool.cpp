/*
 * Keeps switched-off coins on a stack and hands them out again. Instance creates the pool from its
 * prefab when there is none, and Awake registers it, fills the stack and keeps it across scene
 * loads. GetMoneyObject pops a coin and ReturnMoneyObject pushes it back.
 */
#include "game/persistence/inventory/MoneyObjectPool.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {

REGISTER_TYPE(MoneyObjectPool);

void MoneyObjectPool::Describe(Type<MoneyObjectPool>& type) {
    type.Field("_AmountToPoolStart", &MoneyObjectPool::_AmountToPoolStart)
        .Field("_MoneyObjectTemplate", &MoneyObjectPool::_MoneyObjectTemplate)
        .Field("_OnMoneySpawnSound", &MoneyObjectPool::_OnMoneySpawnSound);
}

Ref<MoneyObjectPool> MoneyObjectPool::Instance() {
    // The result is not stored here: the new object's Awake sets _instance, which the next line
    // relies on.
    if (!_instance) Instantiate(Assets::LoadResource<Template>("Prefab/MoneyObjectPool"));
    return _instance;
}

void MoneyObjectPool::Awake() {
    if (_instance) return GetObject().Destroy();
    // Under an inactive parent the coins do not wake.
    GetObject().SetActive(false);
    _instance = this;
    for (int made = 0; made < _AmountToPoolStart; ++made)
        ReturnMoneyObject(Instantiate(_MoneyObjectTemplate, &GetObject()));
    GetObject().SetActive(true);
    GetObject().KeepAcrossSceneLoads();
}

Ref<SceneObject> MoneyObjectPool::GetMoneyObject() {
    // The new coin joins the stack only when it is returned, so the pool grows to the largest
    // number out at once.
    if (_stackAllObjects.empty()) return Instantiate(_MoneyObjectTemplate, &GetObject());
    const Ref<SceneObject> coin = _stackAllObjects.back();
    _stackAllObjects.pop_back();
    if (coin) coin->SetActive(true);
    return coin;
}

void MoneyObjectPool::ReturnMoneyObject(Ref<SceneObject> obj) {
    // Must come before the check below: the coin's own return runs inside this call and pushes it,
    // and the outer call then finds it on top.
    obj->SetActive(false);
    // A coin returns itself on being switched off, and must not be handed out twice.
    if (_stackAllObjects.empty() || _stackAllObjects.back() != obj) _stackAllObjects.push_back(obj);
}

void MoneyObjectPool::PlaySpawnSound(Vec3 position) const {
    TVXAudio::PlayOneShot(_OnMoneySpawnSound, position);
}

} // namespace TVX
