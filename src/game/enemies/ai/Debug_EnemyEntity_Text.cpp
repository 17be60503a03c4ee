#include "game/enemies/ai/Debug_EnemyEntity_Text.h"

#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"

namespace TVX {
namespace {

/// Above the fighter's feet, in the projected view where depth also raises a point.
constexpr float kHeightAboveDepth = 5.25f;

} // namespace

REGISTER_TYPE(Debug_EnemyEntity_Text);

void Debug_EnemyEntity_Text::Describe(Type<Debug_EnemyEntity_Text>& /*type*/) {}

void Debug_EnemyEntity_Text::Start() {
    _transform = &GetObject();
    _fighter = GetComponentInParent<CombatEntity>();
}

void Debug_EnemyEntity_Text::Update() {
    _transform->SetRotation({});
    if (_fighter) _transform->SetLocalPosition({0, _fighter->Position().z + kHeightAboveDepth, 1});
}

} // namespace TVX
