/*
 * Ends or hides objects on different clocks: physics steps, unscaled time, a fixed wait after
 * disabling, or the particles left. The waits that span frames run either as routines, which step
 * through co_await, or as a timer summed in Update. DisableOnStartup instead compares each startup
 * callback with one chosen moment and acts on the match.
 */
#include "game/core/util/LifetimeComponents.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(DestroyAccessor);

void DestroyAccessor::Describe(Type<DestroyAccessor>& type) {
    type.Field("Delay", &DestroyAccessor::Delay).Method("DestroyMe", &DestroyAccessor::DestroyMe);
}

Routine DestroyAccessor::DestroyAfterDelay() {
    // A Delay of 3 waits three physics steps; 0 or less skips the loop and goes straight to
    // Destroy.
    for (int step = 0; step < Delay; ++step) co_await NextPhysicsStep();
    GetObject().Destroy();
}

REGISTER_TYPE(DestroyAfterTime);

void DestroyAfterTime::Describe(Type<DestroyAfterTime>& type) {
    type.Field("_timeTilDestroy", &DestroyAfterTime::_timeTilDestroy);
}

void DestroyAfterTime::Update() {
    _timeTilDestroyTimer += Time::UnscaledDeltaTime();
    if (_timeTilDestroyTimer >= _timeTilDestroy) GetObject().Destroy();
}

REGISTER_TYPE(Helper_DestroyOnDisable);

void Helper_DestroyOnDisable::OnDisable() {
    constexpr float kDelay = 0.25f;
    GetObject().DestroyAfter(kDelay);
}

REGISTER_TYPE(DisableOnStartup);

void DisableOnStartup::Describe(Type<DisableOnStartup>& type) {
    type.Field("DisableOn", &DisableOnStartup::DisableOn);
}

void DisableOnStartup::DisableAt(StartupType moment) {
    if (moment == DisableOn) GetObject().SetActive(false);
}

REGISTER_TYPE(ParticleTimeout);

void ParticleTimeout::OnEnable() {
    // Collected anew at each enabling, so systems added below later are not watched.
    m_parts = GetComponentsInChildren<ParticleSystem>();
    StartRoutine(DestroyWhenEmpty());
}

Routine ParticleTimeout::DestroyWhenEmpty() {
    constexpr float kCheckInterval = 0.25f;
    const auto hasParticles = [](const Ref<ParticleSystem>& system) { return system && system->ParticleCount() > 0; };

    co_await NextPhysicsStep();
    // The wait comes before the first count, so a system that has not emitted yet is not mistaken
    // for a finished one. An empty list also ends after one interval.
    do {
        co_await Seconds(kCheckInterval);
    } while (std::ranges::any_of(m_parts, hasParticles));
    GetObject().Destroy();
}

} // namespace TVX
