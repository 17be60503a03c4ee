/*
 * Holds the data side of portrait and passive conversations: lines, the scripts that own them, and
 * the databases that find a script by asset name. Both kinds follow the same pattern: Init takes
 * over a finished list of lines and names the script, while CopyValues duplicates another script
 * line by line. The lookups and the line copying are shared templates, so a change to them affects
 * both kinds.
 */
#include "game/hud/dialog/Data_DialogScript.h"

#include "engine/base/Enum.h"
#include "engine/base/Unicode.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"

namespace TVX {
namespace {

/// Both databases search by the asset's own name.
template <class Script>
Ref<Script> FindByAssetName(const std::vector<Ref<Script>>& scripts, std::string_view name) {
    // Empty slots are skipped, and the first asset with exactly this name wins.
    for (const Ref<Script>& script : scripts) {
        if (script && script->Name() == name) return script;
    }
    // Callers must be ready for null, as the log entry doesn't stop them.
    Log::Error("Dialog {0} does not exist! Make sure you have the right script name.", name);
    return nullptr;
}

/// A script's copy takes each line's own copied values.
template <class Line>
void CopyLines(std::vector<Line>& lines, const std::vector<Line>& from) {
    // Starting from fresh lines removes whatever the target held and gives the fields that
    // CopyValues skips their defaults. The source must be a different vector, since this would
    // wipe its lines before they are read.
    lines.assign(from.size(), Line());
    for (size_t i = 0; i < lines.size(); ++i) lines[i].CopyValues(from[i]);
}

} // namespace

bool NamesPlayableCharacter(std::string_view speaker) {
    for (const PlayerCharacters character : kAllCharacters) {
        // A case-sensitive search inside the name, so a speaker label with extra words around a
        // playable name still counts. An empty speaker matches none.
        if (speaker.find(EnumName(character)) != std::string_view::npos) return true;
    }
    return false;
}

void DialogLine::Describe(Type<DialogLine>& type) {
    type.Field("QuestLine", &DialogLine::QuestLine)
        .Field("GUID", &DialogLine::GUID)
        .Field("Character", &DialogLine::Character)
        .Field("SpritePath", &DialogLine::SpritePath)
        .Field("CharacterSpriteBody", &DialogLine::CharacterSpriteBody)
        .Field("CharacterSpriteHead", &DialogLine::CharacterSpriteHead)
        .Field("Sprite_CharacterBody", &DialogLine::Sprite_CharacterBody)
        .Field("Sprite_CharacterHead", &DialogLine::Sprite_CharacterHead)
        .Field("Dialog", &DialogLine::Dialog)
        .Field("PortraitSongPath", &DialogLine::PortraitSongPath)
        .Field("PortraitSong", &DialogLine::PortraitSong)
        .Field("VOPath", &DialogLine::VOPath)
        .Field("VOLine", &DialogLine::VOLine);
}

// Leaves GUID, SpritePath, PortraitSongPath, PortraitSong and VOPath untouched. A field added to
// DialogLine is lost in copied scripts unless it is added here as well.
void DialogLine::CopyValues(const DialogLine& other) {
    QuestLine = other.QuestLine;
    Character = other.Character;
    CharacterSpriteBody = other.CharacterSpriteBody;
    Sprite_CharacterBody = other.Sprite_CharacterBody;
    CharacterSpriteHead = other.CharacterSpriteHead;
    Sprite_CharacterHead = other.Sprite_CharacterHead;
    Dialog = other.Dialog;
    VOLine = other.VOLine;
}

REGISTER_TYPE(Data_DialogScript);

void Data_DialogScript::Describe(Type<Data_DialogScript>& type) {
    type.Field("ScriptName", &Data_DialogScript::ScriptName)
        .Field("CharacterLead", &Data_DialogScript::CharacterLead)
        .Field("DialogLines", &Data_DialogScript::DialogLines)
        .Field("dialogPath", &Data_DialogScript::dialogPath);
}

void Data_DialogScript::Init(std::vector<DialogLine> _lines, PlayerCharacters _character,
                             std::string_view _scriptname) {
    // Only the lead's name is put in capitals; the conversation's name keeps its case. This sets
    // ScriptName alone, whereas GetDialogByString compares the asset's Name().
    ScriptName = std::string(_scriptname) + "_" + ToUpper(EnumName(_character)) + "_LEAD";
    // The list arrives by value and is moved on, so a caller that gives up its own list with
    // std::move avoids copying the lines.
    DialogLines = std::move(_lines);
    CharacterLead = _character;
}

// Replaces the name, the lead and the whole list of lines; dialogPath keeps the value it has in
// this script.
void Data_DialogScript::CopyValues(const Data_DialogScript& other) {
    ScriptName = other.ScriptName;
    CharacterLead = other.CharacterLead;
    CopyLines(DialogLines, other.DialogLines);
}

REGISTER_TYPE(Data_DialogScriptDatabase);

void Data_DialogScriptDatabase::Describe(Type<Data_DialogScriptDatabase>& type) {
    type.Field("DialogList", &Data_DialogScriptDatabase::DialogList)
        .Field("spritePath", &Data_DialogScriptDatabase::spritePath)
        .Field("bodySpriteName", &Data_DialogScriptDatabase::bodySpriteName)
        .Field("faceSpriteName", &Data_DialogScriptDatabase::faceSpriteName);
}

// Returns the shared asset from the list and not a copy, so changes made through it show up for
// everyone who holds that script.
Ref<Data_DialogScript> Data_DialogScriptDatabase::GetDialogByString(std::string_view _dialogName) const {
    return FindByAssetName(DialogList, _dialogName);
}

void PassiveDialogLine::Describe(Type<PassiveDialogLine>& type) {
    type.Field("QuestLine", &PassiveDialogLine::QuestLine)
        .Field("GUID", &PassiveDialogLine::GUID)
        .Field("Character", &PassiveDialogLine::Character)
        .Field("Dialog", &PassiveDialogLine::Dialog)
        .Field("Mood", &PassiveDialogLine::Mood)
        .Field("VOPath", &PassiveDialogLine::VOPath)
        .Field("VOLine", &PassiveDialogLine::VOLine)
        .Field("SpritePath", &PassiveDialogLine::SpritePath);
}

// GUID, Mood, VOPath and SpritePath are not taken over. VOLine is only the part that gets joined
// to VOPath, so in a copied script it goes with the default VOPath of a new line.
void PassiveDialogLine::CopyValues(const PassiveDialogLine& other) {
    QuestLine = other.QuestLine;
    Character = other.Character;
    Dialog = other.Dialog;
    VOLine = other.VOLine;
}

REGISTER_TYPE(Data_PassiveDialogScript);

void Data_PassiveDialogScript::Describe(Type<Data_PassiveDialogScript>& type) {
    type.Field("ScriptName", &Data_PassiveDialogScript::ScriptName)
        .Field("PassiveDialogLines", &Data_PassiveDialogScript::PassiveDialogLines)
        .Field("passiveDialogPath", &Data_PassiveDialogScript::passiveDialogPath);
}

// Uses the name as given, with no lead added to it, because a passive script has no leading
// character.
void Data_PassiveDialogScript::Init(std::vector<PassiveDialogLine> _lines, std::string_view _scriptName) {
    ScriptName = _scriptName;
    PassiveDialogLines = std::move(_lines);
}

// As with portrait scripts, the old lines are replaced and the source path, passiveDialogPath,
// stays as it was.
void Data_PassiveDialogScript::CopyValues(const Data_PassiveDialogScript& other) {
    ScriptName = other.ScriptName;
    CopyLines(PassiveDialogLines, other.PassiveDialogLines);
}

REGISTER_TYPE(Data_PassiveDialogScriptDatabase);

void Data_PassiveDialogScriptDatabase::Describe(Type<Data_PassiveDialogScriptDatabase>& type) {
    type.Field("PassiveDialogList", &Data_PassiveDialogScriptDatabase::PassiveDialogList);
}

// Searches by the asset's name, like its portrait counterpart, and gives null after logging a
// miss.
Ref<Data_PassiveDialogScript> Data_PassiveDialogScriptDatabase::GetPassiveDialogByString(
    std::string_view _dialogName) const {
    return FindByAssetName(PassiveDialogList, _dialogName);
}

} // namespace TVX
