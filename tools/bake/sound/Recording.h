#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

/// Interleaved samples from -1 to 1.
struct Recording {
    size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    /// The RMS level of the loudest tenth of a second.
    float Loudness() const;
    /// The gain that brings it to a loudness, or as near as it gets without clipping.
    float GainFor(float loudness) const;
    void Amplify(float gain);
    void Add(const Recording& other, size_t firstFrame = 0);
    /// Makes it a seamless loop of that length: what rings on past the end is heard at the start.
    void WrapAround(size_t frames);
    std::string ToOgg() const;

    size_t channels = 1;
    std::vector<float> samples;
};

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

} // namespace bake
