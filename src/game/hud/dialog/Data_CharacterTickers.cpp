/*
 * Builds ticker messages from a character's bark keys. A situation selects one of the lists in
 * Dialogs, a random or given index selects a key from it, and MessageOf translates the key and
 * adds the speaker's name, type, colour and overwriters. Failed picks are logged and go on with an
 * error key, so the caller still gets a message. The database finds a character's asset by name.
 */
#include "game/hud/dialog/Data_CharacterTickers.h"

#include <array>

#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/core/localization/Localizer.h"

namespace TVX {
namespace {

// Lives at namespace scope because the getters return references, which must stay valid after the
// call.
const std::string kErrorKey = "ERROR";

} // namespace

void Dialogs::Describe(Type<Dialogs>& type) {
    type.Field("SeePlayer", &Dialogs::SeePlayer)
        .Field("KillPlayer", &Dialogs::KillPlayer)
        .Field("Dies", &Dialogs::Dies)
        .Field("IfInterrupted", &Dialogs::IfInterrupted)
        .Field("JustHit", &Dialogs::JustHit)
        .Field("Weakened", &Dialogs::Weakened)
        .Field("Gloat", &Dialogs::Gloat)
        .Field("Misc", &Dialogs::Misc);
}

const std::vector<TextKey>& Dialogs::GetDialog(DialogTypes _type) const {
    // The situation's numeric value is the index here, so this order has to match DialogTypes. The
    // array holds pointers, which lets the result refer to the member and not to a copy; at()
    // throws for a value of 8 or more.
    const std::array lists{&SeePlayer, &KillPlayer, &Dies, &IfInterrupted, &JustHit, &Weakened, &Gloat, &Misc};
    return *lists.at(static_cast<size_t>(_type));
}

REGISTER_TYPE(Data_CharacterTickers);

void Data_CharacterTickers::Describe(Type<Data_CharacterTickers>& type) {
    type.Field("CharacterName", &Data_CharacterTickers::CharacterName)
        .Field("CharacterType", &Data_CharacterTickers::CharacterType)
        .Field("Overwritters", &Data_CharacterTickers::Overwritters)
        .Field("CharacterNameColor", &Data_CharacterTickers::CharacterNameColor)
        .Field("Dialogs", &Data_CharacterTickers::Dialogs)
        .Field("dialogDataPath", &Data_CharacterTickers::dialogDataPath);
}

DialogMessage Data_CharacterTickers::GenerateMessage(DialogTypes _type) const {
    return MessageOf(GetMessageRandom(_type));
}

DialogMessage Data_CharacterTickers::GenerateMessage(DialogTypes _type, int _specify) const {
    return MessageOf(GetMessageSpecific(_type, _specify));
}

const std::string& Data_CharacterTickers::GetMessageRandom(DialogTypes _type) const {
    // Inside this class Dialogs means the member, which hides the struct of the same name.
    const std::vector<TextKey>& keys = Dialogs.GetDialog(_type);
    if (keys.empty()) {
        // The content check keeps the lists that are drawn from filled; a new one may still be empty.
        Log::Error("GetMessageRandom: empty list of dialog from {0}, type = {1}", CharacterName, EnumName(_type));
        return kErrorKey;
    }
    // Relies on Range leaving out its upper bound: with three keys it is given 0 and 3, and the
    // last valid index is 2.
    return keys[static_cast<size_t>(Random.Range(0, static_cast<int>(keys.size())))];
}

const std::string& Data_CharacterTickers::GetMessageSpecific(DialogTypes _type, int _specify) const {
    const std::vector<TextKey>& keys = Dialogs.GetDialog(_type);
    if (keys.empty()) {
        Log::Error("GetMessageSpecific: missing list of dialog from, type = {0}, specify = {1}", EnumName(_type),
                   _specify);
        return kErrorKey;
    }
    // The negative test has to come before the cast to size_t, where -1 would become a huge index.
    // With three keys, 0 to 2 pass.
    if (_specify < 0 || _specify >= static_cast<int>(keys.size())) {
        Log::Error("GetMessageSpecific: Invalid array size, type = {0}, specify = {1}", EnumName(_type), _specify);
        return kErrorKey;
    }
    return keys[static_cast<size_t>(_specify)];
}

DialogMessage Data_CharacterTickers::MessageOf(const std::string& key) const {
    DialogMessage message;
    message.Narrator = CharacterName;
    message.Character = CharacterType;
    // The error key takes this same path through the localizer, so a failed pick still carries the
    // character's name and colour.
    message.Message = Localizer::instance()->GetTranslatedKey(key);
    message.NarratorTextColor = CharacterNameColor;
    message.Overwritters = Overwritters;
    message.Subtype = DialogSubType::Count;
    return message;
}

REGISTER_TYPE(Data_CharacterTickerDatabase);

void Data_CharacterTickerDatabase::Describe(Type<Data_CharacterTickerDatabase>& type) {
    type.Field("AllTickers", &Data_CharacterTickerDatabase::AllTickers);
}

// Compares whole names, case included, and skips empty slots in the list. When two assets share a
// name the first wins, and a miss returns null without a log entry.
Ref<Data_CharacterTickers> Data_CharacterTickerDatabase::Find(std::string_view characterName) const {
    for (const Ref<Data_CharacterTickers>& ticker : AllTickers) {
        if (ticker && ticker->CharacterName == characterName) return ticker;
    }
    return nullptr;
}

} // namespace TVX
