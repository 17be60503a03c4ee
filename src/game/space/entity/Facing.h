#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Whether an actor looks left or right, kept as its object's yaw: 0 is right and 180 is left.
class Facing {
public:
    explicit Facing(const Component& owner) : _owner(owner) {}

    /// +1 when `x1` is at or to the right of `x2`, otherwise -1.
    static int GetFacingSign(float x1, float x2) { return x1 - x2 >= 0 ? 1 : -1; }

    /// +1 for right, -1 for left.
    int FacingSign() const;
    /// Anything but 1 turns it left, 0 included.
    void SetFacingFromSign(int sign);
    void FaceRight() { SetFacingFromSign(1); }
    void FaceLeft() { SetFacingFromSign(-1); }
    void Flip() { SetFacingFromSign(-FacingSign()); }
    /// Turns it back the way that it was last told to face, if something else has turned it since.
    void CheckForSignCorrection();

private:
    const Component& _owner;
    int _lastSignChange = 1;
};

} // namespace TVX
