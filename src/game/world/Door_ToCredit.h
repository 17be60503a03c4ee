#pragma once

#include <string>

#include "game/world/Door.h"

namespace TVX {

/// The last door: it leads to the credits with their extras, after a cinematic of its choosing.
class Door_ToCredit : public Door {
public:
    static void Describe(Type<Door_ToCredit>& type);

    void ForcePlayerLeave(float _overrideFateTime, bool _irisInTransistion) override;

private:
    /// Played before the credits; none when empty.
    std::string _CinimaticToPlay;
};

/// Forgets, as the credits begin, the cinematic that the last door put before them.
class CreditsScreenResetCreditsDoor : public Component {
    void Start() override;
};

} // namespace TVX
