#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace TVX {

/// Lets a wired call destroy its object.
class DestroyAccessor : public Component {
public:
    static void Describe(Type<DestroyAccessor>& type);

    void DestroyMe() { StartRoutine(DestroyAfterDelay()); }

    /// In physics steps.
    int Delay = 0;

private:
    Routine DestroyAfterDelay();
};

/// Destroys its object after a span of real time, so a pause does not hold it up.
class DestroyAfterTime : public Component {
public:
    static void Describe(Type<DestroyAfterTime>& type);

private:
    void Update() override;

    float _timeTilDestroy = 2;
    float _timeTilDestroyTimer = 0;
};

/// Destroys its object a moment after being switched off.
class Helper_DestroyOnDisable : public Component {
    void OnDisable() override;
};

/// Switches its object off as it comes to life.
class DisableOnStartup : public Component {
public:
    enum class StartupType { WhenEnabled, AtCreation, BeforeFirstFrame };

    static void Describe(Type<DisableOnStartup>& type);

private:
    void Awake() override { DisableAt(StartupType::AtCreation); }
    void OnEnable() override { DisableAt(StartupType::WhenEnabled); }
    void Start() override { DisableAt(StartupType::BeforeFirstFrame); }
    void DisableAt(StartupType moment);

    StartupType DisableOn = StartupType::WhenEnabled;
};

/// Destroys its object once no particle is left in it.
class ParticleTimeout : public Component {
private:
    void OnEnable() override;
    Routine DestroyWhenEmpty();

    std::vector<Ref<ParticleSystem>> m_parts;
};

} // namespace TVX
