#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// Marks a place beside a fighter where an enemy may attack from or wait.
class AILocation : public Component {
public:
    enum class AILocationType { AttackArea_Left, AttackArea_Right, WaitArea_Left, WaitArea_Right };

    static void Describe(Type<AILocation>& type);

    /// The marker's place, its x spread at random by up to the first amount; y and depth stay.
    Vec3 GetPosition(float nRandomOffsetMax_X, float nRandomOffsetMax_Z) const;
    AILocationType GetAILocationType() const { return mLocationType; }
    Ref<AILocation> GetWaitArea() const { return mLocation_WaitArea; }
    /// The fighter on the marker's object or above it.
    Ref<CombatEntity> GetCombatEntity() const;

private:
    AILocationType mLocationType = AILocationType::AttackArea_Left;
    Ref<AILocation> mLocation_WaitArea;
};

} // namespace TVX
