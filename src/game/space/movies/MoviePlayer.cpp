/*
 * Plays movies through an IMoviePlayer that it adds to its own object on first need. Play, Stop
 * and SetVolume create that backend if it is missing, whereas Pause does nothing and IsPlaying
 * answers false without one. Start creates it in any case, and then plays the movie named in the
 * fields if told to.
 */
#include "game/space/movies/MoviePlayer.h"

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/types/Type.h"

namespace kqExternals {

REGISTER_TYPE(MoviePlayer);
REGISTER_TYPE(VideoWorldObject);

void MoviePlayer::Describe(engine::Type<MoviePlayer>& type) {
    type.Field("m_playOnStart", &MoviePlayer::m_playOnStart)
        .Field("m_playOnStartType", &MoviePlayer::m_playOnStartType)
        .Field("m_playOnStartVideoName", &MoviePlayer::m_playOnStartVideoName)
        .Field("m_playOnStartCamera", &MoviePlayer::m_playOnStartCamera)
        .Field("m_playOnStartRenderer", &MoviePlayer::m_playOnStartRenderer)
        .Field("m_playOnStartTargetMaterialProperty", &MoviePlayer::m_playOnStartTargetMaterialProperty);
}

void MoviePlayer::Start() {
    CreateMoviePlayerInstanceIfNecessary();
    if (!m_playOnStart) return;
    if (m_playOnStartVideoName.empty())
        return Log::Warning("MoviePlayer set to PlayOnAwake, but no video name is provided!");
    if (m_playOnStartType == Type::Renderer) {
        Play(m_playOnStartVideoName, m_playOnStartRenderer, m_playOnStartTargetMaterialProperty);
    } else {
        Play(m_playOnStartVideoName, m_playOnStartCamera);
    }
}

void MoviePlayer::OnEnable() {
    // Paired with the removal in OnDisable, so that enabling the component again does not log each
    // end twice.
    OnMovieCompleted.Add(this, [] { Log::Info("[MoviePlayer] Movie completed"); });
}

void MoviePlayer::Play(std::string_view movieFileName, Ref<Camera> targetCamera) {
    CreateMoviePlayerInstanceIfNecessary().Play(GetPath(movieFileName), targetCamera);
}

void MoviePlayer::Play(std::string_view movieFileName, Ref<Renderer> renderer,
                       std::string_view targetMaterialProperty) {
    // The start-up field for the property is empty by default, so an empty name has to lead to a
    // usable one.
    const std::string property(targetMaterialProperty.empty() ? "_MainTex" : targetMaterialProperty);
    CreateMoviePlayerInstanceIfNecessary().Play(GetPath(movieFileName), renderer, property);
}

void MoviePlayer::Pause(bool pause) {
    if (m_moviePlayer) m_moviePlayer->Pause(pause);
}

IMoviePlayer& MoviePlayer::CreateMoviePlayerInstanceIfNecessary() {
    // Kept in the field, so that later calls reach the same backend instead of adding another.
    if (!m_moviePlayer) m_moviePlayer = GetObject().AddComponent<MoviePlayerBackend>();
    return *m_moviePlayer;
}

} // namespace kqExternals
