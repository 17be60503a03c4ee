#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class SpriteAsset;
class TextField;
} // namespace engine

namespace TVX {

/// A button glyph; the values are the glyphs' places in the sprite sheets.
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

/// Writes button prompts as texts with inline glyphs.
class ButtonPromptText : public Asset {
public:
    static std::string GetPromptKey(PromptType /*type*/) { return {}; }                   // UNBUILT
    Ref<SpriteAsset> GetPlatformSpriteAsset() const { return {}; }                        // UNBUILT
    void Show(TextField& /*text*/, const std::vector<ButtonPrompt>& /*prompts*/) const {} // UNBUILT
};

/// Writes one fixed prompt into a text when it is enabled.
class ButtonPromptOnStart : public Component {
public:
    void Relocalize() {} // UNBUILT
};

} // namespace TVX
