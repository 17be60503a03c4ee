#pragma once

#include "playtest/Playtest.h"

namespace TVX {
class CombatEntity;
} // namespace TVX

namespace playtest {

/// The stick that a bot means to hold, turned so that it walks round the room's pits rather than into one: by the
/// pit's back edge where there is floor behind it, else by its front. A pit that spans the floor is left alone.
Vec2 KeepOutOfPits(Vec3 here, Vec2 stick);

/// The stick for a walk over the floor to a place `apart` away, round the pits: at a walk over the last stretch, so
/// as not to overshoot and turn back, which would be a dash.
Vec2 StickTowards(Vec3 here, Vec2 apart);

/// A pit lies across the floor within `distance` of `here` along x in the direction `side` (-1 or 1), in its lane:
/// where a thing thrown that way may come down.
bool PitAlong(Vec3 here, float side, float distance);

/// Something that nobody holds lies on the floor beside the fighter, such as a chair put down or a bicycle dropped:
/// a fighter that walks and gets nowhere there jumps over it.
bool ThingLyingBeside(const TVX::CombatEntity& fighter);

} // namespace playtest
