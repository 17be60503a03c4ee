/*
 * Switches between music events, keeping the outgoing one until its successor starts.
 * SwitchLevelMusic stops the current event, moves it to the previous slot and creates the next;
 * StartCurrent then runs at once or, during a fade, from Update after the delay. The manager is a
 * singleton kept across scene loads, and pausing and muting both go through SetVolume.
 */
#include "game/space/audio/MusicManager.h"

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr float kPausedShareOfVolume = 0.3f;

bool MeansSilence(std::string_view path) {
    return Contains(path, "null");
}

} // namespace

MusicPath MusicPath::FromContent(const Node& node) {
    if (node && !MeansSilence(node.Text())) return {EventPath::FromContent(node)};
    // Text containing "null" is treated as silence, so an existing event named, say,
    // "event:/nullify" is refused here rather than going quietly missing.
    if (node && Audio::HasEvent(node.Text())) node.Fail("music with \"null\" in its path can never play");
    return {node.Text("")};
}

REGISTER_TYPE(MusicManager);

void MusicManager::Awake() {
    if (_instance) return DestroyComponent();
    _instance = this;
    GetObject().KeepAcrossSceneLoads();
}

void MusicManager::Start() {
    StartRoutine([]() -> Routine {
        co_await Until(TVXAudio::IsReady);
        TVXAudio::instance()->LoadAudioBank(kMusicBank, false);
    });
}

void MusicManager::Update() {
    if (!isFading) return;
    // The timer is compared before it grows: with a delay of 1 and frames of 0.5, the third update
    // starts the piece.
    if (m_transitionTimer >= m_transitionDelay) {
        StartCurrent();
    } else {
        m_transitionTimer += Time::DeltaTime();
    }
}

void MusicManager::OnDestroy() {
    m_currentMusicEvent.Release();
    m_previousMusicEvent.Release();
}

void MusicManager::SwitchLevelMusic(std::string path, float delay) {
    m_currentStringEvent = std::move(path);
    if (IsPlaying() && m_currentMusicEvent.Path() == m_currentStringEvent) return;
    // Must come before the exchange below, because StopLevelMusic acts on m_currentMusicEvent.
    StopLevelMusic(delay);
    m_previousMusicEvent.Release();
    m_previousMusicEvent = std::exchange(m_currentMusicEvent, {});
    if (!MeansSilence(m_currentStringEvent))
        m_currentMusicEvent = TVXAudio::instance()->CreateEventInstance(m_currentStringEvent);

    isFading = delay > 0 && m_previousMusicEvent.State() != PlaybackState::Stopped;
    m_transitionDelay = delay;
    m_transitionTimer = 0;
    if (!isFading) StartCurrent();
}

void MusicManager::StartCurrent() {
    isFading = false;
    m_previousMusicEvent.Release();
    m_currentMusicEvent.Start();
}

void MusicManager::StopLevelMusic(float delay) {
    m_currentMusicEvent.Stop(delay > 0 ? StopMode::FadeOut : StopMode::Immediate);
}

void MusicManager::ClearCurrentEvent() {
    m_currentStringEvent.clear();
    m_currentMusicEvent.Release();
}

void MusicManager::SetVolume(float value) {
    // Remembered even while muted, so a volume set during the mute is the one Mute(false)
    // restores.
    _preMuteVolume = value;
    TVXAudio::instance()->SetMusicBusVolume(_muted ? 0 : value);
}

void MusicManager::OnPause() {
    // Computed from the setting, not the current bus level, so repeated pauses do not compound: a
    // setting of 0.5 gives 0.15 each time.
    SetVolume(GlobalSettings::instance()->Volumes().Music * kPausedShareOfVolume);
}

void MusicManager::OnUnpause() {
    SetVolume(GlobalSettings::instance()->Volumes().Music);
}

void MusicManager::Mute(bool mute) {
    _muted = mute;
    SetVolume(_preMuteVolume);
}

} // namespace TVX
