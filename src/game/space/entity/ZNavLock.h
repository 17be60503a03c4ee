#pragma once

namespace TVX {

class CombatEntity;

/// Pins a fighter to one depth lane.
class ZNavLock {
public:
    explicit ZNavLock(CombatEntity& owner) : _combatEntity(owner) {}

    /// Moves the fighter to that depth at once.
    void Enable(float zLock);
    void Disable();

    bool Enabled() const { return _enabled; }
    /// The depth last locked at.
    float ZLock() const { return _zLock; }

private:
    CombatEntity& _combatEntity;
    bool _enabled = false;
    float _zLock = 0;
};

} // namespace TVX
