#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// Keeps a fighter's debug text upright and above it, however the fighter turns.
class Debug_EnemyEntity_Text : public Component {
public:
    static void Describe(Type<Debug_EnemyEntity_Text>& type);

private:
    void Start() override;
    void Update() override;

    Ref<SceneObject> _transform;
    Ref<CombatEntity> _fighter;
};

} // namespace TVX
