#pragma once

#include <optional>
#include <string>

#include "game/core/Game.h"
#include "game/core/localization/FontType.h"
#include "game/core/localization/TextKey.h"

namespace engine {
class TextField;
} // namespace engine

namespace TVX {

/// One of a screen's fixed texts.
struct LocalizationStaticLiveText {
    static void Describe(Type<LocalizationStaticLiveText>& type);

    const std::string& Key() const { return _key; }
    FontType Font() const { return _font; }
    /// Sets the field's text, font and material for the subtitle language.
    void Localize() const;

    TextKey _key;
    Ref<engine::TextField> TextField;
    FontType _font = FontType::Skytree;
};

/// Keeps the text on its object in the subtitle language. The text keeps the design font and the outline or shadow it
/// was authored with, in the language's own letters; one in no design font takes the plain KOMTITA font.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);

    void Localize();

private:
    void OnEnable() override;
    void Start() override;
    void Check() override;

    Routine LocalizeOnceSettingsExist();
    /// Read from the field the first time, before any language has changed its font.
    FontType AuthoredFontType();

    TextKey _key;
    std::string _customSuffix;
    Ref<TextField> _richText;
    std::optional<FontType> _authoredFont;
};

} // namespace TVX
