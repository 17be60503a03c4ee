/*
 * Checks the settings widgets in pairs, the main menu's beside the phone's, by spawning each from
 * a short text and calling it directly, with no input device or screen. Both switches must agree
 * on every case, and both language pickers refuse to step past the ends, while the text speed
 * sliders turn the same value into different speeds.
 */
#include "engine/ui/widgets/Slider.h"
#include "game/GameTest.h"
#include "game/menus/settings/UI_MainSettingsWidgets.h"
#include "game/menus/settings/UI_SettingsWidgets.h"

namespace TVX {
namespace {

constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};

class SettingsWidgetsTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    // Component is pasted in front of ": {}", so it may carry whole lines of its own. With "A: {x:
    // 1}\nButton" the text begins "A: {x: 1}", then "Button: {}", and children fills the braces of
    // the last line. The doubled braces are fmt's escape for single ones.
    template <class T>
    Ref<T> Make(std::string_view component, std::string_view children = "") {
        const std::string text = fmt::format("{}: {{}}\nchildren: {{{}}}", component, children);
        return Spawn(text)->template GetComponent<T>();
    }
};

TEST_F(SettingsWidgetsTest, SwitchesTurnOnToTheLeftAndOffToTheRightAndSayWhenTheyChanged) {
    // Changed is both the expected return value and whether listeners hear of it. Left on a switch
    // already on gives to = true but changed = false.
    struct Case {
        bool from;
        Vec2 direction;
        bool to;
        bool changed;
    };
    const Ref<UI_MainSettingsSubtitles> menu = Make<UI_MainSettingsSubtitles>("UI_MainSettingsSubtitles");
    const Ref<UI_SettingsFriendlyFire> phone = Make<UI_SettingsFriendlyFire>("UI_SettingsFriendlyFire");
    int heard = 0;
    menu->OnSettingChanged.Add([&] { ++heard; });
    phone->OnSettingChanged.Add([&] { ++heard; });
    for (const auto& [from, direction, to, changed] :
         {Case{true, kLeft, true, false}, Case{true, kRight, false, true}, Case{false, kRight, false, false},
          Case{false, kLeft, true, true}, Case{false, kUp, false, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", from, direction.x));
        // Cleared before Init, so a notification from Init would spoil the count below. Both
        // widgets share the counter, hence 2 for one change.
        heard = 0;
        menu->Init(from);
        phone->Init(from);
        EXPECT_EQ(menu->ChangeSubtitlesOption(direction), changed);
        EXPECT_EQ(phone->ChangeFriendlyFireOption(direction), changed);
        EXPECT_EQ(menu->ShowSubtitles(), to);
        EXPECT_EQ(phone->FriendlyFire(), to);
        EXPECT_EQ(heard, changed ? 2 : 0) << "Init never tells, a change tells once";
    }
    heard = 0;
    phone->ToggleOption();
    EXPECT_EQ(heard, 1);
}

TEST_F(SettingsWidgetsTest, LanguagePickersStopAtTheEndsOfTheList) {
    const Ref<UI_MainSettingsLanguage> menu = Make<UI_MainSettingsLanguage>(
        "UI_MainSettingsLanguage: {_leftArrow: Left, _rightArrow: Right}\nButton", "Left: {}, Right: {}");
    const Ref<UI_SettingsLanguage> phone = Make<UI_SettingsLanguage>("UI_SettingsLanguage");
    // The list needs at least two languages, as offered[1] is read below. The menu starts at the
    // front and the phone at the back, so each has one direction it must refuse rather than wrap
    // around.
    const std::vector<LocalizationLanguages>& offered = GlobalSettings::instance()->GetSupportedLanguageArray();
    menu->Init(offered.front());
    phone->Init(offered.back());
    menu->ToggleSelect(true);
    EXPECT_FALSE(menu->GetObject().FindChild("Left")->ActiveSelf());
    EXPECT_TRUE(menu->GetObject().FindChild("Right")->ActiveSelf());
    EXPECT_FALSE(menu->ChangeLanguageOption(kLeft));
    EXPECT_FALSE(phone->ChangeLanguageOption(kRight));
    EXPECT_TRUE(menu->ChangeLanguageOption(kRight));
    EXPECT_EQ(menu->CurrentLanguage(), offered[1]);
    // The second language has one before it, so the left arrow shows again.
    EXPECT_TRUE(menu->GetObject().FindChild("Left")->ActiveSelf());
}

TEST_F(SettingsWidgetsTest, TextSpeedRoundsInTheMenuAndTakesTheWholePartOnThePhone) {
    const Ref<UI_MainSettingsTextSpeed> menu = Make<UI_MainSettingsTextSpeed>("UI_MainSettingsTextSpeed");
    const Ref<UI_SettingsTextSpeed> phone = Make<UI_SettingsTextSpeed>("UI_SettingsTextSpeed");
    struct Case {
        float value;
        TextSpeedValues menu;
        UI_SettingsTextSpeed::TextSpeedValues phone;
    };
    using Phone = UI_SettingsTextSpeed::TextSpeedValues;
    // Slow, Medium and Fast answer to 1, 2 and 3. At 1.5 the menu rounds up to 2 and the phone
    // keeps 1; at 2.5 both give 2, since the menu takes a half to the even number; at 2.7 the menu
    // reaches 3 while the phone stays at 2.
    for (const auto& [value, inMenu, onPhone] :
         {Case{1.5f, TextSpeedValues::Medium, Phone::Slow}, Case{2.5f, TextSpeedValues::Medium, Phone::Medium},
          Case{2.7f, TextSpeedValues::Fast, Phone::Medium}, Case{3, TextSpeedValues::Fast, Phone::Fast}}) {
        SCOPED_TRACE(value);
        menu->SetSliderValue(value);
        phone->SetValueViaSlider(value);
        EXPECT_EQ(menu->TextSpeed(), inMenu);
        EXPECT_EQ(phone->TextSpeed(), onPhone);
    }
}

} // namespace
} // namespace TVX
