#pragma once

// Every body state of a player.
#include "game/player/states/PlayerCombatStates.h"
#include "game/player/states/PlayerDeathStates.h"
#include "game/player/states/PlayerDoorStates.h"
#include "game/player/states/PlayerGrabStates.h"
#include "game/player/states/PlayerLocomotionStates.h"
#include "game/player/states/PlayerVadiStates.h"
