#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/internal/SoundReader.h"

namespace engine {

/// Reads the first sound track of a movie, named by its path in the data folder.
std::unique_ptr<SoundReader> OpenMovieSound(const std::filesystem::path& movie);

} // namespace engine
