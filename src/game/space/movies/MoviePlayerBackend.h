#pragma once

#include <string>

#include "game/core/Game.h"

namespace engine {
class Camera;
class Renderer;
class VideoPlayer;
} // namespace engine

namespace kqExternals {

using namespace engine;

/// What a MoviePlayer needs of a platform's video playback.
class IMoviePlayer {
public:
    virtual ~IMoviePlayer() = default;

    virtual void Play(std::string movieFilePath, Ref<Renderer> renderer, std::string targetMaterialProperty) = 0;
    /// Without a camera, onto the main one.
    virtual void Play(std::string movieFilePath, Ref<Camera> targetCamera) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void Pause(bool pause) = 0;
};

/// Plays movies through the engine, and reports their ends to the MoviePlayer on its object.
class MoviePlayerBackend : public Component, public IMoviePlayer {
public:
    void Play(std::string movieFilePath, Ref<Renderer> renderer, std::string targetMaterialProperty) override;
    void Play(std::string movieFilePath, Ref<Camera> targetCamera) override;
    void Stop() override;
    bool IsPlaying() const override;
    void SetVolume(float volume) override;
    void Pause(bool pause) override;

private:
    void Awake() override;
    void Begin(std::string movieFilePath);

    Ref<VideoPlayer> _video;
};

} // namespace kqExternals
