#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

class Data_QuestItemRequirement;
class TVX_Event;

/// A heavy thing to carry, which may be a quest's item.
class InteractEntity_HeavyDrop : public Component { // UNBUILT
public:
    /// Fired when it was picked up.
    std::vector<Ref<TVX_Event>> _onInteractEvents;
    Ref<Data_QuestItemRequirement> _item;
};

} // namespace TVX
