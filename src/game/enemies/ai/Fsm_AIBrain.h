#pragma once

#include "game/core/fsm/Fsm.h"
#include "game/enemies/ai/AISetting.h"

namespace TVX {

class EnemyEnitity;

/// An enemy's brain: the state machine of what it means to do. It acts only by pressing the enemy's virtual pad.
class Fsm_AIBrain : public Fsm {
public:
    static void Describe(Type<Fsm_AIBrain>& type);

    /// The brain on the enemy's object, bound to it with fresh states; none when the object has no brain.
    static Ref<Fsm_AIBrain> Init_AIBrain(EnemyEnitity& owner);

    /// Waiting to strike, closing in to strike, or striking from where it stands.
    bool IsAboutToOrIsAttackingSomeone() const;

    /// The details of the attack in progress, inside the enemy's tuning asset; none between attacks.
    const AISetting::AttackDetails* mAttackDetail_ToUse = nullptr;
};

} // namespace TVX
