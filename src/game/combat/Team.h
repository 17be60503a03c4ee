#pragma once

#include "game/core/Game.h"

namespace TVX {

/// `Player2` holds the second player and their recruits while friendly fire is on.
enum class TeamType { None, Player, Enemy, Player2, NPC };

/// The side of a fighter or of anything else that strikes. Equal teams never hurt each other.
class Team : public Component {
public:
    static void Describe(Type<Team>& type);

    TVX::TeamType TeamType = TVX::TeamType::None;
};

} // namespace TVX
