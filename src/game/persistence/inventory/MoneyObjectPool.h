#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

/// The coins that beaten enemies scatter, made once so that a fight creates none.
class MoneyObjectPool : public Component {
public:
    static void Describe(Type<MoneyObjectPool>& type);
    /// Creates the pool on first use.
    static Ref<MoneyObjectPool> Instance();
    /// Null when there is none yet.
    static Ref<MoneyObjectPool> FindInstance() { return _instance; }

    /// An active coin: the one returned last, or a new one when all are out.
    Ref<SceneObject> GetMoneyObject();
    void ReturnMoneyObject(Ref<SceneObject> obj);
    void PlaySpawnSound(Vec3 position) const;

private:
    void Awake() override;

    static inline Ref<MoneyObjectPool> _instance;

    int _AmountToPoolStart = 256;
    Ref<Template> _MoneyObjectTemplate;
    std::vector<Ref<SceneObject>> _stackAllObjects;
    std::string _OnMoneySpawnSound;
};

} // namespace TVX
