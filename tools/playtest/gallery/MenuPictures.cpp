#include "playtest/gallery/MenuPictures.h"

#include <algorithm>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextField.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/localization/FontType.h"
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
#include "game/menus/screens/UI_ScreenCredits.h"
#include "game/menus/screens/UI_ScreenFileSelect.h"
#include "game/menus/screens/UI_ScreenIntro.h"
#include "game/menus/settings/UI_MainSettingsWidgets.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/save/PersistentData.h"
#include "game/space/movies/MoviePlayer.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr std::string_view kScreenNames[] = {"Title", "Mode", "File", "Character", "Options", "Keyboard"};
constexpr float kSwitchSeconds = 1;
constexpr float kSaveSeconds = 0.5f;
constexpr float kLongestIntroSeconds = 20;

void ShootEverywhere(Gallery& gallery, std::string_view name) {
    gallery.ShootEverywhere(fmt::format("menu-{}", name));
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

/// The delete question as the screen asks it for the second slot, with the screen's prompts for a question.
void ShootDeleteQuestion(Gallery& gallery, UI_ScreenFileSelect& files) {
    files.OnDeleteTapped(1);
    ShootEverywhere(gallery, "File-delete");
    bool makeSound = false;
    files.OnPlayerDeselected(0, {}, makeSound);
}

/// The screen as a pad player arriving there finds it, with the cursor on its first item. Touch play lights no item;
/// what a pad player has chosen must stand out, whatever the language.
void ShootWithPad(Gallery& gallery, UI_ScreenManager& menu, std::string_view screen) {
    const Ref<BoolVariable> pad = Assets::Load<BoolVariable>("boot/variables/GamepadActive");
    UI_MenuScreen& shown = *menu.GetNextScreen(std::string(screen));
    const bool wasPad = pad->Value();
    const auto arrive = [&](bool withPad) {
        pad->SetValue(withPad);
        shown.Reset();
        menu.InputSystem()->SetPlayerSelectable(0, shown.StartSelectable(), true);
        gallery.game.RunSeconds(kSwitchSeconds);
    };
    arrive(true);
    gallery.ShootInEachShape(fmt::format("menu-{}-pad", screen));
    arrive(wasPad);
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

/// Slot 2 resumes deep in the second district, where the area's name is longest; slot 3 has seen the credits, so it
/// shows all four friends and offers new game plus. Slot 1 stays empty.
void FillSlots(Gallery& gallery) {
    PersistentData& saved = *PersistentData::Instance();
    const int current = saved.CurrentFileSlot();
    const auto fill = [&](int slot, const char* scene, int level, bool beaten) {
        saved.SetCurrentFileSlot(slot);
        saved.SaveScene() = scene;
        for (const PlayerCharacters friendly :
             {PlayerCharacters::Ridoze, PlayerCharacters::Zodir, PlayerCharacters::Tobiru, PlayerCharacters::Vadi})
            saved.Level.Set(friendly, level);
        if (beaten) EventManager::instance()->CallEvent(EventManager::instance()->GetHasBeatenGameEvent());
        saved.SaveAll(true);
        gallery.game.RunSeconds(kSaveSeconds);
    };
    fill(1, "World_2_Freezer", 7, false);
    fill(2, "World_4_Boutiques", 24, true);
    saved.SetCurrentFileSlot(current);
}

/// The legal screen, in each language as the device's own would choose it, then the intro's last clip with the Skip
/// button over it: a button to tap or click, since the start button no longer reaches that clip.
void ShootIntro(Gallery& gallery) {
    // Only the first arrival of a run plays the intro.
    UI_MainMenu_CheckScene::AlreadyBeenHere = false;
    gallery.game.EnterScene("MainMenu");
    SceneObject& screen = *Scenes::FindObject("Screen_Intro");
    UI_ScreenIntro& intro = *screen.GetComponent<UI_ScreenIntro>();
    const Ref<SceneObject> legal = screen.FindChild("Legal");
    const Ref<Image> cover = screen.FindChild("Cover")->GetComponent<Image>();
    gallery.game.RunUntil(
        "the legal screen", [&] { return legal->ActiveSelf() && cover->Alpha() == 0; }, kLongestIntroSeconds);
    // Held still, or it would fade away before every language has been shown.
    Time::SetScale(0);
    TextField& disclaimer = *screen.FindChild("Legal/Card/Disclaimer")->GetComponent<TextField>();
    // The card is written once, in the device's language; here it follows each language in turn, and stays behind
    // the cover while the clips play.
    const auto shoot = [&](std::string_view name) {
        gallery.InEachLanguageAndShape([&](const std::string& suffix) {
            disclaimer.SetText(
                Localizer::instance()->GetTranslatedKey("LBL_LEGAL_DISCLAIMER", FontType::KOMTITA, disclaimer));
            gallery.Shoot(fmt::format("menu-{}-{}", name, suffix));
        });
    };
    shoot("legal");
    Time::SetScale(1);

    const auto roots = Scenes::Roots();
    const Ref<SceneObject> hint =
        *std::ranges::find(roots, std::string_view("SkipHint"),
                           [](const Ref<SceneObject>& root) { return std::string_view(root->Name()); });
    MoviePlayer& movie = *Scenes::FindObject("VideoCamera")->GetComponent<MoviePlayer>();
    intro.OnPressSkip();
    gallery.game.RunUntil(
        "the first clip", [&] { return movie.IsPlaying(); }, kLongestIntroSeconds);
    intro.OnPressSkip();
    gallery.game.RunUntil(
        "the Skip button", [&] { return hint->ActiveSelf(); }, kLongestIntroSeconds);
    gallery.game.RunSeconds(kSwitchSeconds);
    movie.Pause(true);
    shoot("intro-skip");
    movie.Pause(false);
    intro.OnPressSkip();
}

} // namespace

void ShootMenus(Gallery& gallery) {
    ShootIntro(gallery);
    FillSlots(gallery);
    // The main menu's screens, not a phone's or a store's.
    UI_ScreenManager& menu = *Scenes::FindObject("Menu")->GetComponent<UI_ScreenManager>();
    for (const std::string_view screen : kScreenNames) {
        menu.GotoScreenNoRecord(std::string(screen), kAuthoredFadeTime);
        // With the cursor where a pad player arriving there finds it.
        menu.InputSystem()->SetPlayerSelectable(0, menu.GetNextScreen(std::string(screen))->StartSelectable(), true);
        gallery.game.RunSeconds(kSwitchSeconds);
        SceneObject& shown = menu.GetNextScreen(std::string(screen))->GetObject();
        if (screen == "Options") {
            // The language row names the language in use, as it does once the player has chosen one there.
            UI_MainSettingsLanguage& language =
                *shown.FindChild("Rows/Language")->GetComponent<UI_MainSettingsLanguage>();
            gallery.InEachLanguageAndShape([&](const std::string& suffix) {
                language.Init(GlobalSettings::instance()->SubtitleLanguage());
                gallery.Shoot(fmt::format("menu-{}-{}", screen, suffix));
            });
            language.Init(GlobalSettings::instance()->SubtitleLanguage());
        } else {
            ShootEverywhere(gallery, screen);
        }
        if (screen != "Title" && screen != "Keyboard") ShootWithPad(gallery, menu, screen);
        if (screen == "File") {
            ShootDeleteQuestion(gallery, *menu.GetNextScreen("File").As<UI_ScreenFileSelect>());
            ShootQuestion(gallery, menu, screen, "ConfirmNewGame", "File-new-game-plus");
            ShootAreYouSure(gallery, menu);
        }
        if (screen == "Character") {
            // The notice comes up once two are to play, which the screen's corner says as well.
            const Ref<BoolVariable> twoPlaying = Assets::Load<BoolVariable>("boot/variables/MultiplayerActive");
            twoPlaying->SetValue(true);
            ShootQuestion(gallery, menu, screen, "TwoPlayerNotice", "Character-two-players");
            twoPlaying->SetValue(false);
            // With the slot that has seen the credits, the second pair of friends joins the choice.
            UI_MenuScreen& characters = *menu.GetNextScreen(std::string(screen));
            UI_ScreenFileSelect& files = *menu.GetNextScreen("File").As<UI_ScreenFileSelect>();
            files.SetCurrentFileSlot(2, false);
            characters.Reset();
            gallery.game.RunSeconds(kSwitchSeconds);
            ShootEverywhere(gallery, "Character-all-four");
            files.SetCurrentFileSlot(0, false);
            characters.Reset();
        }
    }

    // The credits are written as they start, in the language of the day: no one changes it while they roll.
    gallery.InEachLanguage([&](const std::string& language) {
        gallery.game.EnterScene("Credits");
        gallery.game.RunSeconds(5);
        gallery.ShootInEachShape("menu-credits-" + language);
        // After the story's end, the second pair of friends is unlocked over the credits.
        UI_ScreenCredits& credits = *Scenes::Find<UI_ScreenCredits>();
        credits.ShowUnlocks(true);
        gallery.game.RunFrames(2);
        gallery.ShootInEachShape("menu-credits-unlock-" + language);
        credits.ShowUnlocks(false);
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
