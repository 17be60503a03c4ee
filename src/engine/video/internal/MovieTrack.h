#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace engine {

/// The pictures or the sound of an .mp4 file in the data folder. Opening it reads only the file's index. Any fault
/// is a ContentError.
class MovieTrack {
public:
    enum class Kind : uint8_t { Picture, Sound };

    MovieTrack(std::string path, Kind kind);

    double Seconds() const;
    int64_t FrameCount() const;
    Vec2i Size() const;
    int SampleRate() const;
    bool MovieHasSound() const;

    /// Decodes the next frame; false at the end, which leaves the last one in place.
    bool Decode();
    AVFrame& Frame() { return *_frame; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Free {
        void operator()(AVFormatContext* file) const;
        void operator()(AVCodecContext* decoder) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };

    void RequireWholeFile() const;
    void OpenDecoder();
    void Feed();

    std::string _path;
    std::unique_ptr<AVFormatContext, Free> _file;
    std::unique_ptr<AVCodecContext, Free> _decoder;
    std::unique_ptr<AVPacket, Free> _packet;
    std::unique_ptr<AVFrame, Free> _frame;
    std::unique_ptr<AVFrame, Free> _incoming;
    AVStream* _stream = nullptr;
};

} // namespace engine
