/*
 * Defines the value types of the options; the enums also get a fixed saved name, chosen by the
 * argument's type and not its value.
 */
#pragma once

#include <string_view>

#include "game/core/Game.h"

namespace TVX {

enum class GameDifficulties { Normal, Hard };
// Starts at 1, so a zero is none of the speeds.
enum class TextSpeedValues { Slow = 1, Medium, Fast };

constexpr std::string_view SavedName(GameDifficulties) {
    return "GameDifficulties";
}
constexpr std::string_view SavedName(TextSpeedValues) {
    return "TextSpeedValues";
}

/// Each from 0 to 1.
struct VolumeOption {
    static void Describe(Type<VolumeOption>& type);

    float Music = 0;
    float Sfx = 0;
    float Vo = 0;
};

} // namespace TVX
