#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace TVX {

class Data_DialogScript;
class Data_DialogScriptDatabase;

/// One script for each playable character, in their order. Player one's character chooses the version played.
using ScriptsByLead = std::array<Ref<Data_DialogScript>, static_cast<size_t>(PlayerCharacters::Count)>;

/// Waits for the end of this frame and for the dialog ticker, then for what is left of `waitTime` seconds of game
/// time, counting the wait for the ticker as part of it.
Routine WaitForTicker(float waitTime);

/// Fails the content check unless there is a key for each lead, in their order, each holding that lead's name.
void CheckScriptKeys(const SceneObject& object, const std::vector<std::string>& keys);
/// The scripts of the database under those keys, in the leads' order.
ScriptsByLead LookUpScripts(const Ref<Data_DialogScriptDatabase>& database, const std::vector<std::string>& keys);
/// The version that player one's character leads.
Ref<Data_DialogScript> ScriptForPlayerOne(const ScriptsByLead& scripts);

} // namespace TVX
