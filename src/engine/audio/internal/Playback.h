#pragma once

#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/audio/internal/SoundLibrary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

/// The state behind an EventInstance. It moves by the clock alone; the mixer only follows it.
struct Playback {
    void Start();
    void Stop(StopMode mode);
    void Advance(float elapsed);

    uint32_t id = 0;
    const SoundEvent* event = nullptr;
    PlaybackState state = PlaybackState::Stopped;
    double seconds = 0;
    Vec3 position{};
    Ref<const SceneObject> carrier{};
    float volume = 1;
    float parameter = 0;
    /// Falls from 1 to 0 during a fade-out.
    float fade = 1;
    bool fading = false;
    bool paused = false;
    bool released = false;
    /// Set until the mixer has begun the sound afresh.
    bool justStarted = false;
};

} // namespace engine
