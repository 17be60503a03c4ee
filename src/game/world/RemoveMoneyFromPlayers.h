#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Takes a sum from each of the four characters' money, played or not.
class RemoveMoneyFromPlayers : public Component {
public:
    static void Describe(Type<RemoveMoneyFromPlayers>& type);

    void RemoveMoney();

private:
    float _amountToRemove = 10;
};

} // namespace TVX
