#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An on-screen button that holds one of player 0's actions. Disabled or hidden, it lets go and does not respond.
class TouchButton : public Component {
public:
    static void Describe(Type<TouchButton>& type);

    void OnDisable() override { Release(); }
    void Check() override;

    void Press();
    void Release();
    bool IsHeld() const { return _isHeld; }

private:
    std::string _action;
    bool _isHeld = false;
};

/// An on-screen stick that moves two of player 0's axes. Disabled or hidden, it springs back and does not respond.
class TouchStick : public Component {
public:
    static void Describe(Type<TouchStick>& type);

    void OnDisable() override { Release(); }
    void Check() override;

    /// `offset` is the finger's place from the stick's centre, in the units of `radius`.
    void Drag(Vec2 offset);
    void Release() { MoveTo({}); }

    /// With the stick's position, whose length is at most 1.
    Event<Vec2> OnPositionChanged;

private:
    void MoveTo(Vec2 position);

    std::string _horizontal;
    std::string _vertical;
    float _radius = 1;
    Vec2 _position;
};

} // namespace engine
