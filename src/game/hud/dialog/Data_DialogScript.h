#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/localization/TextKey.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

/// Whether a speaker's name holds one of the four playable names. Their lines are drawn on the left.
bool NamesPlayableCharacter(std::string_view speaker);

/// One line of a portrait conversation.
struct DialogLine {
    static void Describe(Type<DialogLine>& type);

    bool IsPlayer() const { return NamesPlayableCharacter(Character); }
    /// Takes the values that a conversation shows; the rest keep a new line's.
    void CopyValues(const DialogLine& other);

    /// The conversation that the line belongs to, and whose version.
    std::string QuestLine;
    std::string GUID;
    /// The speaker, shown as the name label.
    std::string Character;
    std::string SpritePath;
    std::string CharacterSpriteBody;
    std::string CharacterSpriteHead;
    Ref<engine::Sprite> Sprite_CharacterBody;
    Ref<engine::Sprite> Sprite_CharacterHead;
    TextKey Dialog;
    std::string PortraitSongPath = "event:/Music/";
    /// A name that holds "null" keeps the music that is playing.
    std::string PortraitSong;
    std::string VOPath = "event:/VO/";
    /// The whole event path of the voice; empty for a silent line.
    EventPath VOLine;
};

/// One version of a portrait conversation, written for the playable character who leads it.
class Data_DialogScript : public Asset {
public:
    static void Describe(Type<Data_DialogScript>& type);

    /// Names it after the conversation and its lead: Intro with Zodir becomes Intro_ZODIR_LEAD.
    void Init(std::vector<DialogLine> _lines, PlayerCharacters _character, std::string_view _scriptname);
    void CopyValues(const Data_DialogScript& other);

    std::string ScriptName;
    PlayerCharacters CharacterLead = PlayerCharacters::Ridoze;
    std::vector<DialogLine> DialogLines;
    std::string dialogPath = "DialogData/TVX_DialogData.json";
};

/// Every portrait conversation, found by asset name.
class Data_DialogScriptDatabase : public Asset {
public:
    static void Describe(Type<Data_DialogScriptDatabase>& type);

    /// Matches the asset's own name, not its ScriptName; a miss is logged.
    Ref<Data_DialogScript> GetDialogByString(std::string_view _dialogName) const;

    std::vector<Ref<Data_DialogScript>> DialogList;
    std::string spritePath = "art/portraits/";
    std::string bodySpriteName = "Bust";
    std::string faceSpriteName = "Head";
};

/// A line that a passing character says through the ticker.
struct PassiveDialogLine {
    static void Describe(Type<PassiveDialogLine>& type);

    bool IsPlayer() const { return NamesPlayableCharacter(Character); }
    void CopyValues(const PassiveDialogLine& other);

    std::string QuestLine;
    std::string GUID;
    std::string Character;
    TextKey Dialog;
    std::string Mood;
    std::string VOPath = "event:/VO/";
    /// Joined to VOPath by whoever plays it.
    std::string VOLine;
    std::string SpritePath;
};

/// Lines that the level's passive triggers turn into ticker messages.
class Data_PassiveDialogScript : public Asset {
public:
    static void Describe(Type<Data_PassiveDialogScript>& type);

    void Init(std::vector<PassiveDialogLine> _lines, std::string_view _scriptName);
    void CopyValues(const Data_PassiveDialogScript& other);

    std::string ScriptName;
    std::vector<PassiveDialogLine> PassiveDialogLines;
    std::string passiveDialogPath = "DialogData/TVX_PassiveDialogData.json";
};

class Data_PassiveDialogScriptDatabase : public Asset {
public:
    static void Describe(Type<Data_PassiveDialogScriptDatabase>& type);

    Ref<Data_PassiveDialogScript> GetPassiveDialogByString(std::string_view _dialogName) const;

    std::vector<Ref<Data_PassiveDialogScript>> PassiveDialogList;
};

} // namespace TVX
