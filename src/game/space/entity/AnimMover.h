#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Marks the child of a fighter whose animated motion carries the fighter along.
class AnimMoverTag : public Component {
public:
    static void Describe(Type<AnimMoverTag>& type);

    bool IncludeX = true;
    bool IncludeY = false;
};

/// Measures root motion: how far a fighter's marker has moved since the last physics step.
class AnimMover {
public:
    AnimMover() = default;
    explicit AnimMover(Ref<AnimMoverTag> moverTag) : _moverTag(moverTag) {}

    bool IsActiveX() const { return IsMarkerActive() && _moverTag->IncludeX; }
    bool IsActiveY() const { return IsMarkerActive() && _moverTag->IncludeY; }
    bool IsActive() const { return IsActiveX() || IsActiveY(); }

    /// In the fighter's own space, so not yet mirrored by its facing.
    Vec2 GetOffset() const { return Vec2(_moverTag->GetObject().LocalPosition()) - _oldLocalPosition; }
    void UpdateOldPosition();
    void StartAnimation() { _oldLocalPosition = {}; }
    /// The marker's place in the world.
    Vec3 TagPostion() const { return _moverTag->Position(); }

private:
    bool IsMarkerActive() const { return _moverTag && _moverTag->GetObject().ActiveInHierarchy(); }

    Ref<AnimMoverTag> _moverTag;
    Vec2 _oldLocalPosition;
};

} // namespace TVX
