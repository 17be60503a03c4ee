#pragma once

namespace bake {

class Job;

/// Turns tables/dialog/TVX_DialogData.json into dialog/Conversations: one script for each conversation and lead, and
/// the database that finds them by name.
void LoadDialogScripts(Job& job);

/// Turns tables/dialog/TVX_PassiveDialogData.json into dialog/PassiveLines, one script for each conversation.
void LoadPassiveDialogScripts(Job& job);

/// Turns tables/dialog/TVX_Barks.json, and every other table in tables/dialog/barks/, into dialog/Tickers: one asset
/// for each speaker and the database that finds them by name.
void LoadCharacterTickers(Job& job);

} // namespace bake
