#pragma once

#include <string>

#include "game/world/Door.h"

namespace TVX {

/// The last door: it leads to the credits with their extras, after a cinematic of its choosing.
class Door_ToCredit : public Door {
public:
    static void Describe(Type<Door_ToCredit>& type);

    void ForcePlayerLeave(float _overrideFateTime, bool _irisInTransistion) override;

protected:
    /// Walked through later on, it leads to the same credits: without their extras the resume point would be the
    /// credits themselves, and the save would open on them for good.
    void OnLeaving() override;

private:
    void PrepareCredits();

    /// Played before the credits; none when empty.
    std::string _CinimaticToPlay;
};

/// Forgets, as the credits begin, the cinematic that the last door put before them.
class CreditsScreenResetCreditsDoor : public Component {
    void Start() override;
};

} // namespace TVX
