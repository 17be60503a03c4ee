#pragma once

#include <vector>

#include "game/persistence/save/SavedRecords.h"
#include "playtest/Playtest.h"

namespace playtest {

/// What the current slot still lacks of what the file screen's completion counts, by category ("quests", "bosses",
/// "rooms", "useables", "moves", "equips", "statue", "recruits"), and each achievement that is not complete, by name.
/// Reads the slot and changes nothing.
Json SlotShortfall();

/// The kinds of foe that the file screen's completion counts and that the slot has no recruit of.
std::vector<TVX::EnemyClassType> KindsNotRecruited();

/// That achievement is not yet complete on the current slot.
bool AwardLacking(TVX::AchievementList award);

/// The completion figure that the file screen shows for the current slot, in whole percent. As the file screen does,
/// it records in the slot what is newly complete and reports the completion achievement, so it changes the slot: take
/// it after anything that is to see the slot as play left it.
int SlotCompletionPercent();

} // namespace playtest
