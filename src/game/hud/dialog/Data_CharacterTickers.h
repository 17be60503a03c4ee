#pragma once

#include <string>
#include <vector>

#include "game/core/localization/TextKey.h"
#include "game/hud/dialog/DialogMessage.h"

namespace TVX {

/// A character's bark keys, one list for each situation.
struct Dialogs {
    static void Describe(Type<Dialogs>& type);

    /// The list named after the situation.
    const std::vector<TextKey>& GetDialog(DialogTypes _type) const;

    std::vector<TextKey> SeePlayer;
    std::vector<TextKey> KillPlayer;
    std::vector<TextKey> Dies;
    std::vector<TextKey> IfInterrupted;
    std::vector<TextKey> JustHit;
    std::vector<TextKey> Weakened;
    std::vector<TextKey> Gloat;
    std::vector<TextKey> Misc;
};

/// One character's barks for the dialog ticker. The build imports them from the bark tables.
class Data_CharacterTickers : public Asset {
public:
    static void Describe(Type<Data_CharacterTickers>& type);

    /// A random bark of that situation.
    DialogMessage GenerateMessage(DialogTypes _type) const;
    /// The bark at that place in the list; one that is not there is logged and reads as "ERROR".
    DialogMessage GenerateMessage(DialogTypes _type, int _specify) const;

    const std::string& GetMessageRandom(DialogTypes _type) const;
    const std::string& GetMessageSpecific(DialogTypes _type, int _specify) const;

    /// The name by which the ticker finds it, and the speaker's label.
    std::string CharacterName;
    DialogCharacterTypes CharacterType = DialogCharacterTypes::Thug;
    std::vector<DialogCharacterTypes> Overwritters;
    Color CharacterNameColor = kBlack;
    struct Dialogs Dialogs;
    /// The table that it was imported from.
    std::string dialogDataPath;

private:
    DialogMessage MessageOf(const std::string& key) const;
};

/// Every character who barks. Names are looked up in list order.
class Data_CharacterTickerDatabase : public Asset {
public:
    static void Describe(Type<Data_CharacterTickerDatabase>& type);

    /// Empty when nobody has that name.
    Ref<Data_CharacterTickers> Find(std::string_view characterName) const;

    std::vector<Ref<Data_CharacterTickers>> AllTickers;
};

} // namespace TVX
