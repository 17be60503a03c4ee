/*
 * Takes a movie from idle through preparing to prepared: Prepare only sets the stage, the next
 * Update opens the file, and later Updates move the clock on until the movie's length is reached.
 * Picture and sound each open the same url for themselves; the picture follows _seconds, while the
 * sound runs by itself once started. Halt is the common way back to idle and leaves the picture on
 * its target, so a caller that wants it gone must also hide it.
 */
#include "engine/video/VideoPlayer.h"

#include <utility>

#include "engine/audio/internal/AudioSystem.h"
#include "engine/base/ContentError.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/types/Type.h"
#include "engine/video/internal/MovieSound.h"
#include "engine/video/internal/MovieTexture.h"

namespace engine {

REGISTER_TYPE(VideoPlayer);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Order(kEngineOrder).Field("url", &VideoPlayer::url);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Update() {
    if (_stage == Stage::Preparing) {
        Open();
    } else if (IsPlaying()) {
        Advance();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::SetTarget(Ref<Camera> camera) {
    // The old target has to be cleared before the members change, since HidePicture works on
    // whatever they name.
    HidePicture();
    _camera = camera;
    _renderer = nullptr;
    ShowPicture();
}

void VideoPlayer::SetTarget(Ref<Renderer> renderer, std::string textureProperty) {
    HidePicture();
    _camera = nullptr;
    _renderer = renderer;
    _textureProperty = std::move(textureProperty);
    ShowPicture();
}

void VideoPlayer::Prepare() {
    Halt();
    _stage = Stage::Preparing;
    _seconds = 0;
}

void VideoPlayer::Play() {
    // A finished movie is idle too, so Play starts it again from the beginning. Prepare comes
    // first because its Halt clears _wantsToPlay.
    if (_stage == Stage::Idle) Prepare();
    _wantsToPlay = true;
    _sound.SetPaused(false);
}

void VideoPlayer::Pause() {
    _wantsToPlay = false;
    _sound.SetPaused(true);
}

void VideoPlayer::Stop() {
    Halt();
    HidePicture();
    _picture.reset();
    _seconds = 0;
}

void VideoPlayer::SetVolume(float volume) {
    _volume = volume;
    _sound.SetVolume(volume);
}

void VideoPlayer::Open() {
    try {
        _picture = std::make_unique<MovieTexture>(std::make_unique<MovieTrack>(url, MovieTrack::Kind::Picture));
    } catch (const ContentError& error) {
        // A failed open leaves the former picture in place, so Stop removes it. It runs before
        // onFailed, or it would undo a Play made by a listener.
        Stop();
        Log::Error("{}", error.what());
        onFailed.Invoke(error.what());
        return;
    }
    _stage = Stage::Prepared;
    ShowPicture();
    if (_picture->Track().MovieHasSound()) StartSound();
}

void VideoPlayer::StartSound() {
    _sound = AudioSystem::Get().CreateSoundTrack({.file = url, .open = OpenMovieSound},
                                                 static_cast<float>(_picture->Track().Seconds()));
    _sound.SetVolume(_volume);
    _sound.Start();
    // Opening does not wait for Play, so the sound of a movie that is only prepared begins paused.
    _sound.SetPaused(!_wantsToPlay);
}

void VideoPlayer::Advance() {
    _seconds += Time::UnscaledDeltaTime();
    _picture->AdvanceTo(_seconds);
    if (_seconds < _picture->Track().Seconds()) return;
    // Goes idle before the event, so that a listener's Play finds Stage::Idle and prepares anew.
    Halt();
    onFinished.Invoke();
}

void VideoPlayer::Halt() {
    _stage = Stage::Idle;
    _wantsToPlay = false;
    _sound.Stop(StopMode::Immediate);
    std::exchange(_sound, {}).Release();
}

void VideoPlayer::ShowPicture() {
    if (!_picture) return;
    if (_camera) _camera->nearPlaneTexture = *_picture;
    if (_renderer) _renderer->OwnMaterial().SetTexture(_textureProperty, *_picture);
}

void VideoPlayer::HidePicture() {
    if (!_picture) return;
    const Ref<Texture> picture = *_picture;
    // Cleared only while the camera still shows this movie; a texture set there since then is
    // kept.
    if (_camera && _camera->nearPlaneTexture == picture) _camera->nearPlaneTexture = nullptr;
    if (_renderer && _renderer->GetMaterial()->mainTexture == picture) {
        _renderer->OwnMaterial().mainTexture = _renderer->SharedMaterial()->mainTexture;
    }
}

} // namespace engine
