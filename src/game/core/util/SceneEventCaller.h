#pragma once

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace TVX {

/// Gathers wired calls behind one, for animation events and other wired calls.
class SceneEventCaller : public Component {
public:
    static void Describe(Type<SceneEventCaller>& type);

    void CallEvents() { _events.Invoke(); }

private:
    SceneEvent _events;
};

} // namespace TVX
