#pragma once

#include "game/core/Game.h"

namespace TVX {

class TVX_Event;

/// Enters the chosen slot: fires its start flags and goes on to its resume point, or to the first room.
class LoadFromSaveScene : public Component {
public:
    static void Describe(Type<LoadFromSaveScene>& type);

private:
    void Start() override;

    Routine LoadScene();

    Ref<TVX_Event> _questSlotChosen;
    Ref<TVX_Event> _newGamePlus;
};

} // namespace TVX
