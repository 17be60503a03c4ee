#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace engine {
class Font;
class FontMaterial;
class Sprite;
} // namespace engine

namespace TVX {

/// A bark's situation. The names are also those of the bark lists.
enum class DialogTypes { SeePlayer, KillPlayer, Dies, IfInterrupted, JustHit, Weakened, Gloat, Misc };

/// Who speaks a ticker message, which decides what may cut it short.
enum class DialogCharacterTypes { Quest, System, Player, Boss, Thug, Passive, Count };

/// The ticker's timing and lettering. Narration lasts as long as its voice, the others as long as their text; Count is
/// plain white.
enum class DialogSubType { Narration, ItemCollect, QuestStart, QuestComplete, QuestFailed, Tutorial, Misc, Count };

/// One message of the dialog ticker.
struct DialogMessage {
    static void Describe(Type<DialogMessage>& type);

    const std::string& GetVOName() const { return VOName; }
    /// Quest notices cut in at once.
    bool ImmediateOverwrite() const { return Character == DialogCharacterTypes::Quest; }
    bool CanOverwrite(DialogCharacterTypes _nextNarrator) const { return Contains(Overwritters, _nextNarrator); }
    /// A playable character chatting as they walk, whose HUD portrait talks along.
    bool IsPlayerCharacterChat() const {
        return Character == DialogCharacterTypes::Passive && PlayerCharacterIfPassive != PlayerCharacters::Count;
    }

    /// Passive triggers put their script's name here.
    std::string VOName;
    /// Shown followed by ":". A message without one is a placeholder, which is never played.
    std::string Narrator;
    PlayerCharacters PlayerCharacterIfPassive = PlayerCharacters::Count;
    Ref<engine::Sprite> PlayerHUDIfPassive;
    DialogCharacterTypes Character = DialogCharacterTypes::Quest;
    /// Already translated.
    std::string Message;
    Color NarratorTextColor{0, 0, 0, 0};
    /// The kinds of message that this one removes from the queue or cuts short.
    std::vector<DialogCharacterTypes> Overwritters;
    DialogSubType Subtype = DialogSubType::Count;
    /// The ticker sets these as the message starts.
    Ref<engine::Font> FontAsset;
    Ref<engine::FontMaterial> FontMaterial;
    bool HasVO = false;
    /// The voice line's event path, empty for none.
    std::string VO;
};

/// What the ticker's own notices, the store and the quest system may cut: everything but passive chatter.
inline const std::vector<DialogCharacterTypes> kCutAllButPassive{
    DialogCharacterTypes::Boss,  DialogCharacterTypes::Count,  DialogCharacterTypes::Player,
    DialogCharacterTypes::Quest, DialogCharacterTypes::System, DialogCharacterTypes::Thug,
};

} // namespace TVX
