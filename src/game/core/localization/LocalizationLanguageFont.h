#pragma once

#include <array>

#include "game/core/Game.h"
#include "game/core/localization/FontType.h"
#include "game/core/localization/LocalizationLanguages.h"

namespace engine {
class Font;
class TextField;
class FontMaterial;
} // namespace engine

namespace TVX {

/// A font, and the material that gives it an outline or a shadow.
struct StyledFont {
    void ApplyTo(TextField& field) const;

    Ref<Font> font;
    Ref<FontMaterial> material;
};

/// One design font: its face and materials in each of the six scripts.
class LocalizationLanguageFont {
public:
    /// Reads `_english`, `_matEnglishDefault`, `_matEnglishBlackOutline` and so on; all are required.
    static LocalizationLanguageFont FromContent(const Node& node, const ReadContext& context);

    StyledFont For(FontType font, LocalizationLanguages language) const;

private:
    struct Script {
        Ref<Font> font;
        Ref<FontMaterial> plain;
        Ref<FontMaterial> blackOutline;
        Ref<FontMaterial> blueOutline;
        Ref<FontMaterial> blackShadow;
    };

    std::array<Script, 6> _scripts;
};

} // namespace TVX
