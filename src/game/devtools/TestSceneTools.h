#pragma once

#include "game/core/Game.h"
#include "game/space/effects/VfxObject.h"

namespace engine {
class RigidBody;
class Template;
} // namespace engine

namespace TVX {

// What a test scene offers for trying things out by hand, without the rest of the game.

/// Moves a body with physics by keys and axes, for trying out a test scene without a fighter.
class Player_test : public Component {
public:
    static void Describe(Type<Player_test>& type);

    /// The step along x and z that this frame's keys and axes ask for.
    static Vec3 Step();

private:
    void Awake() override;
    void Update() override;

    Ref<RigidBody> m_body;
};

/// Plays an effect on its own object, for looking at it in a test scene.
class TestVfx : public Component {
public:
    static void Describe(Type<TestVfx>& type);

    void Play();
    void Stop();
    void RemoveAndPlayAgain();
    const VfxObject& Playing() const { return _vfxObject; }

private:
    Ref<Template> _effect;
    VfxObject _vfxObject;
};

/// Asks every so many seconds of game time for a full clean-up of freed memory, to show what it costs.
class DEBUG_ForceGarbageCollection : public Component {
public:
    static void Describe(Type<DEBUG_ForceGarbageCollection>& type);

    int Collections() const { return _collections; }

private:
    void Update() override;

    float _gcTime = 5;
    float _gcTimer = 0;
    int _collections = 0;
};

} // namespace TVX
