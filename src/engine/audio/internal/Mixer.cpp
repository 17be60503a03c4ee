/*
 * Makes OpenAL sound the way the playbacks say. Follow is called for each playback on every
 * update: it makes voices at a start, sets their gain and pan, then plays or pauses them, and
 * drops them at the stop. Voices are kept by playback id, one per stem in the event's order. Short
 * events share decoded samples, longer ones are streamed. The macro must precede alext.h, which
 * declares the extension functions only when it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/internal/Mixer.h"

#include <AL/alext.h>

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// An event of exactly this length is still decoded whole.
constexpr float kLongestSampleSeconds = 2;
constexpr ALCint kLoopbackFormat[] = {
    ALC_FREQUENCY, 44100, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};

bool Streams(const SoundEvent& event) {
    return event.seconds > kLongestSampleSeconds;
}

} // namespace

std::unique_ptr<Mixer> Mixer::Open(bool loopback) {
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, loopback ? kLoopbackFormat : nullptr) : nullptr;
    if (!context) {
        // Without a context no Mixer is made whose destructor could close the device.
        if (device) alcCloseDevice(device);
        Log::Warning("No sound device could be opened; the game will be silent");
        return nullptr;
    }
    // OpenAL calls act on the current context, so this precedes any voice or sample.
    alcMakeContextCurrent(context);
    return std::make_unique<Mixer>(context);
}

Mixer::~Mixer() {
    // Voices go before samples, since OpenAL refuses to delete a buffer that a source still uses,
    // and both go while the context is current. The device can be closed only after its context is
    // destroyed.
    _voices.clear();
    _samples.clear();
    ALCdevice* device = alcGetContextsDevice(_context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(device);
}

void Mixer::Follow(const Playback& playback, float busVolume, float pan) {
    if (playback.state == PlaybackState::Stopped) {
        _voices.erase(playback.id);
        return;
    }
    try {
        if (playback.justStarted) Begin(playback);
        const float gain = playback.volume * playback.fade * busVolume;
        // Steps along with the voices, relying on Begin having made them in the order of the
        // stems.
        const Stem* stem = playback.event->stems.data();
        for (const auto& voice : _voices[playback.id]) {
            voice->Update(gain * (stem++)->Gain(playback.parameter), pan);
        }
        // After the gains are set, so that a new voice does not start at the wrong volume.
        PlayOrPause(playback);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        // The playback itself runs on in silence. Its voices are not tried again until it is
        // started anew.
        _voices.erase(playback.id);
    }
}

void Mixer::Begin(const Playback& playback) {
    const SoundEvent& event = *playback.event;
    auto& voices = _voices[playback.id];
    // A restart keeps its id, so the voices of the previous run may still be here.
    voices.clear();
    for (const Stem& stem : event.stems) {
        voices.push_back(Streams(event) ? std::make_unique<Voice>(stem, event.loops)
                                        : std::make_unique<Voice>(SampleOf(event, stem), event.loops));
    }
}

void Mixer::PlayOrPause(const Playback& playback) {
    _sources.clear();
    for (const auto& voice : _voices[playback.id]) {
        // Playing a source that already plays would rewind it, so only waiting ones are started.
        // Pausing a paused one does nothing, so all can be passed each frame.
        if (playback.paused || voice->IsWaiting()) _sources.push_back(voice->Source());
    }
    // In one call, or the device's thread could mix between two stems and leave them apart for good.
    if (_sources.empty()) return;
    (playback.paused ? alSourcePausev : alSourcePlayv)(static_cast<ALsizei>(_sources.size()), _sources.data());
}

std::shared_ptr<const Sample> Mixer::SampleOf(const SoundEvent& event, const Stem& stem) {
    // The key is the stem's address, so stems must not move while cached. If decoding throws, the
    // entry stays null and the next call tries again.
    std::shared_ptr<const Sample>& sample = _samples[&stem];
    if (!sample) sample = std::make_shared<Sample>(stem, event.seconds);
    return sample;
}

void Mixer::Preload(const SoundEvent& event) {
    if (Streams(event)) return;
    try {
        for (const Stem& stem : event.stems) SampleOf(event, stem);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

void Mixer::Forget(const SoundEvent& event) {
    // Gives up only the cache's share; a sample that is still held elsewhere lives on until that
    // is released.
    for (const Stem& stem : event.stems) _samples.erase(&stem);
}

void Mixer::SetSuspended(bool suspended) {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(alcGetContextsDevice(_context));
}

void Mixer::Render(std::span<float> interleaved) {
    // OpenAL counts frames, not floats: 2048 floats are 1024 stereo frames.
    alcRenderSamplesSOFT(alcGetContextsDevice(_context), interleaved.data(),
                         static_cast<ALCsizei>(interleaved.size() / 2));
}

} // namespace engine
