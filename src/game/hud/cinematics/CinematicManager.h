#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace kqExternals {
class MoviePlayer;
} // namespace kqExternals

namespace TVX {

class SubtitleTrack;
class UI_SceneTransitioner;
class UI_SubtitlePlayer;

/// Plays the movie that stands in front of a scene, full screen with a hold-to-skip control, and then loads that
/// scene.
class CinematicManager : public Component {
public:
    struct Cinematic {
        static void Describe(Type<Cinematic>& type);

        /// The file name without its extension.
        std::string MovieName;
        Ref<Sprite> ClipStartFrame;
        EventPath MusicEvent;
        Ref<SubtitleTrack> Subtitle;
    };

    static void Describe(Type<CinematicManager>& type);

    /// Such as Movies/intro.mp4; empty, with an error, for a cinematic without a name.
    static std::string GetCinematicPath(const Cinematic& cinematic);
    /// The first of that name, or else the first of all, with an error.
    const Cinematic& GetCinematicFromName(std::string_view cinematicName) const;

    void OnCinematicSkip();
    void OnVideoComplete();

    const Cinematic* currentCinematic() const { return _currentCinematic; }

private:
    void Check() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnFadedOut();
    Routine PlayAfter(float delay);

    std::vector<Cinematic> allVideoClips;
    Ref<Image> startFrame;
    Ref<SceneObject> SkipCanvas;
    Ref<UI_SubtitlePlayer> subtitlePlayer;
    std::string MovieAudioBank = "movies";

    Ref<UI_SceneTransitioner> sceneTransitioner;
    const Cinematic* _currentCinematic = nullptr;
    Ref<kqExternals::MoviePlayer> _moviePlayer;
    bool _finished = false;
    float _movieTime = 0;
};

} // namespace TVX
