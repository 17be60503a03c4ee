#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

/// Decodes a recording piece by piece. Any fault in it is a ContentError.
class SoundReader {
public:
    virtual ~SoundReader() = default;

    /// Fills whole frames of interleaved samples, and returns the number of samples: fewer only at the end.
    virtual size_t Read(std::span<int16_t> samples, bool loop) = 0;

    /// 1 or 2.
    int channels = 0;
    /// Frames a second.
    int rate = 0;
};

std::unique_ptr<SoundReader> OpenOgg(const std::filesystem::path& file);

} // namespace engine
