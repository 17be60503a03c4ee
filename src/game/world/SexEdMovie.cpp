/*
 * Runs a film as a timed coroutine: the sprite is hidden on waking, the sound bank is loaded, the
 * sound instance is made, and sound and picture then start a moment apart. Update takes over from
 * there, holding the sound while the time scale is zero and hiding the sprite once the animation
 * has ended. Destruction stops and releases the sound and gives the bank back.
 */
#include "game/world/SexEdMovie.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/Type.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {

REGISTER_TYPE(SexEdMovie);

namespace {
constexpr std::string_view kMovieState = "SexEdMovieAnim";
/// Seconds for the bank to load, for the sound to be made, and for the picture to trail the sound.
constexpr float kBankLoadWait = 0.2f;
constexpr float kSoundCreateWait = 0.2f;
constexpr float kLeadIn = 2;
constexpr float kPictureLag = 0.1f;
constexpr float kMusicFadeOut = 1;
} // namespace

void SexEdMovie::Describe(Type<SexEdMovie>& type) {
    type.Field("_movieSound", &SexEdMovie::_movieSound);
}

void SexEdMovie::Awake() {
    _animator = GetComponent<Animator>();
    _spriteRenderer = GetComponent<SpriteRenderer>();
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
    StartRoutine(PlayMovie());
    if (const Ref<MusicManager> music = MusicManager::instance()) music->StopLevelMusic(kMusicFadeOut);
}

// The waits add up to 0.2 + 0.2 + 2 = 2.4 seconds before the sound starts and 2.5 before the
// picture shows.
Routine SexEdMovie::PlayMovie() {
    co_await Seconds(kBankLoadWait);
    if (const Ref<TVXAudio> audio = TVXAudio::instance()) audio->LoadAudioBank(MovieAudioBank, false);
    co_await Seconds(kSoundCreateWait);
    if (const Ref<TVXAudio> audio = TVXAudio::instance()) {
        _movieSoundInstance = audio->CreateEventInstance(_movieSound);
        _movieSoundInstance.SetPosition({});
    }
    co_await Seconds(kLeadIn);
    _movieSoundInstance.Start();
    co_await Seconds(kPictureLag);
    if (_spriteRenderer) _spriteRenderer->SetEnabled(true);
    if (_animator) _animator->Play(kMovieState);
    _isPlaying = true;
}

void SexEdMovie::Update() {
    // The picture follows the time scale by itself; the sound has to be held.
    if (Time::Scale() == 0 && !_movieSoundInstance.IsPaused()) {
        _movieSoundInstance.SetPaused(true);
        // Marks the hold as made here, so that the branch below resumes only a sound that this
        // method paused.
        _moviePaused = true;
    } else if (Time::Scale() != 0 && _moviePaused) {
        _movieSoundInstance.SetPaused(false);
        _moviePaused = false;
    }
    // _isPlaying is set only after Play, so an animator that reads as finished during the lead-in
    // does not end the film early.
    if (_isPlaying && _animator && _animator->IsFinished() && _spriteRenderer && _spriteRenderer->IsEnabled()) {
        _spriteRenderer->SetEnabled(false);
        _isPlaying = false;
    }
}

void SexEdMovie::OnDestroy() {
    _movieSoundInstance.Stop(StopMode::FadeOut);
    _movieSoundInstance.Release();
    if (const Ref<TVXAudio> audio = TVXAudio::instance(); audio && !_isQuitting) audio->UnloadAudioBank(MovieAudioBank);
}

} // namespace TVX
