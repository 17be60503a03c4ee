/*
 * Gives game code handles to sounds whose state lives in AudioSystem. An EventInstance holds just
 * an id and looks its Playback up anew on each call, so it can outlast what it refers to. Setters
 * only write to the Playback, and the mixer hears of it at the next AudioSystem::Update. The
 * functions of Audio, unlike the handles, need the AudioSystem to exist.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/audio/internal/AudioSystem.h"
#include "engine/base/Node.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Null once the system is gone, so a handle may still be used during shutdown. An empty handle has
// id 0, which is never found because ids start at 1.
Playback* Find(uint32_t id) {
    return AudioSystem::Exists() ? AudioSystem::Get().Find(id) : nullptr;
}

// Rounds to the nearest millisecond: 1.2346 seconds is 1235, where a plain cast would give 1234.
int ToMs(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000));
}

} // namespace

// Checks the path while content is read, so that a misspelt one is reported at its node and not
// when it should play. The sound library must therefore be there before such content is read.
EventPath EventPath::FromContent(const Node& node) {
    EventPath path = node.Text("");
    const SoundLibrary& library = AudioSystem::Get().Library();
    if (!path.empty() && !library.Find(path)) node.Fail(library.Unknown(path));
    return path;
}

bool EventInstance::IsValid() const {
    return Find(_id) != nullptr;
}

void EventInstance::Start() const {
    if (Playback* playback = Find(_id)) playback->Start();
}

void EventInstance::Stop(StopMode mode) const {
    if (Playback* playback = Find(_id)) playback->Stop(mode);
}

// Only marks the playback. AudioSystem::Update erases it at the end of the first update that finds
// it both released and stopped.
void EventInstance::Release() const {
    if (Playback* playback = Find(_id)) playback->released = true;
}

void EventInstance::SetPaused(bool paused) const {
    if (Playback* playback = Find(_id)) playback->paused = paused;
}

bool EventInstance::IsPaused() const {
    const Playback* playback = Find(_id);
    return playback && playback->paused;
}

void EventInstance::SetVolume(float volume) const {
    if (Playback* playback = Find(_id)) playback->volume = volume;
}

float EventInstance::Volume() const {
    const Playback* playback = Find(_id);
    return playback ? playback->volume : 1;
}

// Lasts only until the next update while the sound is attached to an object, whose position then
// overwrites it.
void EventInstance::SetPosition(Vec3 position) const {
    if (Playback* playback = Find(_id)) playback->position = position;
}

Vec3 EventInstance::Position() const {
    const Playback* playback = Find(_id);
    return playback ? playback->position : Vec3{};
}

void EventInstance::AttachTo(const SceneObject* object) const {
    Playback* playback = Find(_id);
    if (!playback) return;
    playback->carrier = object;
    // Copied at once, so that Position() is right before the next update. Letting go leaves the
    // last position in place.
    if (object) playback->position = object->Position();
}

void EventInstance::SetParameter(std::string_view name, float value) const {
    Playback* playback = Find(_id);
    // An event follows a single parameter; any other name is ignored without a message.
    if (playback && playback->event->parameter == name) playback->parameter = value;
}

PlaybackState EventInstance::State() const {
    const Playback* playback = Find(_id);
    return playback ? playback->state : PlaybackState::Stopped;
}

std::string_view EventInstance::Path() const {
    const Playback* playback = Find(_id);
    return playback ? playback->event->path : std::string_view();
}

int EventInstance::LengthMs() const {
    const Playback* playback = Find(_id);
    return playback ? ToMs(playback->event->seconds) : 0;
}

int EventInstance::TimelinePositionMs() const {
    const Playback* playback = Find(_id);
    return playback ? ToMs(playback->seconds) : 0;
}

void Bus::SetVolume(float volume) const {
    // Writes straight into the AudioSystem's own volume, kept within 0 to 1, so 1.5 is stored as
    // 1. Since this is a pointer and not an id, a Bus must not be used after that system is gone.
    if (_volume) *_volume = Clamp01(volume);
}

float Bus::Volume() const {
    return _volume ? *_volume : 1;
}

// For an empty or unknown path the instance is invalid and the three calls on it do nothing. Start
// must come before the next update, which would erase an instance that is released but stopped.
void Audio::PlayOneShot(std::string_view path, Vec3 position) {
    const EventInstance instance = CreateInstance(path);
    instance.SetPosition(position);
    instance.Start();
    instance.Release();
}

EventInstance Audio::CreateInstance(std::string_view path) {
    return AudioSystem::Get().Create(path);
}

// A silent lookup: unlike CreateInstance, it logs nothing for an unknown path.
bool Audio::HasEvent(std::string_view path) {
    return AudioSystem::Get().Library().Find(path) != nullptr;
}

int Audio::LengthMs(std::string_view path) {
    const SoundEvent* event = AudioSystem::Get().Library().Find(path);
    return event ? ToMs(event->seconds) : 0;
}

void Audio::LoadBank(std::string_view name, bool loadSamples) {
    AudioSystem::Get().LoadBank(name, loadSamples);
}

void Audio::UnloadBank(std::string_view name) {
    AudioSystem::Get().UnloadBank(name);
}

Bus Audio::GetBus(std::string_view path) {
    return AudioSystem::Get().GetBus(path);
}

void Audio::SetListenerPosition(Vec3 position) {
    AudioSystem::Get().SetListener(position);
}

} // namespace engine
