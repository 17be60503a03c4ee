#pragma once

#include <string>

#include "game/core/Game.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

/// Plays the movie cutscenes.
class CinematicManager : public Component {
public:
    /// One movie.
    struct Cinematic {
        static void Describe(Type<Cinematic>& type);

        std::string MovieName;
        Ref<Sprite> ClipStartFrame;
    };

    static std::string GetCinematicPath(const Cinematic& /*cinematic*/) { return {}; } // UNBUILT
};

} // namespace TVX
