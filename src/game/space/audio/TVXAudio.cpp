/*
 * Wraps the audio engine in a singleton that is kept across scene loads. Awake fetches the buses;
 * Start loads the master bank and only then sets the flag behind IsReady, which the music code
 * waits for. Bank calls with an empty name are logged and skipped.
 */
#include "game/space/audio/TVXAudio.h"

#include "engine/types/Type.h"

namespace TVX {
namespace {

bool IsNamed(std::string_view bankName) {
    if (bankName.empty()) Log::Error("Bank Name was Null or Empty.");
    return !bankName.empty();
}

} // namespace

REGISTER_TYPE(TVXAudio);

void TVXAudio::Awake() {
    if (_instance) return DestroyComponent();
    _instance = this;
    GetObject().KeepAcrossSceneLoads();
    // Not left to Start: the settings set the volumes while the services are still being created.
    m_sfxBus = Audio::GetBus(kSfxBusName);
    m_musicBus = Audio::GetBus(kMusicBusName);
    m_VOBus = Audio::GetBus(kVOBusName);
}

void TVXAudio::Start() {
    LoadAudioBank(kMasterBankName, false);
    initialized = true;
}

float TVXAudio::GetAudioLength(std::string_view path) const {
    if (!Audio::HasEvent(path)) Log::Error("[TVXAudio::GetAudioLength] - Failure to find event with path: {}", path);
    // The cast comes before the division to keep the fraction: 2500 ms gives 2.5, not 2.
    return static_cast<float>(Audio::LengthMs(path)) / 1000;
}

void TVXAudio::LoadAudioBank(std::string_view bankName, bool loadSamples) const {
    if (IsNamed(bankName)) Audio::LoadBank(bankName, loadSamples);
}

void TVXAudio::UnloadAudioBank(std::string_view bankName) const {
    if (IsNamed(bankName)) Audio::UnloadBank(bankName);
}

REGISTER_TYPE(AudioBankLoader);

void AudioBankLoader::Describe(Type<AudioBankLoader>& type) {
    type.Field("_audioBanks", &AudioBankLoader::_audioBanks);
}

void AudioBankLoader::Awake() {
    // The facade's Awake must have run by now, since its instance is used without a test; IsReady
    // is not awaited.
    for (const std::string& bank : _audioBanks) TVXAudio::instance()->LoadAudioBank(bank, false);
}

} // namespace TVX
