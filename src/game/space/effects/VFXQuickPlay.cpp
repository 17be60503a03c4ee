/*
 * Plays a number of copies of one effect on its own object and can end them together after a set
 * time. Start calls Pool, which stores a handle for each copy in _VfxObject, and KillAllvfx goes
 * through those handles. The time limit can run in Update or in the CoWaitThenKill routine.
 */
#include "game/space/effects/VFXQuickPlay.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/space/effects/VfxHelper.h"

namespace TVX {

REGISTER_TYPE(VFXQuickPlay);

void VFXQuickPlay::Describe(Type<VFXQuickPlay>& type) {
    type.Field("_VfxToPlay", &VFXQuickPlay::_VfxToPlay)
        .Field("_AmountToPlay", &VFXQuickPlay::_AmountToPlay)
        .Field("_WhenToKillAll", &VFXQuickPlay::_WhenToKillAll)
        .Method("Pool", &VFXQuickPlay::Pool)
        .Method("KillAllvfx", &VFXQuickPlay::KillAllvfx)
        .Method("CoWaitThenKill", &VFXQuickPlay::CoWaitThenKill);
}

void VFXQuickPlay::Start() {
    Pool();
    // The default of -1 leaves the flag down, so Update does nothing and the copies are left to
    // run.
    bWaitToKill = _WhenToKillAll > 0;
}

void VFXQuickPlay::Update() {
    if (!bWaitToKill) return;
    fTimeCounter += Time::DeltaTime();
    if (fTimeCounter < _WhenToKillAll) return;
    // Lowered first so that the ending happens only once, even if the object is activated again.
    bWaitToKill = false;
    KillAllvfx();
    GetObject().SetActive(false);
}

void VFXQuickPlay::Pool() {
    // Without a template, or with an amount of 0 or less, nothing is played. Calling it again adds
    // another batch to the list.
    for (int i = 0; _VfxToPlay && i < _AmountToPlay; ++i) {
        _VfxObject.push_back(VfxManager::Get()->Play(_VfxToPlay, GetObject(), VfxManager::Flags::InheritParentPosition,
                                                     Vec3(), true, nullptr, true));
        VfxHelper::SetSortProxy(_VfxObject.back());
    }
}

void VFXQuickPlay::KillAllvfx() {
    for (const VfxObject& effect : _VfxObject) VfxManager::Get()->KillVfxObject(effect);
}

// Keeps its own time, apart from fTimeCounter, and leaves the object active, whereas Update also
// switches it off.
Routine VFXQuickPlay::CoWaitThenKill() {
    co_await Seconds(_WhenToKillAll);
    KillAllvfx();
}

void VFXPrePool::WhatToPrePool::Describe(Type<WhatToPrePool>& type) {
    type.Field("nAmountToPrePool", &WhatToPrePool::nAmountToPrePool)
        .Field("m_templateVFX", &WhatToPrePool::m_templateVFX);
}

REGISTER_TYPE(VFXPrePool);

void VFXPrePool::Describe(Type<VFXPrePool>& type) {
    type.Field("_AllPrePool", &VFXPrePool::_AllPrePool);
}

} // namespace TVX
