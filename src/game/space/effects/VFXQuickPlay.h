#pragma once

#include <vector>

#include "game/space/effects/VfxObject.h"

namespace TVX {

/// Plays many copies of an effect as it starts, so that the effect's pool is full before it is needed.
class VFXQuickPlay : public Component {
public:
    static void Describe(Type<VFXQuickPlay>& type);

    void Pool();
    void KillAllvfx();
    Routine CoWaitThenKill();

private:
    void Start() override;
    void Update() override;

    Ref<Template> _VfxToPlay;
    int _AmountToPlay = 10;
    /// In seconds; never, unless above 0.
    float _WhenToKillAll = -1;

    std::vector<VfxObject> _VfxObject;
    bool bWaitToKill = false;
    float fTimeCounter = 0;
};

/// Lists effects worth pooling ahead of time. Nothing acts on the list.
class VFXPrePool : public Component {
public:
    struct WhatToPrePool {
        static void Describe(Type<WhatToPrePool>& type);

        int nAmountToPrePool = 0;
        Ref<Template> m_templateVFX;
    };

    static void Describe(Type<VFXPrePool>& type);

private:
    std::vector<WhatToPrePool> _AllPrePool;
};

} // namespace TVX
