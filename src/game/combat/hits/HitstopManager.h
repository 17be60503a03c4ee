#pragma once

#include "game/core/IDebuggable.h"
#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// The game-wide settings of the short freeze that makes a hit feel heavy.
class HitstopManager : public Singleton<HitstopManager>, public IAssetable, public IDebuggable {
public:
    static void Describe(Type<HitstopManager>& type);

    bool IsPauseTimeZero() const { return std::abs(PauseTime) < 0.01f; }

    /// Replaces the time of every move that asks for a freeze, unless it is zero.
    float PauseTime = 0.15f;
    /// Lets a follow-up cut the freeze short.
    bool CanComboDuringPause = false;
    bool ShouldPauseVictim = true;

private:
    void Awake() override;
};

} // namespace TVX
