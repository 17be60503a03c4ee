#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class MovieTexture;
class Renderer;

/// Plays one movie at a time, with its sound, over a camera's view or on a renderer's material. It follows the frame
/// count, whatever the time scale, the window or the sound device.
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    void Update() override;
    void OnDisable() override;

    /// Each of these two replaces the earlier target.
    void SetTarget(Ref<Camera> camera);
    void SetTarget(Ref<Renderer> renderer, std::string textureProperty);

    /// Ends what is playing and opens `url`. By the next frame the movie is prepared or `onFailed` has been raised.
    void Prepare();
    /// Starts or resumes, preparing first if need be.
    void Play();
    void Pause();
    /// Also takes the picture off the target, where the last frame of a finished movie stays until then.
    void Stop();

    bool IsPrepared() const { return _stage == Stage::Prepared; }
    bool IsPlaying() const { return IsPrepared() && _wantsToPlay; }
    /// How far the movie has played.
    float Seconds() const { return static_cast<float>(_seconds); }

    /// Holds for later movies too. No bus affects a movie's sound.
    void SetVolume(float volume);
    float Volume() const { return _volume; }

    /// A file in the data folder, such as "Movies/intro.mp4".
    std::string url;
    /// Raised once at a movie's natural end, never by Stop. A listener may start the next movie.
    Event<> onFinished;
    /// Raised with the error, which has been logged, when a movie is missing, truncated or not a movie.
    Event<const std::string&> onFailed;

private:
    enum class Stage : uint8_t { Idle, Preparing, Prepared };

    void Open();
    void Advance();
    void StartSound();
    void Halt();
    void ShowPicture();
    void HidePicture();

    Ref<Camera> _camera;
    Ref<Renderer> _renderer;
    std::string _textureProperty;
    std::unique_ptr<MovieTexture> _picture;
    EventInstance _sound;
    double _seconds = 0;
    float _volume = 1;
    Stage _stage = Stage::Idle;
    bool _wantsToPlay = false;
};

} // namespace engine
