#include "playtest/gallery/OverlayPictures.h"

#include <functional>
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

/// Once the overlay has faded in, in each language at each shape.
void ShootFadedIn(Gallery& gallery, std::string_view name) {
    gallery.game.RunSeconds(kFadeSeconds);
    gallery.ShootEverywhere(name);
}

/// A movie with its first subtitle and the hold-to-skip control, once `enter` has brought it on.
void ShootMovie(Gallery& gallery, std::string_view name, std::string_view subtitleTrack,
                const std::function<void()>& enter) {
    enter();
    gallery.game.RunUntil(
        "the movie", [] { return Scenes::ActiveName() == "Cinematics"; }, 5);
    gallery.game.RunSeconds(3);
    UI_SubtitlePlayer& subtitles = *Scenes::Find<UI_SubtitlePlayer>();
    const SubtitleTrackEntry first = Assets::Load<SubtitleTrack>(std::string(subtitleTrack))->subtitles.front();
    gallery.InEachLanguageAndShape([&](const std::string& suffix) {
        subtitles.SetSubtitleText(first);
        gallery.Shoot(fmt::format("{}-{}", name, suffix));
    });
    gallery.game.EnterScene("MainMenu");
}

/// The opening movie, which stands before the detention while it has not been seen, and the ending, which the door
/// after the last fight puts before the credits.
void ShootMovies(Gallery& gallery) {
    ShootMovie(gallery, "movie", "subtitles/intro_bell", [&] { gallery.game.EnterScene("World_1_Detention"); });
    ShootMovie(gallery, "movie-ending", "subtitles/ending_bell", [&] {
        const SceneLoader::Row credits = SceneLoader::instance()->GetCreditScene();
        credits->CinematicName = "ending_bell";
        credits->HasIntroCinematic = true;
        credits->CinematicWatched = false;
        gallery.game.EnterScene("Credits");
    });
}

} // namespace

void ShootOverlays(Gallery& gallery) {
    gallery.game.EnterScene("MainMenu");
    ShootMovies(gallery);
    UI_CorruptSave::instance()->Show();
    ShootFadedIn(gallery, "corrupt-save");
    UI_CorruptSave::instance()->Hide();
    gallery.game.RunSeconds(kFadeSeconds);

    UI_SceneTransitioner& fader = *SceneLoader::instance()->GetLoadingCanvas();
    fader.FadeToColorForcedBlack();
    UI_Saving::instance()->Show();
    ShootFadedIn(gallery, "loading-and-saving");
    fader.FadeToColor(kClear, kAuthoredFadeTime, false);
    UI_Saving::instance()->Hide();
    gallery.game.RunSeconds(UI_Saving::MinShowTime + kFadeSeconds);

    // The continue prompt, over the room where the last player fell.
    gallery.game.EnterScene("World_1_Practice");
    PlayerDeathManager::instance()->Die(PlayerManager::Instance()->PlayerOne());
    ShootFadedIn(gallery, "continue");
    UI_ContinueOrExit::instance()->ExitGameplay();
    gallery.game.RunSeconds(kFadeSeconds);
}

} // namespace playtest
