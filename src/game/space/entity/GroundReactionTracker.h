#pragma once

namespace TVX {

/// Counts the hits that a fighter takes while lying down, so that it cannot be kept there for ever.
class GroundReactionTracker {
public:
    void Hit() { --_hitsTillGetupCount; }
    void ResetCount() { _hitsTillGetupCount = HitsTillGetup; }
    bool IsReadyToGetup() const { return _hitsTillGetupCount <= 0; }

    int HitsTillGetup = 3;

private:
    int _hitsTillGetupCount = HitsTillGetup;
};

} // namespace TVX
