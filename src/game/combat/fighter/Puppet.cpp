#include "game/combat/fighter/Puppet.h"

#include "engine/animation/Animator.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/BodyStates.h"

namespace TVX {
namespace {

/// Stopped by walls as a fighter's body is, so that a hold against a wall pushes the holder back.
const Layer kHeldLayer("Held");
const Layer kFreeLayer("EntityCollision");
/// The slave is drawn just behind its master.
constexpr float kSlaveOffsetZ = 0.01f;
constexpr float kFullLayerWeight = 0.9f;

bool IsHoldingIdly(const CombatEntity& master) {
    const Animator& animator = *master.GetAnimator();
    const std::string_view state = animator.StateName();
    return animator.LayerWeight(0) >= kFullLayerWeight && state.starts_with(master.ClassName) &&
           state.substr(master.ClassName.size()) == "MasterIdle";
}

} // namespace

void PuppetHeldRelease::Update(const Puppet& puppet) {
    if (!puppet.IsMaster || !IsHoldingIdly(*puppet.Master)) return;
    _releaseTimer = puppet.ShouldGrabHitRelease() ? 0 : _releaseTimer - Time::FixedDeltaTime();
    if (_releaseTimer > 0) return;

    CombatEntity& master = *puppet.Master;
    const ComboMove letGo{.ToMove = master.GetMoveDescription(master.ClassName + "MasterBreak")};
    master.DoAttack(&letGo);
}

void Puppet::SuccessfulGrab(CombatEntity& master, CombatEntity& slave, bool bGrabBehind) {
    for (Puppet* link : {&master.Puppet, &slave.Puppet}) {
        link->Master = master;
        link->Slave = slave;
        link->IsMaster = link == &master.Puppet;
        link->IsSlave = !link->IsMaster;
        link->GrabBehind = bGrabBehind;
    }
    master.Puppet._puppetHeldRelease.SuccessfulGrab();
    master.Puppet._grabHitCount = 0;

    slave.Puppet.SlaveOffsetX = master.Puppet.MasterOffsetX;
    slave.EntityPhysics.ApplyGravity = false;
    slave.EntityPhysics.Velocity = {};
    slave.Puppet.LockToOffset();
    slave.GetObject().SetLayer(kHeldLayer);
}

void Puppet::Update() {
    LockToOffset();
    _puppetHeldRelease.Update(*this);
}

void Puppet::LockToOffset() const {
    if (!IsSlave) return;
    const int facing = Master->Facing.FacingSign();
    const Vec3 place = Master->Position() + Vec3(SlaveOffsetX * static_cast<float>(facing), 0, kSlaveOffsetZ);
    Slave->Sweep(place - Slave->Position());
    Slave->Facing.SetFacingFromSign(GrabBehind ? facing : -facing);
}

void Puppet::Break(bool bSlavePlayBreak) {
    if (!InPuppet()) return;
    IsMaster = IsSlave = false;
    if (Master) Master->Puppet.IsMaster = false;
    if (Slave) {
        Slave->Puppet.IsSlave = false;
        Slave->EntityPhysics.ApplyGravity = true;
        Slave->GetObject().SetLayer(kFreeLayer);
        if (bSlavePlayBreak) BodyStates::ReleaseToIdle(*Slave);
    }
    Master = Slave = nullptr;
}

void Puppet::Abandon() {
    if (IsSlave && Master) BodyStates::ReleaseToIdle(*Master);
    Break(true);
}

void Puppet::Master_MoveAwayFromWall(float nOffsetX, float fNormalX) const {
    if (!Master) return;
    const bool slaveFacesWall = fNormalX * static_cast<float>(Slave->Facing.FacingSign()) < 0;
    if (GrabBehind && !slaveFacesWall) return;
    const float back = (SlaveOffsetX + nOffsetX) * static_cast<float>(Master->Facing.FacingSign());
    Master->Sweep(Slave->Position() - kRight * back - Master->Position());
}

} // namespace TVX
