/*
 * Two doors hang on one flag: whenever it is applied, one door goes active and the other inactive.
 * Writes through the property reach the doors only after Start, which applies whatever value was
 * stored before.
 */
#include "game/world/LocketTriggerDoor.h"

#include "engine/types/Type.h"

namespace TVX {
REGISTER_TYPE(LocketTriggerDoor);

void LocketTriggerDoor::Describe(Type<LocketTriggerDoor>& type) {
    DescribeDebugging(type)
        .Field("bEnableBonusBoss", &LocketTriggerDoor::bEnableBonusBoss)
        .Field("_Door_Veduzo", &LocketTriggerDoor::_Door_Veduzo)
        .Field("_Door_Bonus", &LocketTriggerDoor::_Door_Bonus)
        .Property("UseDoorToBonus", &LocketTriggerDoor::UseDoorToBonus, &LocketTriggerDoor::SetUseDoorToBonus)
        .Method("EnableBossFightBonus", &LocketTriggerDoor::EnableBossFightBonus);
}

void LocketTriggerDoor::SetUseDoorToBonus(bool bonus) {
    bEnableBonusBoss = bonus;
    if (_started) EnableBossFightBonus();
}

void LocketTriggerDoor::EnableBossFightBonus() {
    // Either door may be left unset; the other still follows the flag.
    if (_Door_Veduzo) _Door_Veduzo->SetActive(!bEnableBonusBoss);
    if (_Door_Bonus) _Door_Bonus->SetActive(bEnableBonusBoss);
}

} // namespace TVX
