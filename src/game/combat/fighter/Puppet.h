#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;
class Puppet;

/// Makes a master that only stands holding its victim let go after a while.
class PuppetHeldRelease {
public:
    void SuccessfulGrab() { _releaseTimer = _timeToRelease; }
    void Update(const Puppet& puppet);

private:
    static constexpr float _timeToRelease = 3;

    float _releaseTimer = 0;
};

/// One fighter's side of a grab, in which a master holds a slave in front of it.
class Puppet {
public:
    static constexpr int GrabHits = 5;

    static void SuccessfulGrab(CombatEntity& master, CombatEntity& slave, bool bGrabBehind);

    bool InPuppet() const { return IsMaster || IsSlave; }
    void Update();
    void LockToOffset() const;
    /// Ends the grab from either side; does nothing outside one.
    void Break(bool bSlavePlayBreak);
    /// For a fighter that leaves the scene: frees whoever is on the other side.
    void Abandon();
    void AddGrabHit() { ++_grabHitCount; }
    bool ShouldGrabHitRelease() const { return _grabHitCount >= GrabHits; }
    /// For a slave that touches a wall: backs its master off, and the next lock follows.
    void Master_MoveAwayFromWall(float nOffsetX, float fNormalX) const;

    bool IsMaster = false;
    bool IsSlave = false;
    bool GrabBehind = false;
    /// How far in front it holds a slave.
    float MasterOffsetX = 0.8f;
    float SlaveOffsetX = 0;
    /// Both are set on both sides. Only the side that breaks the grab forgets them.
    Ref<CombatEntity> Master;
    Ref<CombatEntity> Slave;

private:
    PuppetHeldRelease _puppetHeldRelease;
    int _grabHitCount = 0;
};

} // namespace TVX
