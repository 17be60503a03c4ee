/*
 * Plays recordings through OpenAL sources. A Sample is decoded once into a buffer that voices can
 * share, while a streaming Voice owns its reader and a ring of small buffers. Update must be
 * called regularly to refill the buffers that have been played, or the stream runs dry. Starting
 * and pausing the source is left to the caller.
 */
#include "engine/audio/internal/Voice.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/ContentError.h"

namespace engine {
namespace {

constexpr float kStreamBufferSeconds = 0.06f;

/// Decodes up to `seconds` into the buffer; false if nothing was left.
bool Fill(ALuint buffer, SoundReader& reader, float seconds, bool loop) {
    // The scratch space is shared by all calls, so two threads must not fill buffers at once.
    // alBufferData copies the samples, which frees it for the next call.
    static std::vector<int16_t> samples;
    // The frames are rounded before the channels are multiplied in, so a frame is never split. At
    // 44100 Hz, 0.06 seconds gives 2647 frames, or 5294 stereo samples.
    samples.resize(static_cast<size_t>(seconds * static_cast<float>(reader.rate) + 1) * reader.channels);
    const size_t count = reader.Read(samples, loop);
    if (count == 0) return false;
    alBufferData(buffer, reader.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), reader.rate);
    return true;
}

} // namespace

Sample::Sample(const Stem& stem, float seconds) {
    const std::unique_ptr<SoundReader> reader = stem.open(stem.file);
    alGenBuffers(1, &_buffer);
    if (!Fill(_buffer, *reader, seconds, false)) throw ContentError(stem.file.string(), "the sound is empty");
}

Voice::Voice(std::shared_ptr<const Sample> sample, bool loop) : _sample(std::move(sample)), _loop(loop) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_sample->Buffer()));
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// The reader does the looping here, so AL_LOOPING stays off: a looping source would repeat its
// queue and never report a buffer as played.
Voice::Voice(const Stem& stem, bool loop) : _stream(stem.open(stem.file)), _loop(loop) {
    alGenSources(1, &_source);
    alGenBuffers(kStreamBuffers, _buffers.data());
    for (const ALuint buffer : _buffers) Queue(buffer);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer still attached to one. A
    // shared sample is let go later still, when the members are destroyed.
    alDeleteSources(1, &_source);
    if (_stream) alDeleteBuffers(kStreamBuffers, _buffers.data());
}

void Voice::Update(float gain, float pan) {
    alSourcef(_source, AL_GAIN, gain);
    // The point lies on a circle of radius 1 before the listener, so panning leaves its distance
    // alone: 0.6 gives (0.6, 0, -0.8). Beyond -1 to 1 the root would be NaN.
    alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));

    for (ALint played = _stream ? Property(AL_BUFFERS_PROCESSED) : 0; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Queue(buffer);
    }
}

bool Voice::IsWaiting() const {
    const ALint state = Property(AL_SOURCE_STATE);
    // A stream that has ended has an empty queue, but only once Update has taken off its played
    // buffers. Asked before that, it would pass for starved.
    const bool starved = _stream && state == AL_STOPPED && Property(AL_BUFFERS_QUEUED) > 0;
    return state == AL_INITIAL || state == AL_PAUSED || starved;
}

void Voice::Queue(ALuint buffer) {
    // At the end of a recording the buffer stays off the queue, which then drains.
    if (Fill(buffer, *_stream, kStreamBufferSeconds, _loop)) alSourceQueueBuffers(_source, 1, &buffer);
}

ALint Voice::Property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(_source, name, &value);
    return value;
}

} // namespace engine
