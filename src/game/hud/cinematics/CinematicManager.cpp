/*
 * Plays the movie that belongs to the active scene, then has that scene loaded. Enabling picks the
 * clip, shows its first picture and starts a short wait, after which the picture gives way to the
 * movie and its subtitles. The subtitles follow a clock kept here, not the player's own position.
 * A finished movie, a skip and a clip that cannot be played all end in OnVideoComplete, which
 * hands over to the scene loader.
 */
#include "game/hud/cinematics/CinematicManager.h"

#include "engine/assets/DataFolder.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/cinematics/Subtitles.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/movies/MoviePlayer.h"

namespace TVX {
namespace {

constexpr std::string_view kMovieFolder = "Movies";
/// This flashback cuts straight in; every other movie waits a moment on its first picture.
constexpr std::string_view kImmediateMovie = "manga_02";
constexpr float kStartDelay = 0.1f;

} // namespace

void CinematicManager::Cinematic::Describe(Type<Cinematic>& type) {
    type.Field("MovieName", &Cinematic::MovieName)
        .Field("ClipStartFrame", &Cinematic::ClipStartFrame)
        .Field("MusicEvent", &Cinematic::MusicEvent)
        .Field("Subtitle", &Cinematic::Subtitle);
}

REGISTER_TYPE(CinematicManager);

void CinematicManager::Describe(Type<CinematicManager>& type) {
    type.Field("allVideoClips", &CinematicManager::allVideoClips)
        .Field("startFrame", &CinematicManager::startFrame)
        .Field("SkipCanvas", &CinematicManager::SkipCanvas)
        .Field("subtitlePlayer", &CinematicManager::subtitlePlayer)
        .Field("MovieAudioBank", &CinematicManager::MovieAudioBank)
        .Method("OnCinematicSkip", &CinematicManager::OnCinematicSkip)
        .Method("OnVideoComplete", &CinematicManager::OnVideoComplete);
}

// A MovieName of "manga_02" gives "Movies/manga_02.mp4". The empty result for a nameless clip
// tells PlayAfter that there is nothing to play.
std::string CinematicManager::GetCinematicPath(const Cinematic& cinematic) {
    if (cinematic.MovieName.empty()) {
        Log::Error("Cinematic doesn't have a MovieName!");
        return "";
    }
    return fmt::format("{}/{}.mp4", kMovieFolder, cinematic.MovieName);
}

// The result refers into allVideoClips, and OnEnable keeps its address, so the list must not be
// changed while a cinematic is current.
const CinematicManager::Cinematic& CinematicManager::GetCinematicFromName(std::string_view cinematicName) const {
    for (const Cinematic& cinematic : allVideoClips) {
        if (cinematic.MovieName == cinematicName) return cinematic;
    }
    Log::Error("No clip found called \"{0}\". Please double check the name.", cinematicName);
    // An unknown name falls back to the first clip. On an empty list at() throws, which is why
    // OnEnable tests the list first.
    return allVideoClips.at(0);
}

void CinematicManager::Check() {
    const Node& source = GetObject().Source();
    if (allVideoClips.empty()) source.Fail("needs allVideoClips");
    for (const Cinematic& clip : allVideoClips) {
        const std::string path = GetCinematicPath(clip);
        // A nameless clip is only logged by GetCinematicPath and does not fail the check here.
        if (!path.empty() && !DataFolder::Get().Has(path))
            source.Fail(fmt::format("{} has no movie at {}", clip.MovieName, path));
    }
    const Ref<SceneLoader> loader = SceneLoader::instance();
    if (!loader) return source.Fail("the scene table must be loaded before the cinematics are checked");
    // A row whose movie is not here would show the first clip and then load its scene as if it were that one.
    for (const SceneLoader::Row& row : loader->Scenes()) {
        // Only rows that ask for an intro are held to this; the others may name no movie.
        if (row->HasIntroCinematic && std::ranges::none_of(allVideoClips, [&](const Cinematic& clip) {
                return clip.MovieName == row->CinematicName;
            }))
            source.Fail(
                fmt::format("{} opens with {}, which is not among allVideoClips", row->SceneName, row->CinematicName));
    }
}

void CinematicManager::Start() {
    // Paired with the unload in OnDestroy, so the bank stays loaded while the component is merely
    // disabled.
    TVXAudio::instance()->LoadAudioBank(MovieAudioBank, false);
}

void CinematicManager::OnEnable() {
    sceneTransitioner = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>();
    if (sceneTransitioner) sceneTransitioner->OnFadeOutComplete.Add(this, &CinematicManager::OnFadedOut);
    const SceneLoader::Row& scene = SceneLoader::instance()->ActiveScene;
    // Without an active scene row the lookup gets an empty name, which normally ends at the first
    // clip.
    if (!allVideoClips.empty()) _currentCinematic = &GetCinematicFromName(scene ? scene->CinematicName : "");
    _moviePlayer = GetComponent<kqExternals::MoviePlayer>();
    if (_moviePlayer) _moviePlayer->OnMovieCompleted.Add(this, &CinematicManager::OnVideoComplete);
    if (startFrame && _currentCinematic) {
        startFrame->SetSprite(_currentCinematic->ClipStartFrame);
        startFrame->SetColor(kWhite);
    }
    if (SkipCanvas) SkipCanvas->SetActive(true);
    // Playback starts from here without waiting for the transitioner. OnFadedOut drops the
    // subscription made above, so a later fade event does not start a second routine.
    OnFadedOut();
}

void CinematicManager::OnDisable() {
    if (_moviePlayer) _moviePlayer->OnMovieCompleted.RemoveAll(this);
}

void CinematicManager::OnDestroy() {
    if (sceneTransitioner) sceneTransitioner->OnFadeOutComplete.RemoveAll(this);
    if (const Ref<TVXAudio> audio = TVXAudio::instance()) audio->UnloadAudioBank(MovieAudioBank);
}

void CinematicManager::OnFadedOut() {
    if (sceneTransitioner) sceneTransitioner->OnFadeOutComplete.RemoveAll(this);
    // Matches part of the name, so a clip called "manga_02_long" would cut straight in as well.
    const bool immediate = _currentCinematic && _currentCinematic->MovieName.find(kImmediateMovie) != std::string::npos;
    StartRoutine(PlayAfter(immediate ? 0 : kStartDelay));
}

Routine CinematicManager::PlayAfter(float delay) {
    if (delay > 0) {
        co_await RealSeconds(delay);
    } else {
        // Even without a delay one frame passes, so the movie does not start inside OnEnable.
        co_await EndOfFrame();
    }
    // The still picture has to go before the movie plays, or it could cover it.
    if (startFrame) startFrame->GetObject().SetActive(false);
    const std::string path = _currentCinematic ? GetCinematicPath(*_currentCinematic) : "";
    // With nothing to play the scene behind the movie would never come: go on as at its end.
    if (path.empty() || !_moviePlayer) {
        OnVideoComplete();
        co_return;
    }
    _moviePlayer->Play(path);
    _moviePlayer->SetVolume(GlobalSettings::instance()->Volumes().Music);
    MusicManager::instance()->StopLevelMusic(1);
    // The clock and the subtitle track start together at zero; Update carries both on from here.
    _movieTime = 0;
    // The clip cannot be null at this point, because a missing one gives an empty path and has
    // returned above.
    if (subtitlePlayer) subtitlePlayer->StartTrack(_currentCinematic->Subtitle, 0);
}

void CinematicManager::Update() {
    // The clock stands still while the movie is not playing, so the subtitles wait with it.
    if (!_moviePlayer || !_moviePlayer->IsPlaying() || !subtitlePlayer) return;
    // Adds up real frame times: three frames of 0.02 seconds put the subtitles at 0.06, whatever
    // the game's time scale.
    _movieTime += Time::UnscaledDeltaTime();
    subtitlePlayer->SetCurrentTime(_movieTime);
}

void CinematicManager::OnCinematicSkip() {
    if (_moviePlayer) _moviePlayer->Stop();
    MusicManager::instance()->StopLevelMusic(0);
    // Called directly, so a skip moves on even if stopping the player raises no completion event.
    OnVideoComplete();
}

void CinematicManager::OnVideoComplete() {
    // The movie's end and a skip may both come; the scene is loaded once.
    if (_finished) return;
    // Set before the calls below, so that a completion arriving during them returns at once.
    _finished = true;
    if (SkipCanvas) SkipCanvas->SetActive(false);
    if (subtitlePlayer) subtitlePlayer->ClearSubtitleText();
    SceneLoader::instance()->LoadActiveScene(-1, false);
}

} // namespace TVX
