#include "playtest/gallery/MenuPictures.h"

#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_PopupAYS.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr Vec2i kScreens[] = {{1280, 720}, {1024, 768}, {1560, 720}};
constexpr LocalizationLanguages kLanguages[] = {LocalizationLanguages::English, LocalizationLanguages::German,
                                                LocalizationLanguages::Russian, LocalizationLanguages::Japanese};
constexpr std::string_view kScreenNames[] = {"Title", "Mode", "File", "Character", "Options", "Keyboard"};
constexpr float kSwitchSeconds = 1;

void SwitchLanguage(LocalizationLanguages language) {
    GlobalSettings::instance()->SetSubtitleLanguage(language);
    GlobalSettings::instance()->OnSettingsChanged.Invoke();
}

void ShootEverywhere(Gallery& gallery, std::string_view name) {
    const Vec2i usualSize = Screen::Size();
    for (const LocalizationLanguages language : kLanguages) {
        SwitchLanguage(language);
        for (const Vec2i& size : kScreens) {
            Screen::SetResolution(size.x, size.y, false);
            gallery.Shoot(fmt::format("menu-{}-{}-{}x{}", name, EnumName(language), size.x, size.y));
        }
    }
    Screen::SetResolution(usualSize.x, usualSize.y, false);
    SwitchLanguage(LocalizationLanguages::English);
}

void ShootQuestion(Gallery& gallery, UI_ScreenManager& menu, std::string_view screen, std::string_view question,
                   std::string_view name) {
    UI_Confirm& popUp =
        *menu.GetNextScreen(std::string(screen))->GetObject().FindChild(question)->GetComponent<UI_Confirm>();
    popUp.DisplayPopUp();
    popUp.SetHoveredOption(0, popUp.StartOption);
    ShootEverywhere(gallery, name);
    popUp.DismissPopUp();
}

/// The question that one player answers, over the screen that asked it, in each language and shape.
void ShootAreYouSure(Gallery& gallery, UI_ScreenManager& menu) {
    UI_PopupAYS& question = *UI_PopupAYS::Instance();
    const Vec2i usualSize = Screen::Size();
    for (const LocalizationLanguages language : kLanguages) {
        SwitchLanguage(language);
        question.ShowPopup(
            Localizer::instance()->GetTranslatedKey("LBL_DELETE_FILE_QUESTION"), 2, [](bool) {}, 0, menu.InputSystem());
        gallery.game.RunFrames(2);
        for (const Vec2i& size : kScreens) {
            Screen::SetResolution(size.x, size.y, false);
            gallery.Shoot(fmt::format("menu-question-{}-{}x{}", EnumName(language), size.x, size.y));
        }
        question.ClosePopup();
    }
    Screen::SetResolution(usualSize.x, usualSize.y, false);
    SwitchLanguage(LocalizationLanguages::English);
}

} // namespace

void ShootMenus(Gallery& gallery) {
    gallery.game.EnterScene("MainMenu");
    // The main menu's screens, not a phone's or a store's.
    UI_ScreenManager& menu = *Scenes::FindObject("Menu")->GetComponent<UI_ScreenManager>();
    for (const std::string_view screen : kScreenNames) {
        menu.GotoScreenNoRecord(std::string(screen), kAuthoredFadeTime);
        gallery.game.RunSeconds(kSwitchSeconds);
        ShootEverywhere(gallery, screen);
        if (screen == "File") {
            ShootQuestion(gallery, menu, screen, "ConfirmDelete", "File-delete");
            ShootQuestion(gallery, menu, screen, "ConfirmNewGame", "File-new-game-plus");
        }
        if (screen == "Character") {
            // The notice comes up once two are to play, which the screen's corner says as well.
            const Ref<BoolVariable> twoPlaying = Assets::Load<BoolVariable>("boot/variables/MultiplayerActive");
            twoPlaying->SetValue(true);
            ShootQuestion(gallery, menu, screen, "TwoPlayerNotice", "Character-two-players");
            twoPlaying->SetValue(false);
        }
        if (screen == "File") ShootAreYouSure(gallery, menu);
    }

    gallery.game.EnterScene("Credits");
    gallery.game.RunSeconds(5);
    ShootEverywhere(gallery, "credits");

    gallery.game.EnterScene("World_1_Detention");
    GameState::CurrentState = GameStates::Playing;
    UI_TutorialSlideIn& card = *UI_TutorialSlideIn::Instance();
    card.Init("TUTORIAL_FIGHT_HEADER", "TUTORIAL_FIGHT_BODY", false);
    card.SlideIn();
    gallery.game.RunSeconds(kSwitchSeconds);
    ShootEverywhere(gallery, "tutorial-card");
}

} // namespace playtest
