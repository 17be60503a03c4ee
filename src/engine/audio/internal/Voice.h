#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>

#include <AL/al.h>

struct OggVorbis_File;

namespace engine {

/// An open Ogg Vorbis file. Any fault in it is a ContentError.
class OggReader {
public:
    explicit OggReader(std::filesystem::path file);
    ~OggReader();

    /// Decodes up to `seconds` into the buffer; false if nothing was left.
    bool Fill(ALuint buffer, float seconds, bool loop);

private:
    std::filesystem::path _path;
    std::unique_ptr<OggVorbis_File> _file;
};

/// A short recording, decoded whole.
class Sample {
public:
    Sample(const std::filesystem::path& file, float seconds);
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
    Voice(const std::filesystem::path& file, bool loop);
    ~Voice();

    /// Keeps a stream fed. `pan` is the sine of the angle to the right.
    void Update(float gain, float pan, bool paused);

private:
    static constexpr size_t kStreamBuffers = 8;

    void Queue(ALuint buffer);
    ALint Property(ALenum name) const;

    std::shared_ptr<const Sample> _sample;
    std::unique_ptr<OggReader> _stream;
    std::array<ALuint, kStreamBuffers> _buffers{};
    ALuint _source = 0;
    bool _loop;
};

} // namespace engine
