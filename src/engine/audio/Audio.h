#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

class Node;
class SceneObject;

enum class PlaybackState : uint8_t { Stopped, Playing, Stopping };
enum class StopMode : uint8_t { FadeOut, Immediate };

/// The field type for an authored "event:/..." path: a text that content may only set to a real event or to nothing.
struct EventPath : std::string {
    using std::string::string;
    EventPath(std::string path) : std::string(std::move(path)) {}

    static EventPath FromContent(const Node& node);
};

/// A handle to one playing of an event. Every call on an empty or stale handle is harmless.
class EventInstance {
public:
    bool IsValid() const;

    /// Plays from the beginning, even when already playing.
    void Start() const;
    void Stop(StopMode mode) const;
    /// Frees the instance once it has stopped; until then the handle still works.
    void Release() const;

    void SetPaused(bool paused) const;
    bool IsPaused() const;
    void SetVolume(float volume) const;
    /// 1 for an invalid handle.
    float Volume() const;
    void SetPosition(Vec3 position) const;
    /// Where it is heard from; the origin for an invalid handle.
    Vec3 Position() const;
    /// Has the sound follow an object; null lets go. Without its object it plays on where that last was.
    void AttachTo(const SceneObject* object) const;
    /// Blends the stems that follow this parameter, if there are any.
    void SetParameter(std::string_view name, float value) const;

    /// A sound that ends by itself is Stopping for one frame.
    PlaybackState State() const;
    std::string_view Path() const;
    int LengthMs() const;
    int TimelinePositionMs() const;

private:
    friend class AudioSystem;

    uint32_t _id = 0;
};

/// One of the three mix groups. Calls on an empty one do nothing.
class Bus {
public:
    void SetVolume(float volume) const;
    float Volume() const;

private:
    friend class AudioSystem;

    float* _volume = nullptr;
};

/// Sounds, voices and music by path. Playback follows the frame count, whatever the time scale or the sound device.
namespace Audio {

/// An empty path is silent, and an unknown one is logged as an error. The origin stands for "everywhere".
void PlayOneShot(std::string_view path, Vec3 position = {});
/// The instance is not yet started. It is invalid for an empty or unknown path.
EventInstance CreateInstance(std::string_view path);

bool HasEvent(std::string_view path);
/// 0 for an unknown path.
int LengthMs(std::string_view path);

/// Events play whether or not their bank is loaded; `loadSamples` decodes its short sounds ahead of their first use.
void LoadBank(std::string_view name, bool loadSamples = false);
/// Stops the bank's sounds and frees their samples.
void UnloadBank(std::string_view name);

/// "bus:/SFX_mix", "bus:/Music_mix" or "bus:/VO_mix".
Bus GetBus(std::string_view path);
/// Positioned sounds are panned by how far they are to the side of this point.
void SetListenerPosition(Vec3 position);

} // namespace Audio
} // namespace engine
