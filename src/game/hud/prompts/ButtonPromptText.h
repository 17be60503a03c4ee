#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "game/core/Game.h"
#include "game/core/localization/FontType.h"
#include "game/core/localization/TextKey.h"

namespace engine {
class SpriteAsset;
class Text;
class TextField;
class WorldText;
} // namespace engine

namespace TVX {

class BoolVariable;

/// A button glyph; the values are the glyphs' places in every glyph sheet.
enum class PromptType {
    A,
    B,
    X,
    Y,
    LTrigger,
    RTrigger,
    Start,
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    LStick,
    RStick,
    Accept,
    Cancel,
    MoveHorizontal,
    MoveVertical,
};

/// A button and what it does, already translated.
struct ButtonPrompt {
    PromptType PromptInput = PromptType::A;
    std::string PromptAction;
};

/// Writes button glyphs into texts, choosing the sheet of the device in use.
class ButtonPromptText : public Asset {
public:
    static void Describe(Type<ButtonPromptText>& type);

    /// The sprite tag of a glyph, for a translated format string.
    static std::string GetPromptKey(PromptType type);

    /// The sheet that a text with glyphs needs: touch, gamepad, or that player's half of the keyboard.
    Ref<SpriteAsset> GetPlatformSpriteAsset(int player = 0) const;
    /// Whether the gamepad rather than the touch controls is in use; glyphs follow its changes.
    Ref<BoolVariable> GamepadActiveVariable() const { return _isMobileGamepadActive; }

    /// Each prompt's glyph and action, each followed by a blank.
    void Show(TextField& text, std::span<const ButtonPrompt> prompts, int player = 0) const;
    void Show(TextField& text, std::initializer_list<ButtonPrompt> prompts, int player = 0) const {
        Show(text, std::span(prompts.begin(), prompts.size()), player);
    }

private:
    Ref<SpriteAsset> _mobileSpriteAsset;
    Ref<SpriteAsset> _defaultSpriteAsset;
    Ref<SpriteAsset> _keysLeftSpriteAsset;
    Ref<SpriteAsset> _keysRightSpriteAsset;
    Ref<BoolVariable> _isMobileGamepadActive;
};

/// Writes one fixed prompt into its texts when it is enabled, and again whenever the language or the device in use
/// changes while it shows.
class ButtonPromptOnStart : public Component {
public:
    static void Describe(Type<ButtonPromptOnStart>& type);

    void Relocalize();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<ButtonPromptText> _buttonPrompt;
    /// The glyph sheet last written with.
    Ref<SpriteAsset> _shownSheet;
    Ref<WorldText> _promptText;
    Ref<Text> _uiPromptText;
    FontType _fontType = FontType::OdinRounded;
    PromptType _promptType = PromptType::A;
    TextKey _buttonActionLoc;
};

} // namespace TVX
