/*
 * Does the arithmetic on interleaved samples that levels, mixes and loops a recording, and encodes
 * the result as Ogg Vorbis. GainFor weighs the average level from Loudness against the highest
 * sample from Peak, and Amplify applies the gain it returns. Add and WrapAround sum samples
 * without any limit, so levelling belongs after them. ToOgg feeds a local Encoder block by block
 * and takes its bytes once the stream has ended.
 */
#include "bake/sound/Recording.h"

#include <algorithm>
#include <cmath>

#include <vorbis/vorbisenc.h>

namespace bake {
namespace {

// Leaves room for the encoder's overshoot and for sounds that play together.
constexpr float kHighestPeak = 0.6f;
constexpr float kQuality = 0.5f;
constexpr size_t kBlockFrames = 4096;

/// Turns blocks of samples into the bytes of an Ogg Vorbis file.
class Encoder {
public:
    // The order matters: the state reads the info, and the block belongs to the state. The three
    // header packets have to open the stream, and flushing them here makes the audio start on a
    // fresh page, as Ogg Vorbis requires.
    explicit Encoder(size_t channels) : _channels(channels) {
        vorbis_info_init(&_info);
        vorbis_encode_init_vbr(&_info, static_cast<long>(channels), kSampleRate, kQuality);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);
        vorbis_comment comment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        Flush();
    }
    ~Encoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    /// No frames at all end the file.
    void Write(const float* samples, size_t frames) {
        float** planes = vorbis_analysis_buffer(&_state, static_cast<int>(frames));
        for (size_t i = 0; i < frames * _channels; ++i) planes[i % _channels][i / _channels] = samples[i];
        vorbis_analysis_wrote(&_state, static_cast<int>(frames));
        // The library picks its own block sizes, so one call may yield no packet or several.
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
        }
        Flush();
    }
    const std::string& Bytes() const { return _bytes; }

private:
    void Flush() {
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    size_t _channels;
    vorbis_info _info{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

} // namespace

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Loudness() const {
    // Counts values, not frames: 4410 in mono, 8820 in stereo. The loop adds the newest square and
    // drops the one that leaves the window. A shorter recording is still divided by the full
    // window, so a brief click measures as quiet.
    const size_t window = FramesIn(0.1) * channels;
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float Recording::GainFor(float loudness) const {
    const float peak = Peak();
    // A peak of 0.9 and a loudness of 0.2 with a target of 0.13 give the lower of 0.65 and 0.67.
    // Silence gets 1, which avoids dividing by zero.
    return peak > 0 ? std::min(loudness / Loudness(), kHighestPeak / peak) : 1;
}

void Recording::Amplify(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Recording::Add(const Recording& other, size_t firstFrame) {
    const size_t first = firstFrame * channels;
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[first + i] += other.samples[i];
}

void Recording::WrapAround(size_t frames) {
    const size_t length = frames * channels;
    // The remainder folds a tail longer than the loop over it several times. A recording shorter
    // than the loop skips this, and the resize pads it with silence.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

std::string Recording::ToOgg() const {
    Encoder encoder(channels);
    for (size_t frame = 0; frame < Frames(); frame += kBlockFrames) {
        encoder.Write(&samples[frame * channels], std::min(kBlockFrames, Frames() - frame));
    }
    encoder.Write(nullptr, 0);
    return encoder.Bytes();
}

} // namespace bake
