/*
 * Writes a player's meter as "value/maximum" into the Text beside it. The base class's Update
 * switches the text on or off, calls the virtual UpdateValues for fresh numbers and rewrites the
 * text if needed, so a subclass only has to fill _value and _maxValue.
 */
#include "game/devtools/UI_Meter_DebugText.h"

#include "engine/types/Type.h"
#include "engine/ui/Text.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {

REGISTER_TYPE(UI_Meter_DebugText);

void UI_Meter_DebugText::Describe(Type<UI_Meter_DebugText>& type) {
    type.Field("playerId", &UI_Meter_DebugText::playerId);
}

void UI_Meter_DebugText::Awake() {
    _text = GetComponent<Text>();
}

// Null when there is no player manager, or when GetPlayer gives nobody for the slot. In both cases
// the subclasses keep their last numbers.
Ref<Player> UI_Meter_DebugText::SlotPlayer() const {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    return players ? players->GetPlayer(playerId) : nullptr;
}

void UI_Meter_DebugText::Update() {
    if (!_text) return;
    const bool wanted = GameplayTweaks::instance()->DebugHUDText;
    if (_text->IsEnabled() != wanted) _text->SetEnabled(wanted);
    // Runs even while the text is switched off, so the numbers are current in the frame that turns
    // it on.
    UpdateValues();
    // The numbers seldom change. They are written out again when they have, or when the text no longer holds what
    // was written.
    const std::pair shown(_value, _maxValue);
    // _shownValues starts empty and so equals no pair, which means that even a first "0/0" gets
    // written.
    if (_shownValues == shown && _text->GetText() == _shownText) return;
    _text->SetText(fmt::format("{}/{}", _value, _maxValue));
    _shownValues = shown;
    // Read back from the text rather than kept from the format call, so the comparison above is
    // against what the text really holds.
    _shownText = _text->GetText();
}

REGISTER_TYPE(UI_Meter_DebugText_Special, UI_Meter_DebugText);

void UI_Meter_DebugText_Special::Describe(Type<UI_Meter_DebugText_Special>& /*type*/) {}

void UI_Meter_DebugText_Special::UpdateValues() {
    if (const Ref<Player> player = SlotPlayer()) {
        _value = player->Special();
        _maxValue = player->MaxSpecial;
    }
}

REGISTER_TYPE(UI_Meter_DebugText_Stamina, UI_Meter_DebugText);

void UI_Meter_DebugText_Stamina::Describe(Type<UI_Meter_DebugText_Stamina>& /*type*/) {}

void UI_Meter_DebugText_Stamina::UpdateValues() {
    if (const Ref<Player> player = SlotPlayer()) {
        _value = player->Stamina();
        _maxValue = player->StartingStamina;
    }
}

} // namespace TVX
