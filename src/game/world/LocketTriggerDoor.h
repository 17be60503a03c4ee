#pragma once

#include "game/core/Game.h"
#include "game/core/IDebuggable.h"

namespace TVX {

/// Keeps exactly one of two doors in its room: the way to the tower's boss, or the way to the bonus fight.
class LocketTriggerDoor : public Component, public IDebuggable {
public:
    static void Describe(Type<LocketTriggerDoor>& type);

    /// Shows the door that the flag chooses and hides the other.
    void EnableBossFightBonus();

    bool UseDoorToBonus() const { return bEnableBonusBoss; }
    void SetUseDoorToBonus(bool bonus);

private:
    void Start() override {
        _started = true;
        EnableBossFightBonus();
    }

    bool bEnableBonusBoss = false;
    Ref<SceneObject> _Door_Veduzo;
    Ref<SceneObject> _Door_Bonus;
    /// Loading and copying also write the property; the doors are only switched once the scene stands.
    bool _started = false;
};

} // namespace TVX
