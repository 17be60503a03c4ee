#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/internal/Playback.h"
#include "engine/audio/internal/SoundLibrary.h"
#include "engine/audio/internal/Voice.h"

namespace engine {

/// The sound device, and a voice for each stem of each sounding instance.
class Mixer {
public:
    /// Null, with a warning, on a machine without sound.
    static std::unique_ptr<Mixer> Open(bool loopback);

    explicit Mixer(ALCcontext* context) : _context(context) {}
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Makes what is heard agree with the instance's state. A damaged recording is logged and stays silent.
    void Follow(const Playback& playback, float busVolume, float pan);
    void Preload(const SoundEvent& event);
    void Forget(const SoundEvent& event);
    void SetSuspended(bool suspended);
    void Render(std::span<float> interleaved);

private:
    void Begin(const Playback& playback);
    void PlayOrPause(const Playback& playback);
    std::shared_ptr<const Sample> SampleOf(const SoundEvent& event, const Stem& stem);

    ALCcontext* _context;
    std::map<const Stem*, std::shared_ptr<const Sample>> _samples;
    std::map<uint32_t, std::vector<std::unique_ptr<Voice>>> _voices;
    /// Scratch space, kept to spare an allocation a frame.
    std::vector<ALuint> _sources;
};

} // namespace engine
