#pragma once

#include "game/core/Singleton.h"

namespace TVX {

/// The VS screen before a boss fight and the KO after it.
class UI_BossFightAnnouncer : public Singleton<UI_BossFightAnnouncer> {
public:
    enum class enumAnnouncer { fight, finish };

    void CallAnnouncer(enumAnnouncer /*announcement*/) {} // UNBUILT
    /// Shows the closing portraits of a beaten boss.
    static void ForcePortraits() {} // UNBUILT
};

} // namespace TVX
