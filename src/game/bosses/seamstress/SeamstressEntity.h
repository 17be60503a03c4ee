#pragma once

#include "game/bosses/BossBaseEntity.h"
#include "game/core/fsm/IState.h"
#include "game/space/effects/VfxObject.h"
#include "game/world/Door.h"

namespace TVX {

class SeamstressController;
class TVX_Event;

/// The Seamstress's body: a boss who flies her atelier on her own threads. Hits while she flies only make her reel
/// until she has lost enough in the air, or a needle she threw comes back into her; then she falls, lies stunned on
/// the floor for a while, spins her needles and flies back up. Her director moves her; her body only reacts.
class SeamstressEnitity : public BossBaseEntity {
public:
    static void Describe(Type<SeamstressEnitity>& type);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void Check() override;

    bool CanGetHit() override;
    void ChangeToAttackState() override;
    void ReactGetHit() override;
    void ReactKnockdown() override;
    void ReactBlownback() override;
    void ReactGroundhit() override;
    void ReactHeldhit() override;
    void DeathEvent(const SharedDamageInfo& info) override;
    Routine CoDeathBlow() override;
    void HealthBelowChange() override;
    bool CameraFollowsFromTheStart() const override { return false; }
    bool IsCurrentlyLieState() const override;

    /// Decides how a hit in the air is taken; false when she counts as grounded.
    bool DoReactionWhenShesInAir();
    /// Stops the pattern, the flight and the trail that a hit cuts short.
    void GetHitStart_Functions();
    void TurnOffHurtBox();
    void SetShadowTrail(bool bEnable, float fDirection);
    void FinishHitReaction();
    bool _LastHitwasStillInAir() const { return _lastHitWasStillInAir; }

    Ref<Collider> m_hurtBox;
    Ref<Collider> m_hurtBox_WhenUnattackable;
    Ref<Template> m_Template_VFX_Shadow_Trail;
    Ref<Template> m_Template_VFX_Shadow_Trail_FaceLeft;
    DoorData _doorData;
    Ref<SceneObject> _sceneObject;
    Ref<TVX_Event> mTVX_EventToCallWhenDead;
    bool _StartOfFight_CanNotBeHit = true;
    int _HP_LastFall = 999;
    int _HP_LeftUntilFall_Inital = 30;
    VfxObject mVFX_ShadowTrail;
    VfxObject mVFX_ShadowTrail_FaceLeft;
    Ref<SeamstressController> seamstressController;
    bool _ChangingPhase = false;

private:
    /// A blow's shared start, then her reaction in the air, or on the ground that state.
    template <class GroundState>
    void RouteHit(std::string_view log, bool logAlways);
    VfxObject StartTrail(Ref<Template> effect);

    bool _lastHitWasStillInAir = false;
};

/// The base of the Seamstress's own body states.
class SeamstressState : public IState {
public:
    /// The owner as the Seamstress, or none.
    Ref<SeamstressEnitity> SeamstressEnitity() const { return Owner().As<TVX::SeamstressEnitity>(); }

    virtual std::string EnterAnim() const { return {}; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnExit() override {}

    /// Dazed on the floor once she stands on it.
    void SetOnGroundNextState() const;
    template <class T>
    void ChangeState(int priority = TVX::Fsm::kOrdinaryPriority) const {
        Boss().Fsm->ChangeState<T>(priority);
    }

protected:
    TVX::SeamstressEnitity& Boss() const { return *SeamstressEnitity(); }
};

} // namespace TVX
