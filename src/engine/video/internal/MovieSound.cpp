/*
 * Decodes a movie's sound and hands it out as interleaved 16-bit stereo at the track's own sample
 * rate. Read first drains what the converter still holds, then decodes frame after frame until the
 * span is full or the track ends. The converter is set up from the first decoded frame, and later
 * frames must keep that frame's format and channel count.
 */
#include "engine/video/internal/MovieSound.h"

#include <cstdint>
#include <span>

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include "engine/video/internal/MovieTrack.h"

namespace engine {
namespace {

class MovieSound : public SoundReader {
public:
    explicit MovieSound(const std::filesystem::path& movie) : _track(movie.string(), MovieTrack::Kind::Sound) {
        channels = 2;
        rate = _track.SampleRate();
    }
    ~MovieSound() override { swr_free(&_converter); }

    // Returns the samples written, counting both channels. Fewer than asked for means that the
    // track has ended; the loop flag has no effect here.
    size_t Read(std::span<int16_t> samples, bool /*loop*/) override {
        size_t filled = 0;
        while (filled < samples.size()) {
            // The converter keeps what did not fit last time, and that comes first.
            size_t count = _converter ? Convert(0, samples.subspan(filled)) : 0;
            if (count == 0) {
                if (!_track.Decode()) break;
                count = Convert(_track.Frame().nb_samples, samples.subspan(filled));
            }
            filled += count;
        }
        return filled;
    }

private:
    void OpenConverter(AVFrame& frame) {
        AVChannelLayout stereo{};
        av_channel_layout_default(&stereo, channels);
        _format = frame.format;
        _sourceChannels = frame.ch_layout.nb_channels;
        swr_alloc_set_opts2(&_converter, &stereo, AV_SAMPLE_FMT_S16, rate, &frame.ch_layout,
                            static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
        if (!_converter || swr_init(_converter) < 0) _track.Fail("the movie's sound is damaged");
    }

    // Spans are counted in samples, the converter in stereo frames: a span of 1024 asks for 512
    // frames, and 512 frames written are returned as 1024. With newFrames at 0 no input is taken,
    // and only held samples come out.
    size_t Convert(int newFrames, std::span<int16_t> samples) {
        AVFrame& frame = _track.Frame();
        if (!_converter) OpenConverter(frame);
        if (frame.format != _format || frame.ch_layout.nb_channels != _sourceChannels) {
            _track.Fail("the movie's sound is damaged");
        }
        auto* out = reinterpret_cast<uint8_t*>(samples.data());
        const int frames = swr_convert(_converter, &out, static_cast<int>(samples.size()) / channels,
                                       const_cast<const uint8_t**>(frame.extended_data), newFrames);
        if (frames < 0) _track.Fail("the movie's sound is damaged");
        return static_cast<size_t>(frames) * channels;
    }

    MovieTrack _track;
    SwrContext* _converter = nullptr;
    int _format = 0;
    int _sourceChannels = 0;
};

} // namespace

std::unique_ptr<SoundReader> OpenMovieSound(const std::filesystem::path& movie) {
    return std::make_unique<MovieSound>(movie);
}

} // namespace engine
