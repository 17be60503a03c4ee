#pragma once

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class Player;

/// A player's recruit, called in as an assist.
class PlayerRecruit : public Component { // UNBUILT
public:
    Ref<Player> GetPlayer() const { return nullptr; }                 // UNBUILT
    const RecruitData& Data() const { return _data; }                 // UNBUILT
    int mLastCompletedAct() const { return _data._LastCompletedAct; } // UNBUILT

private:
    RecruitData _data;
};

} // namespace TVX
