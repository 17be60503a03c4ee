#pragma once

#include <string>
#include <string_view>

#include "game/space/movies/MoviePlayerBackend.h"

namespace kqExternals {

/// Plays one movie at a time, over a camera's whole view or on a renderer.
class MoviePlayer : public Component {
public:
    enum class Type { Renderer, Camera };

    static void Describe(engine::Type<MoviePlayer>& type);
    /// Paths in the data folder need no prefix.
    static std::string GetPath(std::string_view movieFileName) { return std::string(movieFileName); }

    /// `movieFileName` is such as "Movies/intro.mp4". Without a camera, onto the main one.
    void Play(std::string_view movieFileName, Ref<Camera> targetCamera = nullptr);
    void Play(std::string_view movieFileName, Ref<Renderer> renderer, std::string_view targetMaterialProperty);
    void Stop() { CreateMoviePlayerInstanceIfNecessary().Stop(); }
    void SetVolume(float volume) { CreateMoviePlayerInstanceIfNecessary().SetVolume(volume); }
    void Pause(bool pause);
    bool IsPlaying() const { return m_moviePlayer && m_moviePlayer->IsPlaying(); }

    /// Raised when a movie reaches its end or turns out to be unplayable, and never by Stop.
    Event<> OnMovieCompleted;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { OnMovieCompleted.RemoveAll(this); }

    IMoviePlayer& CreateMoviePlayerInstanceIfNecessary();

    bool m_playOnStart = false;
    Type m_playOnStartType = Type::Camera;
    std::string m_playOnStartVideoName;
    Ref<Camera> m_playOnStartCamera;
    Ref<Renderer> m_playOnStartRenderer;
    std::string m_playOnStartTargetMaterialProperty;
    Ref<IMoviePlayer> m_moviePlayer;
};

/// Marks an object that shows a movie in the world.
class VideoWorldObject : public Component {};

} // namespace kqExternals

namespace TVX {
using kqExternals::MoviePlayer;
} // namespace TVX
