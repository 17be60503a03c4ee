#pragma once

#include <map>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

/// Turns each frame's fingers and mouse into calls of the handlers under them.
class PointerRouter {
public:
    void Update();

private:
    struct Track {
        PointerEvent event;
        Ref<SceneObject> pressed;
        /// The object under the pointer, then its ancestors.
        std::vector<Ref<SceneObject>> hovered;
    };

    static void Follow(Track& track, const Pointer& pointer);
    static void Hover(Track& track, Ref<SceneObject> over);
    static void Press(Track& track);
    static void Drag(PointerEvent& event);
    static void Release(Track& track);

    std::map<int64_t, Track> _tracks;
};

} // namespace engine
