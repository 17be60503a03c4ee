/*
 * Checks that texts, fonts and materials follow the subtitle language, and that faults in the text
 * database are reported. Most cases boot, spawn labels from YAML and switch language through the
 * fixture, which sets the language and then raises the settings event that the labels react to.
 * Expected fonts come from the localizer itself, so those comparisons test that a label asks for
 * the right style and language, while separate cases test what the localizer returns.
 */
#include <set>
#include <string>
#include <tuple>

#include "engine/assets/Assets.h"
#include "engine/types/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "game/GameTest.h"
#include "game/core/localization/Data_LocalizationDatabase.h"
#include "game/core/localization/ILocalizeable.h"
#include "game/core/localization/LocalizedText.h"
#include "game/core/localization/Localizer.h"
#include "game/persistence/session/SaveNotices.h"

namespace TVX {
namespace {

using enum LocalizationLanguages;
using testing::ElementsAre;
using testing::HasSubstr;

/// Stands for a menu screen.
class CaptionedScreen : public Component, public ILocalizeable {
public:
    static void Describe(Type<CaptionedScreen>& type) { type.Field("caption", &CaptionedScreen::_caption); }

    // The caption is a plain member and not a component, so the screen has to pass the call on to
    // it.
    void LocalizeStaticTexts() override { _caption.Localize(); }

private:
    LocalizationStaticLiveText _caption;
};

REGISTER_TYPE(CaptionedScreen);

class LocalizationTest : public GameTest {
protected:
    // Setting the language comes first because listeners read it when the event is raised; the
    // event is what makes texts already on screen change.
    static void SwitchTo(LocalizationLanguages language) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
    }
};

TEST_F(LocalizationTest, LiveTextFollowsTheLanguageThroughAllTen) {
    Boot();
    LoadScene(R"(
        Shout: {RectTransform: {}, Text: {}, LocalizedText: {_key: LBL_LOADING, _customSuffix: "!"}}
        Gone: {RectTransform: {}, Text: {}, CaptionedScreen: {caption: {_key: LBL_SAVING, TextField: .}}}
        CaptionedPanel:
          RectTransform: {}
          Text: {}
          CaptionedScreen: {caption: {_key: LBL_LOADING, TextField: ., _font: KOMTXTB_BlackOutline}}
    )");
    // This screen is destroyed before the first switch, so a language change that still reached
    // its caption would touch an object that is gone.
    Scenes::FindObject("Gone")->Destroy();
    RunFrames();
    const Text& label = *Get<Text>("Shout");
    const Text& caption = *Get<Text>("CaptionedPanel");
    EXPECT_EQ(label.GetText(), "LOADING!");

    // English comes last because the label already shows it: each step is then a real change,
    // including the one back to the starting language.
    for (const auto& [language, expected] : {
             std::pair<LocalizationLanguages, std::string>{Japanese, "ロード中"},
             {French, "CHARGEMENT"},
             {German, "LÄDT"},
             {Italian, "CARICAMENTO"},
             {Spanish, "CARGANDO"},
             {Korean, "불러오는 중"},
             {ChineseSimplified, "加载中"},
             {ChineseTraditional, "載入中"},
             {Russian, "ЗАГРУЗКА"},
             {English, "LOADING"},
         }) {
        SwitchTo(language);
        // The custom suffix is added after translation, so it has to survive each switch; the
        // caption has none.
        EXPECT_EQ(label.GetText(), expected + "!");
        EXPECT_EQ(caption.GetText(), expected);
        const StyledFont style = Localizer::instance()->GetFontAssetMaterial(language, FontType::KOMTXTB_BlackOutline);
        EXPECT_EQ(caption.GetFont(), style.font);
        EXPECT_EQ(caption.GetFontMaterial(), style.material);
    }
}

// A label has no style field here, so its style must be worked out from the font and material in
// its Text. That has to be remembered from the start, since each switch replaces both: Outlined
// must still count as KOMTITA_BlackOutline after Russian, Japanese and Korean have swapped its
// font.
TEST_F(LocalizationTest, ALocalizedLabelKeepsTheFontAndOutlineItWasWrittenWith) {
    Boot();
    using enum FontType;
    LoadScene(R"(
        Outlined: {RectTransform: {}, Text: {font: fonts/Shout, fontMaterial: fonts/BlackOutline}, LocalizedText: {_key: LBL_SKIP}}
        Heading: {RectTransform: {}, Text: {font: fonts/Heading, fontMaterial: fonts/BlackOutline}, LocalizedText: {_key: LBL_SKIP}}
        Shadowed: {RectTransform: {}, Text: {font: fonts/Shout, fontMaterial: fonts/BlackShadow}, LocalizedText: {_key: LBL_SKIP}}
        Prose: {RectTransform: {}, Text: {font: fonts/Comic, fontMaterial: fonts/Plain}, LocalizedText: {_key: LBL_SKIP}}
        Unstyled: {RectTransform: {}, Text: {}, LocalizedText: {_key: LBL_SKIP}}
    )");
    RunFrames();
    for (const LocalizationLanguages language : {Russian, Japanese, Korean, English}) {
        SwitchTo(language);
        // Unstyled names neither font nor material and falls under KOMTITA.
        for (const auto& [label, style] : {std::pair{"Outlined", KOMTITA_BlackOutline},
                                           {"Heading", Skytree_Blackoutline},
                                           {"Shadowed", KOMTITA_BlackShadowR},
                                           {"Prose", KOMTXTB},
                                           {"Unstyled", KOMTITA}}) {
            const StyledFont expected = Localizer::instance()->GetFontAssetMaterial(language, style);
            EXPECT_EQ(Get<Text>(label)->GetFont(), expected.font) << label << " in " << EnumName(language);
            EXPECT_EQ(Get<Text>(label)->GetFontMaterial(), expected.material) << label << " in " << EnumName(language);
        }
    }
}

TEST_F(LocalizationTest, TheOverlaysTextsFitInEveryLanguage) {
    Boot();
    UI_Saving::instance()->Show();
    UI_CorruptSave::instance()->Show();
    // Both overlays stay open throughout, and frames run before each switch. The faults are looked
    // for straight after the switch, so the new texts must already be in place.
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        RunFrames();
        SwitchTo(language);
        EXPECT_THAT(FindTextFaults(), testing::IsEmpty());
    }
}

