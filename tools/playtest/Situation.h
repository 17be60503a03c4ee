#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace TVX {
class BossBaseEntity;
class CombatEntity;
class Player;
} // namespace TVX

// What the bots read of where the game stands, before they choose what to press.
namespace playtest {

/// Menus and pop-ups are answered at this pace, so that each press is seen as its own.
constexpr int kFramesBetweenAnswers = 12;

/// That player's fighter while it is in the game; 0 is player one.
engine::Ref<TVX::Player> PlayerInSlot(int player);
/// The fighters of the enemies' side, standing or not; none while no fight's registry is about.
std::vector<engine::Ref<TVX::CombatEntity>> Enemies();

/// No scene is loading and no room is changing.
bool Settled();
/// The players stand in a room of the city, settled, with one of them at least there.
bool InPlay();
/// Time stands still for a screen that wants an answer: a reward, a tutorial card.
bool ScreenWantsAnswer();
/// A conversation or a movie has the screen.
bool ConversationPlaying();
/// The continue prompt that the last player's defeat opens is up.
bool ContinuePromptOpen();
/// A store's screen or a stall's is open.
bool StoreOpen();
/// What holds the game still: the mode, the loader and whichever screens and overlays are up.
std::string DescribeStandstill();
/// The rooms that the map marks: those whose exclamation shows, or, when none does, those whose question does.
std::set<std::string> MarkedRooms();
/// How many acts of the story are complete.
int ActsComplete();
/// The boss of this room while it stands.
engine::Ref<TVX::BossBaseEntity> BossStanding();

} // namespace playtest
