/*
 * Keeps the state of every playing and moves it on by the frame's time, with or without a mixer,
 * so that sounds last equally long in a silent game. Create appends a Playback, handles change it
 * through Find, and Update advances it, shows it to the mixer and finally erases it.
 */
#include "engine/audio/internal/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "engine/audio/internal/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A sound at the edge of the view leans to its side without leaving the other ear.
constexpr float kPanPerUnit = 0.04f;
// Reached 10 units to the side of the listener, as 10 * 0.04 = 0.4.
constexpr float kWidestPan = 0.4f;

} // namespace

// The mixer stays null without an output or when no device opens, hence the checks before each
// use.
AudioSystem::AudioSystem(SoundLibrary library, AudioOutput output) : _library(std::move(library)) {
    if (output != AudioOutput::None) _mixer = Mixer::Open(output == AudioOutput::Loopback);
}

// Defined here because the header only declares Mixer, and deleting it needs the full type.
AudioSystem::~AudioSystem() = default;

void AudioSystem::Update(float elapsed) {
    for (Playback& playback : _playbacks) {
        playback.Advance(elapsed);
        if (playback.carrier) playback.position = playback.carrier->Position();
        // Comes after the carrier's move, so the pan is this frame's, and before `justStarted` is
        // cleared, since the mixer makes its voices on seeing that flag.
        if (_mixer) _mixer->Follow(playback, _busVolumes[playback.event->bus], Pan(playback.position));
        playback.justStarted = false;
    }
    // Last, so that the mixer has already seen the playback as stopped and let go of its voices.
    std::erase_if(_playbacks, [](const Playback& p) { return p.released && p.state == PlaybackState::Stopped; });
}

void AudioSystem::SetSuspended(bool suspended) {
    if (_mixer) _mixer->SetSuspended(suspended);
}

void AudioSystem::Render(std::span<float> interleaved) {
    if (_mixer) _mixer->Render(interleaved);
}

// With the listener at x = 100, a sound at 105 gets 0.2 and one at 130 is held at 0.4. Exactly the
// origin is always centred.
float AudioSystem::Pan(Vec3 position) const {
    return position == Vec3{} ? 0 : Clamp((position.x - _listener.x) * kPanPerUnit, -kWidestPan, kWidestPan);
}

EventInstance AudioSystem::Create(std::string_view path) {
    if (const SoundEvent* event = _library.Find(path)) return Create(*event);
    if (!path.empty()) Log::Error("{}", _library.Unknown(path));
    return {};
}

EventInstance AudioSystem::CreateSoundTrack(const Stem& recording, float seconds) {
    SoundEvent& event = _soundTracks[recording.file.string()];
    // Only the first time, or a recording played again would gain a second copy of its stem.
    if (event.stems.empty()) event.stems.push_back(recording);
    event.bus = kNoBus;
    event.seconds = seconds;
    return Create(event);
}

EventInstance AudioSystem::Create(const SoundEvent& event) {
    EventInstance instance;
    instance._id = ++_lastId;
    // Ever higher ids at the end keep the list sorted, as the binary search in Find requires.
    _playbacks.push_back({.id = instance._id, .event = &event});
    return instance;
}

Playback* AudioSystem::Find(uint32_t id) {
    const auto found = std::ranges::lower_bound(_playbacks, id, {}, &Playback::id);
    // The search stops at the first id not below the wanted one, which may be another: with 3 and
    // 7 left, looking for 5 lands on 7.
    return found != _playbacks.end() && found->id == id ? &*found : nullptr;
}

void AudioSystem::LoadBank(std::string_view name, bool loadSamples) {
    for (const SoundEvent* event : _library.EventsOf(name)) {
        if (_mixer && loadSamples) _mixer->Preload(*event);
    }
}

void AudioSystem::UnloadBank(std::string_view name) {
    for (Playback& playback : _playbacks) {
        if (playback.event->bank == name) playback.Stop(StopMode::Immediate);
    }
    for (const SoundEvent* event : _library.EventsOf(name)) {
        if (_mixer) _mixer->Forget(*event);
    }
}

Bus AudioSystem::GetBus(std::string_view path) {
    Bus bus;
    for (size_t i = 0; i < kBusPaths.size(); ++i) {
        // Points into the array itself, so a change through the Bus reaches all its sounds at the
        // next update.
        if (kBusPaths[i] == path) bus._volume = &_busVolumes[i];
    }
    if (!bus._volume) Log::Error("{}", UnknownName("bus", path, kBusPaths));
    return bus;
}

} // namespace engine
