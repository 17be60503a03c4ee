#include "playtest/gallery/OverlayPictures.h"

#include <string_view>

#include "engine/base/Enum.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/persistence/session/SaveNotices.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/UI_ContinueOrExit.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr float kFadeSeconds = 0.5f;

void SwitchLanguage(LocalizationLanguages language) {
    GlobalSettings::instance()->SetSubtitleLanguage(language);
    GlobalSettings::instance()->OnSettingsChanged.Invoke();
}

void ShootInEachLanguage(Gallery& gallery, std::string_view name) {
    gallery.game.RunSeconds(kFadeSeconds);
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        SwitchLanguage(language);
        gallery.Shoot(fmt::format("{}-{}", name, EnumName(language)));
    }
    SwitchLanguage(GlobalSettings::instance()->GetDefaultLanguage());
}

} // namespace

void ShootOverlays(Gallery& gallery) {
    gallery.game.EnterScene("MainMenu");
    UI_CorruptSave::instance()->Show();
    ShootInEachLanguage(gallery, "corrupt-save");
    UI_CorruptSave::instance()->Hide();
    gallery.game.RunSeconds(kFadeSeconds);

    UI_SceneTransitioner& fader = *SceneLoader::instance()->GetLoadingCanvas();
    fader.FadeToColorForcedBlack();
    UI_Saving::instance()->Show();
    ShootInEachLanguage(gallery, "loading-and-saving");
    fader.FadeToColor(kClear, kAuthoredFadeTime, false);
    UI_Saving::instance()->Hide();
    gallery.game.RunSeconds(UI_Saving::MinShowTime + kFadeSeconds);

    // The continue prompt, over the room where the last player fell.
    gallery.game.EnterScene("World_1_Practice");
    PlayerDeathManager::instance()->Die(PlayerManager::Instance()->PlayerOne());
    ShootInEachLanguage(gallery, "continue");
    UI_ContinueOrExit::instance()->ExitGameplay();
    gallery.game.RunSeconds(kFadeSeconds);
}

} // namespace playtest
