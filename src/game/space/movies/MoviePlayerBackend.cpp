/*
 * Drives one engine VideoPlayer, which Awake adds to the same object, on behalf of the MoviePlayer
 * there. Both Play overloads set the target first and then share Begin, which sets the file,
 * prepares it and starts it. A movie's end travels back through the MoviePlayer's
 * OnMovieCompleted. The other methods use the video player without a check, so Awake must have run
 * before them.
 */
#include "game/space/movies/MoviePlayerBackend.h"

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/types/Type.h"
#include "engine/video/VideoPlayer.h"
#include "game/space/movies/MoviePlayer.h"

namespace kqExternals {

REGISTER_TYPE(MoviePlayerBackend);

void MoviePlayerBackend::Awake() {
    _video = GetObject().AddComponent<VideoPlayer>();
    // A movie that cannot be played counts as over, or whoever waits for its end would wait for ever.
    const auto reportEnd = [this](const auto&...) { GetComponent<MoviePlayer>()->OnMovieCompleted.Invoke(); };
    _video->onFinished.Add(this, reportEnd);
    _video->onFailed.Add(this, reportEnd);
}

void MoviePlayerBackend::Play(std::string movieFilePath, Ref<Renderer> renderer, std::string targetMaterialProperty) {
    Log::Info("[MoviePlayer] Playing movie \"{0}\" onto renderer \"{1}\" using target material property \"{2}\"",
              movieFilePath, renderer->Name(), targetMaterialProperty);
    _video->SetTarget(renderer, std::move(targetMaterialProperty));
    Begin(std::move(movieFilePath));
}

void MoviePlayerBackend::Play(std::string movieFilePath, Ref<Camera> targetCamera) {
    // Filled in before the log line, which already needs the camera's name.
    if (!targetCamera) targetCamera = Camera::Main();
    Log::Info("[MoviePlayer] Playing movie \"{0}\" onto camera \"{1}\"", movieFilePath, targetCamera->Name());
    _video->SetTarget(targetCamera);
    Begin(std::move(movieFilePath));
}

void MoviePlayerBackend::Begin(std::string movieFilePath) {
    _video->url = std::move(movieFilePath);
    _video->Prepare();
    _video->Play();
}

void MoviePlayerBackend::Stop() {
    _video->Stop();
}

bool MoviePlayerBackend::IsPlaying() const {
    return _video->IsPlaying();
}

void MoviePlayerBackend::SetVolume(float volume) {
    _video->SetVolume(volume);
}

void MoviePlayerBackend::Pause(bool pause) {
    // The url is empty until the first Begin, so a call made before any movie neither pauses nor
    // starts anything.
    if (_video->url.empty()) return;
    if (pause) {
        _video->Pause();
    } else {
        // Resuming skips Begin, so the url and the target stay as the last movie set them.
        _video->Play();
    }
}

} // namespace kqExternals
