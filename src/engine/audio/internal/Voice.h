#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include <AL/al.h>

#include "engine/audio/internal/SoundLibrary.h"
#include "engine/audio/internal/SoundReader.h"

namespace engine {

/// A short recording, decoded whole.
class Sample {
public:
    Sample(const Stem& stem, float seconds);
    ~Sample() { alDeleteBuffers(1, &_buffer); }
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    ALuint Buffer() const { return _buffer; }

private:
    ALuint _buffer = 0;
};

/// One recording on its way to the speakers, from memory or streamed from its file.
class Voice {
public:
    Voice(std::shared_ptr<const Sample> sample, bool loop);
    Voice(const Stem& stem, bool loop);
    ~Voice();

    /// Keeps a stream fed. `pan` is the sine of the angle to the right.
    void Update(float gain, float pan);
    /// True for one that has not begun, was paused, or is a stream that ran dry.
    bool IsWaiting() const;
    ALuint Source() const { return _source; }

private:
    static constexpr size_t kStreamBuffers = 8;

    void Queue(ALuint buffer);
    ALint Property(ALenum name) const;

    std::shared_ptr<const Sample> _sample;
    std::unique_ptr<SoundReader> _stream;
    std::array<ALuint, kStreamBuffers> _buffers{};
    ALuint _source = 0;
    bool _loop;
};

} // namespace engine
