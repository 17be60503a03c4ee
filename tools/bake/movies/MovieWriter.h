#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "bake/sound/Recording.h"
#include "engine/base/Math.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVStream;
struct SwsContext;

namespace bake {

inline constexpr int kMovieFramesPerSecond = 30;

/// Encodes pictures and a stereo recording as an .mp4 file of H.264 and AAC. The same input gives the same bytes.
class MovieWriter {
public:
    /// An empty recording makes a movie without a sound track; any other must be as long as the pictures.
    MovieWriter(const std::filesystem::path& file, engine::Vec2i size, Recording sound);

    /// Takes a picture as Cairo lays it out, 32 bits to a pixel.
    void AddFrame(const uint8_t* pixels, int stride);
    void Finish();

private:
    struct Track {
        std::shared_ptr<AVCodecContext> encoder;
        AVStream* stream = nullptr;
        /// The pictures or the sound frames written so far.
        int64_t position = 0;
    };

    void OpenPicture(engine::Vec2i size);
    void OpenSound();
    void Open(Track& track);
    void AddSoundUntil(size_t frame);
    /// Null drains the encoder.
    void Encode(const Track& track, const AVFrame* frame);

    std::shared_ptr<AVFormatContext> _file;
    std::shared_ptr<SwsContext> _converter;
    Recording _recording;
    Track _picture;
    Track _sound;
};

} // namespace bake
