#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/internal/Playback.h"
#include "engine/audio/internal/SoundLibrary.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/Strings.h"

namespace engine {

class Mixer;

enum class AudioOutput { None, Speakers, Loopback };

/// Keeps every event instance, advances them once a frame, and has the mixer follow when there is one.
class AudioSystem : public Service<AudioSystem> {
public:
    AudioSystem(SoundLibrary library, AudioOutput output);
    ~AudioSystem();

    /// Once a frame, after game code, with unscaled time.
    void Update(float elapsed);
    /// Holds the speakers still while no frames run, or short loops would drone on.
    void SetSuspended(bool suspended);
    /// Takes the next 44.1 kHz stereo samples from the loopback output.
    void Render(std::span<float> interleaved);

    EventInstance Create(std::string_view path);
    /// An instance of a recording that is in no bank and on no bus.
    EventInstance CreateSoundTrack(const Stem& recording, float seconds);
    /// Good until the next Create or Update.
    Playback* Find(uint32_t id);
    const SoundLibrary& Library() const { return _library; }
    void LoadBank(std::string_view name, bool loadSamples);
    void UnloadBank(std::string_view name);
    Bus GetBus(std::string_view path);
    void SetListener(Vec3 position) { _listener = position; }

private:
    EventInstance Create(const SoundEvent& event);
    float Pan(Vec3 position) const;

    SoundLibrary _library;
    StringMap<SoundEvent> _soundTracks;
    std::unique_ptr<Mixer> _mixer;
    /// In order of id. Ids are never reused.
    std::vector<Playback> _playbacks;
    uint32_t _lastId = 0;
    std::array<float, kNoBus + 1> _busVolumes{1, 1, 1, 1};
    Vec3 _listener{};
};

} // namespace engine
