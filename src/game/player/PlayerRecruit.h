#pragma once

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class Player;

/// A player's recruited enemy, which comes back as an assist.
class PlayerRecruit : public Component { // UNBUILT
public:
    void CapHealthToMax() {}                                          // UNBUILT
    Ref<Player> GetPlayer() const { return nullptr; }                 // UNBUILT
    const RecruitData& Data() const { return _data; }                 // UNBUILT
    int mLastCompletedAct() const { return _data._LastCompletedAct; } // UNBUILT

    int mAssistHealth = 0;

private:
    RecruitData _data;
};

} // namespace TVX
