#pragma once

#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// The field type for an authored piece of music: a real event, nothing, or "null" for silence.
struct MusicPath : std::string {
    static MusicPath FromContent(const Node& node);
};

/// Plays one piece of music at a time. A path that contains "null" stands for silence.
class MusicManager : public Component, public IAssetable {
public:
    static constexpr std::string_view kMusicBank = "music";

    static Ref<MusicManager> instance() { return _instance; }

    /// Leaves the piece alone if it is playing. With a delay the old one fades out for that long, in game time, first.
    void SwitchLevelMusic(std::string path, float delay);
    /// Any delay above 0 lets the music fade out.
    void StopLevelMusic(float delay);
    void PlayLastMusic(float delay) { SwitchLevelMusic(m_currentStringEvent, delay); }
    void ClearCurrentEvent();

    bool IsPlaying() const { return m_currentMusicEvent.State() == PlaybackState::Playing; }
    /// The last word of the path last asked for.
    std::string SongName() const { return m_currentStringEvent.substr(m_currentStringEvent.rfind('/') + 1); }
    /// In milliseconds.
    int GetLength() const { return m_currentMusicEvent.LengthMs(); }
    int GetTimelinePosition() const { return m_currentMusicEvent.TimelinePositionMs(); }
    EventInstance GetCurrentMusicEvent() const { return m_currentMusicEvent; }

    /// Sets the music bus.
    void SetVolume(float value);
    /// The playing event's own volume.
    float GetVolume() const { return m_currentMusicEvent.Volume(); }
    void OnPause();
    void OnUnpause();
    void Mute(bool mute);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartCurrent();

    static inline Ref<MusicManager> _instance;

    EventInstance m_currentMusicEvent;
    EventInstance m_previousMusicEvent;
    std::string m_currentStringEvent;
    /// The current piece is waiting for the previous one to fade.
    bool isFading = false;
    float m_transitionDelay = 0;
    float m_transitionTimer = 0;
    bool _muted = false;
    /// What the bus returns to when it is unmuted.
    float _preMuteVolume = 1;
};

} // namespace TVX
