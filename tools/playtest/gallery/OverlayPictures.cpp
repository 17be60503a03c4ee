#include "playtest/gallery/OverlayPictures.h"

#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/cinematics/Subtitles.h"
#include "game/persistence/session/SaveNotices.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/UI_ContinueOrExit.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr float kFadeSeconds = 0.5f;

void ShootInEachLanguage(Gallery& gallery, std::string_view name) {
    gallery.game.RunSeconds(kFadeSeconds);
    gallery.InEachLanguageAndShape(
        [&](const std::string& suffix) { gallery.Shoot(fmt::format("{}-{}", name, suffix)); });
}

/// The opening movie, which stands before the detention while it has not been seen, with its first subtitle and
/// the hold-to-skip control.
void ShootMovie(Gallery& gallery) {
    gallery.game.EnterScene("World_1_Detention");
    gallery.game.RunUntil(
        "the movie", [] { return Scenes::ActiveName() == "Cinematics"; }, 5);
    gallery.game.RunSeconds(3);
    UI_SubtitlePlayer& subtitles = *Scenes::Find<UI_SubtitlePlayer>();
    const SubtitleTrackEntry first = Assets::Load<SubtitleTrack>("subtitles/intro_bell")->subtitles.front();
    gallery.InEachLanguageAndShape([&](const std::string& suffix) {
        subtitles.SetSubtitleText(first);
        gallery.Shoot("movie-" + suffix);
    });
    gallery.game.EnterScene("MainMenu");
}

} // namespace

void ShootOverlays(Gallery& gallery) {
    gallery.game.EnterScene("MainMenu");
    ShootMovie(gallery);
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
