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
    std::string ToOgg() const;

    size_t channels = 1;
    std::vector<float> samples;
};

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

} // namespace bake