TEST_F(LocalizationTest, EachStyleHasItsMaterialAndOnlyLatinHasAShadow) {
    Boot();
    using enum FontType;
    for (const auto& [font, language, material] : {
             // The same shadow style gives a shadow in French but an outline in Korean. The last
             // row casts a number to a style and expects the plain material, so a style without a
             // material of its own must still get one.
             std::tuple{KOMTITA_BlackShadowR, French, "BlackShadow"},
             {KOMTITA_BlackShadowR, Korean, "BlackOutline"},
             {KOMTITA_BlueOutline, Russian, "BlueOutline"},
             {Marker_Blackoutline, Japanese, "BlackOutline"},
             {Marker, Japanese, "Plain"},
             {static_cast<FontType>(20), Korean, "Plain"},
         }) {
        EXPECT_THAT(Localizer::instance()->GetFontAssetMaterial(language, font).material->Name(), HasSubstr(material));
    }
    std::set<const Font*> faces;
    for (const LocalizationLanguages language :
         {English, German, Russian, Korean, ChineseSimplified, ChineseTraditional}) {
        faces.insert(Localizer::instance()->GetFontAssetMaterial(language, KOMTITA).font.Get());
    }
    // Six languages give five different faces, so exactly two of them share one.
    EXPECT_EQ(faces.size(), 5u);
}

TEST_F(LocalizationTest, AnUnknownKeyIsReportedWhereItIsWrittenAndShowsAsNull) {
    Boot();
    // Keys are case-sensitive: LBL_LOADING exists, and this spelling does not.
    const auto label = Spawn("{RectTransform: {}, Text: {}, LocalizedText: {_key: LBL_Loading}}");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "null");
    // Two reports are due, in this order: the first names the file and line where the key is
    // written, the second comes from looking the key up.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr(".yaml:1: unknown text key 'LBL_Loading'"),
                            "Key LBL_Loading does not exist! Please double check what you're sending in!"));
}

TEST_F(LocalizationTest, TheFirstOfTwoEntriesWinsAndTheCheckFindsGapsInTextsAndFonts) {
    // The first entry for A lacks Russian, and the second holds a character in its Korean text
    // that the font cannot draw.
    Write("text/Faulty.yaml", R"(
        extends: text/Database
        _keyList:
          - {Key: A, English: first, Japanese: a, French: a, German: a, Italian: a, Spanish: a, Korean: a,
             ChineseSimplified: a, ChineseTraditional: a}
          - {Key: A, English: second, Japanese: a, French: a, German: a, Italian: a, Spanish: a, Korean: "𓀀",
             ChineseSimplified: a, ChineseTraditional: a, Russian: a}
    )");
    Boot();
    const auto database = Assets::Load<Data_LocalizationDatabase>("text/Faulty");
    EXPECT_EQ(database->GetTranslatedKey("A", English), "first");
    database->Check();
    // The second entry never wins a lookup, yet its text is still checked. Exactly these two
    // reports may appear, so the repeated key must not add a third.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A has no Russian text"), HasSubstr("cannot draw '𓀀'")));
}

} // namespace
} // namespace TVX
