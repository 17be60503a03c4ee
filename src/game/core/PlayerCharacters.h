#pragma once

#include <array>

namespace TVX {

/// Indexes every per-character array, in the save file too.
enum class PlayerCharacters { Ridoze, Zodir, Tobiru, Vadi, Count };

inline constexpr std::array kAllCharacters{PlayerCharacters::Ridoze, PlayerCharacters::Zodir, PlayerCharacters::Tobiru,
                                           PlayerCharacters::Vadi};

} // namespace TVX
