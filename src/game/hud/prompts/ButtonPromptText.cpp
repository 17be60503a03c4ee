/*
 * Writes button prompts as glyph tags and picks the sprite sheet that they are drawn from. A
 * prompt's glyph number doesn't depend on the device; the sheet decides how it looks, so text and
 * sheet belong together, and Show sets both. ButtonPromptOnStart keeps one such prompt current: it
 * writes it when enabled, when the settings change and when the device in use calls for another
 * sheet.
 */
#include "game/hud/prompts/ButtonPromptText.h"

#include "engine/input/Input.h"
#include "engine/types/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/text/Font.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"

namespace TVX {
namespace {

std::string Tag(int glyph) {
    return "<sprite=" + std::to_string(glyph) + ">";
}

} // namespace

REGISTER_TYPE(ButtonPromptText);

void ButtonPromptText::Describe(Type<ButtonPromptText>& type) {
    type.Field("_mobileSpriteAsset", &ButtonPromptText::_mobileSpriteAsset)
        .Field("_defaultSpriteAsset", &ButtonPromptText::_defaultSpriteAsset)
        .Field("_keysLeftSpriteAsset", &ButtonPromptText::_keysLeftSpriteAsset)
        .Field("_keysRightSpriteAsset", &ButtonPromptText::_keysRightSpriteAsset)
        .Field("_isMobileGamepadActive", &ButtonPromptText::_isMobileGamepadActive);
}

// A prompt's enum value is its glyph number, so the order of PromptType has to match the sheets.
// Accept and Cancel borrow the glyphs of A and B, and each movement prompt writes a pair.
std::string ButtonPromptText::GetPromptKey(PromptType type) {
    const int value = static_cast<int>(type);
    switch (type) {
        case PromptType::Accept: return Tag(static_cast<int>(PromptType::A));
        case PromptType::Cancel: return Tag(static_cast<int>(PromptType::B));
        case PromptType::MoveHorizontal:
            return Tag(static_cast<int>(PromptType::MoveLeft)) + Tag(static_cast<int>(PromptType::MoveRight));
        case PromptType::MoveVertical:
            return Tag(static_cast<int>(PromptType::MoveUp)) + Tag(static_cast<int>(PromptType::MoveDown));
        // A value below zero or past RStick gets no tag, which leaves its label standing alone.
        default: return value >= 0 && value <= static_cast<int>(PromptType::RStick) ? Tag(value) : "";
    }
}

Ref<SpriteAsset> ButtonPromptText::GetPlatformSpriteAsset(int player) const {
    // The mobile sheet needs the variable to be set and off. Without a variable, the last device
    // used decides.
    if (_isMobileGamepadActive && !_isMobileGamepadActive->Value()) return _mobileSpriteAsset;
    // A keyboard player needs the key of their own half of the keyboard, not the pad's button.
    if (Input::Player(player).LastDevice() == InputDevice::Keyboard) {
        // Player 0 has the left half and every other number the right. If that half has no sheet,
        // the default one below is used.
        const Ref<SpriteAsset> keys = player == 0 ? _keysLeftSpriteAsset : _keysRightSpriteAsset;
        if (keys) return keys;
    }
    return _defaultSpriteAsset;
}

void ButtonPromptText::Show(TextField& text, std::span<const ButtonPrompt> prompts, int player) const {
    text.SetSpriteAsset(GetPlatformSpriteAsset(player));
    std::string written;
    // Each prompt is glyph, label and a space, so the finished text ends in a space too.
    for (const ButtonPrompt& prompt : prompts) written += GetPromptKey(prompt.PromptInput) + prompt.PromptAction + " ";
    text.SetText(written);
}

REGISTER_TYPE(ButtonPromptOnStart);

void ButtonPromptOnStart::Describe(Type<ButtonPromptOnStart>& type) {
    type.Field("_buttonPrompt", &ButtonPromptOnStart::_buttonPrompt)
        .Field("_promptText", &ButtonPromptOnStart::_promptText)
        .Field("_uiPromptText", &ButtonPromptOnStart::_uiPromptText)
        .Field("_fontType", &ButtonPromptOnStart::_fontType)
        .Field("_promptType", &ButtonPromptOnStart::_promptType)
        .Field("_buttonActionLoc", &ButtonPromptOnStart::_buttonActionLoc)
        .Method("Relocalize", &ButtonPromptOnStart::Relocalize);
}

void ButtonPromptOnStart::OnEnable() {
    // Changes made while the component was disabled went unheard, so the text is written anew each
    // time it is enabled.
    Relocalize();
    if (GlobalSettings::instance())
        GlobalSettings::instance()->OnSettingsChanged.Add(this, &ButtonPromptOnStart::Relocalize);
}

void ButtonPromptOnStart::OnDisable() {
    if (GlobalSettings::instance())
        GlobalSettings::instance()->OnSettingsChanged.Remove(this, &ButtonPromptOnStart::Relocalize);
}

void ButtonPromptOnStart::Update() {
    // A pad, either half of the keyboard and the touch controls each have their own glyphs.
    if (_buttonPrompt && _buttonPrompt->GetPlatformSpriteAsset() != _shownSheet) Relocalize();
}

void ButtonPromptOnStart::Relocalize() {
    if (!_buttonPrompt) return;
    // Noted even when neither text is set; otherwise Update would see a difference and call this
    // every frame.
    _shownSheet = _buttonPrompt->GetPlatformSpriteAsset();
    const auto action = [&]() -> std::string {
        // Without a key the prompt is its glyph alone.
        if (_buttonActionLoc.empty()) return "";
        const Localizer& localizer = *Localizer::instance();
        // When both texts are set, the world text also gets the translation looked up for the UI
        // text.
        return _uiPromptText ? localizer.GetTranslatedKey(_buttonActionLoc, _fontType, *_uiPromptText)
                             : localizer.GetTranslatedKey(_buttonActionLoc);
    };
    if (_promptText) _buttonPrompt->Show(*_promptText, std::array{ButtonPrompt{_promptType, action()}});
    if (_uiPromptText) _buttonPrompt->Show(*_uiPromptText, std::array{ButtonPrompt{_promptType, action()}});
}

} // namespace TVX
