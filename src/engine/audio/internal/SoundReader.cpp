/*
 * Decodes Ogg Vorbis files to 16-bit samples through vorbisfile. OpenOgg opens the file and checks
 * its channels. Read then continues from wherever the last call stopped, so a caller can take a
 * whole recording at once or stream it in pieces.
 */
#include "engine/audio/internal/SoundReader.h"

#include <utility>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/ContentError.h"

namespace engine {
namespace {

constexpr int kSampleBytes = sizeof(int16_t);

class OggReader : public SoundReader {
public:
    explicit OggReader(std::filesystem::path file) : _path(std::move(file)) {
        if (ov_fopen(_path.c_str(), &_file) != 0) throw ContentError(_path.string(), "not a readable Ogg Vorbis file");
        channels = ov_info(&_file, -1)->channels;
        rate = static_cast<int>(ov_info(&_file, -1)->rate);
    }
    ~OggReader() override { ov_clear(&_file); }

    size_t Read(std::span<int16_t> samples, bool loop) override {
        size_t filled = 0;
        bool rewound = false;
        // ov_read may return far less than was asked for, so it is called until the span is full
        // or the recording ends.
        while (filled < samples.size()) {
            const std::span<int16_t> rest = samples.subspan(filled);
            const long bytes = ov_read(&_file, reinterpret_cast<char*>(rest.data()),
                                       static_cast<int>(rest.size_bytes()), 0, kSampleBytes, 1, nullptr);
            // An empty read straight after a rewind means the recording holds no sound. Without
            // this check a looping read of it would go round forever.
            if (bytes < 0 || (bytes == 0 && rewound)) throw ContentError(_path.string(), "the sound is damaged");
            if (bytes == 0 && !loop) break;
            rewound = bytes == 0;
            if (rewound) ov_pcm_seek(&_file, 0);
            // This counts the samples of both channels: 4096 bytes are 2048 samples, or 1024
            // stereo frames.
            filled += bytes / kSampleBytes;
        }
        return filled;
    }

private:
    std::filesystem::path _path;
    OggVorbis_File _file{};
};

} // namespace

std::unique_ptr<SoundReader> OpenOgg(const std::filesystem::path& file) {
    auto reader = std::make_unique<OggReader>(file);
    // Fill in Voice.cpp has a buffer format for one or two channels and no more.
    if (reader->channels > 2) throw ContentError(file.string(), "a sound must be mono or stereo");
    return reader;
}

} // namespace engine
