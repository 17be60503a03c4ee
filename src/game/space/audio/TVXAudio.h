#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// The game's way to every sound: events by path, banks by name, and the three mix buses.
class TVXAudio : public Component, public IAssetable {
public:
    static constexpr std::string_view kMasterBankName = "Master Bank";
    static constexpr std::string_view kSfxBusName = "bus:/SFX_mix";
    static constexpr std::string_view kMusicBusName = "bus:/Music_mix";
    static constexpr std::string_view kVOBusName = "bus:/VO_mix";

    static Ref<TVXAudio> instance() { return _instance; }
    /// The facade exists and has loaded the master bank.
    static bool IsReady() { return _instance && _instance->initialized; }

    /// Plays a sound once, with or without the facade. An empty path is silent. The origin stands for "everywhere".
    static void PlayOneShot(std::string_view path, Vec3 position = {}) { Audio::PlayOneShot(path, position); }
    /// The caller starts, steers, stops and releases it.
    EventInstance CreateEventInstance(std::string_view path) const { return Audio::CreateInstance(path); }
    /// In seconds; 0, with an error, for an unknown path.
    float GetAudioLength(std::string_view path) const;

    void LoadAudioBank(std::string_view bankName, bool loadSamples) const;
    void UnloadAudioBank(std::string_view bankName) const;

    void SetSfxBusVolume(float volume) const { m_sfxBus.SetVolume(volume); }
    void SetMusicBusVolume(float volume) const { m_musicBus.SetVolume(volume); }
    void SetVOBusVolume(float volume) const { m_VOBus.SetVolume(volume); }

private:
    void Awake() override;
    void Start() override;

    static inline Ref<TVXAudio> _instance;

    bool initialized = false;
    Bus m_sfxBus;
    Bus m_musicBus;
    Bus m_VOBus;
};

/// Loads banks when it is created.
class AudioBankLoader : public Component, public IAssetable {
public:
    static void Describe(Type<AudioBankLoader>& type);

private:
    void Awake() override;

    std::vector<std::string> _audioBanks;
};

} // namespace TVX
