#include "playtest/gallery/MenuPictures.h"

#include <algorithm>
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
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr std::string_view kScreenNames[] = {"Title", "Mode", "File", "Character", "Options", "Keyboard"};
constexpr float kSwitchSeconds = 1;

void ShootEverywhere(Gallery& gallery, std::string_view name) {
    gallery.InEachLanguageAndShape(
        [&](const std::string& suffix) { gallery.Shoot(fmt::format("menu-{}-{}", name, suffix)); });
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
    gallery.InEachLanguageAndShape([&](const std::string& suffix) {
        question.ShowPopup(
            Localizer::instance()->GetTranslatedKey("LBL_DELETE_FILE_QUESTION"), 2, [](bool) {}, 0, menu.InputSystem());
        gallery.game.RunFrames(2);
        gallery.Shoot("menu-question-" + suffix);
        question.ClosePopup();
    });
}

/// The hint over the intro's last clip, a button that reads the same on every device.
void ShootSkipHint(Gallery& gallery) {
    // It is switched off, so only its name among the roots finds it.
    const auto roots = Scenes::Roots();
    const Ref<SceneObject> hint =
        *std::ranges::find(roots, std::string_view("SkipHint"),
                           [](const Ref<SceneObject>& root) { return std::string_view(root->Name()); });
    gallery.game.RunSeconds(kSwitchSeconds);
    hint->SetActive(true);
    ShootEverywhere(gallery, "skip-hint");
    hint->SetActive(false);
}

} // namespace

void ShootMenus(Gallery& gallery) {
    gallery.game.EnterScene("MainMenu");
    ShootSkipHint(gallery);
    // The main menu's screens, not a phone's or a store's.
    UI_ScreenManager& menu = *Scenes::FindObject("Menu")->GetComponent<UI_ScreenManager>();
    for (const std::string_view screen : kScreenNames) {
        menu.GotoScreenNoRecord(std::string(screen), kAuthoredFadeTime);
        // With the cursor where a pad player arriving there finds it.
        menu.InputSystem()->SetPlayerSelectable(0, menu.GetNextScreen(std::string(screen))->StartSelectable(), true);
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

    // The credits are written as they start, in the language of the day: no one changes it while they roll.
    gallery.InEachLanguage([&](const std::string& language) {
        gallery.game.EnterScene("Credits");
        gallery.game.RunSeconds(5);
        gallery.ShootInEachShape("menu-credits-" + language);
    });

    // The opening conversation has been heard, so the room comes without its movie.
    EventManager::instance()->CallEvent(Assets::Load<TVX_Event>("flags/story/DetentionOpening"));
    gallery.game.EnterScene("World_1_Detention");
    GameState::CurrentState = GameStates::Playing;
    UI_TutorialSlideIn& card = *UI_TutorialSlideIn::Instance();
    card.Init("TUTORIAL_FIGHT_HEADER", "TUTORIAL_FIGHT_BODY", false);
    card.SlideIn();
    gallery.game.RunSeconds(kSwitchSeconds);
    ShootEverywhere(gallery, "tutorial-card");
}

} // namespace playtest
