/*
 * Holds the helpers around the boss: schoolgirls sent in on a count of calls, the hurt box that
 * passes blows to her, and the striking box and body of her thrown needle. The boxes look up their
 * partners among their parents in Awake and keep the references. A blow runs from OnTriggerEnter
 * through Attemp_Hit to the owner's ValidateHit. The needle works the other way round:
 * GetDamageInfo supplies the damage, and the callbacks for a hit, a kill or a block all end in
 * SendHome. A missing partner mostly makes a call do nothing, so Check reports the parts that must
 * be there.
 */
#include "game/bosses/seamstress/SeamstressProps.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/bosses/seamstress/SeamstressEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/Team.h"
#include "game/combat/hits/IDamageable.h"
#include "game/combat/projectiles/BulletReflectiveController.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/CollisionShape.h"

namespace TVX {
namespace {

// Matched as a case-sensitive part of ClassName. Check and SpawnSchoolGirl share it, so a template
// that passes the one is recognised by the other.
constexpr std::string_view kSchoolGirl = "SchoolGirl";
constexpr std::string_view kPassiveIdle = "SchoolGirlPassiveIdle_Loop1";

} // namespace

REGISTER_TYPE(Seamstress_SchoolgirlSpawning);
REGISTER_TYPE(DefenseColliderSeamstressFlying);
REGISTER_TYPE(NeedleHunterCollisionController);
REGISTER_TYPE(NeedleHunterBodyVFX);
REGISTER_TYPE(Seamstress_AIPattern);

// Schoolgirls

void Seamstress_SchoolgirlSpawning::Describe(Type<Seamstress_SchoolgirlSpawning>& type) {
    type.Field("_Template_SchoolGirl", &Seamstress_SchoolgirlSpawning::_Template_SchoolGirl)
        .Field("_SpawnLocationLeft", &Seamstress_SchoolgirlSpawning::_SpawnLocationLeft)
        .Field("_SpawnLocationRight", &Seamstress_SchoolgirlSpawning::_SpawnLocationRight)
        .Field("_VFX_SpotLight", &Seamstress_SchoolgirlSpawning::_VFX_SpotLight)
        .Field("_HowManyToCallBeforeSpawning", &Seamstress_SchoolgirlSpawning::_HowManyToCallBeforeSpawning)
        .Method("SpawnSchoolGirl", &Seamstress_SchoolgirlSpawning::SpawnSchoolGirl);
}

void Seamstress_SchoolgirlSpawning::Check() {
    const Node& source = GetObject().Source();
    if (!_Template_SchoolGirl) source.Fail("the schoolgirl spawner needs its _Template_SchoolGirl");
    if (!_SpawnLocationLeft || !_SpawnLocationRight) source.Fail("the schoolgirl spawner needs both spawn points");
    // Only a class name with "SchoolGirl" in it holds back the next pair while one is left.
    const Ref<EnemyEnitity> girl =
        _Template_SchoolGirl ? _Template_SchoolGirl->Root().GetComponent<EnemyEnitity>() : nullptr;
    // A missing template has been reported above, so this test skips it and speaks only of a wrong
    // one.
    if (_Template_SchoolGirl && (!girl || girl->ClassName.find(kSchoolGirl) == std::string::npos))
        source.Fail("the schoolgirl spawner's template must be an enemy whose ClassName contains \"SchoolGirl\"");
}

void Seamstress_SchoolgirlSpawning::SpawnSchoolGirl_FromSeamstress() {
    // With the default of 3, the first two calls only count and the third tries to spawn. A
    // setting of 1 or less tries on every call.
    if (++_currentSpawnCount < _HowManyToCallBeforeSpawning) return;
    SpawnSchoolGirl();
    // The count restarts even if SpawnSchoolGirl found a girl left and sent nobody, so the next
    // try comes a full round later.
    _currentSpawnCount = 0;
}

void Seamstress_SchoolgirlSpawning::SpawnSchoolGirl() {
    // Calling this directly skips the count but not the search for girls already there. Without a
    // registry there is nothing to search, and the pair is sent in regardless.
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        for (const Ref<CombatEntity>& fighter : registry->GetListOfCombatEntity(TeamType::Enemy)) {
            // A single girl left holds back both new ones.
            if (fighter && fighter->ClassName.find(kSchoolGirl) != std::string::npos) {
                Log::Info("Schoolgirl found. will not spawn");
                return;
            }
        }
    }
    // Each point is tested by itself, so one can work without the other. The signs make the two
    // girls face opposite ways.
    if (_SpawnLocationLeft) SpawnSchoolgirl(_SpawnLocationLeft->Position(), 1);
    if (_SpawnLocationRight) SpawnSchoolgirl(_SpawnLocationRight->Position(), -1);
}

void Seamstress_SchoolgirlSpawning::SpawnSchoolgirl(Vec3 pos, int facing) {
    if (!_Template_SchoolGirl) return;
    const Ref<SceneObject> made = Instantiate(_Template_SchoolGirl, pos);
    const Ref<EnemyEnitity> girl = made ? made->GetComponent<EnemyEnitity>() : nullptr;
    if (!girl) return Log::Error("the schoolgirl template makes no enemy");
    girl->_LastActCompleted = 0;
    // Any value from zero up becomes 1 and any below becomes -1, so the facing is never zero.
    girl->Facing.SetFacingFromSign(facing >= 0 ? 1 : -1);
    // Holds her in the same depth lane as the rest of the fight, at -4.2, whatever depth the spawn
    // point has.
    girl->ZNavLock.Enable(SeamstressController::kLaneDepth);
    girl->PlayAnimation(kPassiveIdle, 0);
    // The light is optional; by now the girl is already in place without it.
    if (!_VFX_SpotLight) return;
    if (const Ref<VfxManager> effects = VfxManager::Get()) {
        // The handle is not kept past this block, so nothing here can stop the light later.
        const VfxObject light = effects->PlayInWorld(_VFX_SpotLight, VfxManager::Flags::None, pos);
        VfxHelper::SetSortProxy(light);
    }
}

// The flying hurt box

void DefenseColliderSeamstressFlying::Describe(Type<DefenseColliderSeamstressFlying>& type) {
    type.Field("_whatToDoOnHit", &DefenseColliderSeamstressFlying::_whatToDoOnHit)
        .Field("_HitUntilNeedleHunterReactionMax", &DefenseColliderSeamstressFlying::_HitUntilNeedleHunterReactionMax)
        .Field("mTemplate_VFX_HitByPlayer_NoDamage",
               &DefenseColliderSeamstressFlying::mTemplate_VFX_HitByPlayer_NoDamage)
        .Field("mSFX_HitByPlayer_NoDamage", &DefenseColliderSeamstressFlying::mSFX_HitByPlayer_NoDamage);
}

void DefenseColliderSeamstressFlying::Awake() {
    // Inactive parents are included so that the lookups also succeed while part of her hierarchy
    // is switched off.
    _SeamstressController = GetComponentInParent<SeamstressController>(Inactive::Include);
    _HitUntilNeedleHunterReaction = _HitUntilNeedleHunterReactionMax;
    mCollisionShape = GetComponentInParent<CollisionShape>(Inactive::Include);
    mSeamstressEntity = GetComponentInParent<SeamstressEnitity>(Inactive::Include);
    mCombatEntity = GetComponentInParent<CombatEntity>(Inactive::Include);
    _myDamagable = GetComponentInParent<IDamageable>(Inactive::Include);
    _myCollider = GetComponent<Collider>();
}

void DefenseColliderSeamstressFlying::Check() {
    if (!GetComponent<Collider>()) GetObject().Source().Fail("a hurt box needs a collider");
}

void DefenseColliderSeamstressFlying::OnTriggerEnter(Collider& other) {
    // Colliders that belong to no attacker are ignored.
    const Ref<IAttacking> attacker = other.GetComponentInParent<IAttacking>();
    if (!attacker) return;
    const std::string_view tag = other.GetObject().Tag();
    // Blows with these tags are dropped before ValidateHit, so through this box they cause neither
    // damage nor a reaction.
    if (tag == "Throw" || tag == "KnockDown") return;
    Attemp_Hit(other, *attacker);
}

bool DefenseColliderSeamstressFlying::Attemp_Hit(Collider& other, IAttacking& inOtherIAttacker) {
    // False can mean a missing partner as well as a blow that ValidateHit turned down.
    if (!_myDamagable || !_myCollider) return false;
    return _myDamagable->ValidateHit(other, *_myCollider, inOtherIAttacker);
}

// The needle's striking box

void NeedleHunterCollisionController::Awake() {
    mBulletReflectController = GetComponentInParent<BulletReflectiveController>(Inactive::Include);
    myRidgidBody = GetComponent<RigidBody>();
}

void NeedleHunterCollisionController::Check() {
    // The same lookup as in Awake, so a box that passes here also finds its needle there.
    if (!GetComponentInParent<BulletReflectiveController>(Inactive::Include))
        GetObject().Source().Fail("the needle's striking box belongs under the needle");
}

void NeedleHunterCollisionController::FixedUpdate() {
    // The target is the body's own position, so this call does not shift the box by itself.
    if (myRidgidBody) myRidgidBody->MoveTo(myRidgidBody->Position());
}

SharedDamageInfo NeedleHunterCollisionController::GetDamageInfo(SceneObject& /*victim*/) {
    // Every request takes a new hit id, even one that then returns no damage.
    HitId = UniqueHitId::GetId();
    if (!mBulletReflectController || !mBulletReflectController->GetProjectileSetting()) return nullptr;
    // The damage names this box as the attacker, not the needle's controller.
    return mBulletReflectController->GetProjectileSetting()->mDamageInfo->Get(Ref<IAttacking>(this));
}

void NeedleHunterCollisionController::SendHome() const {
    // The needle turns back in the same way whether its victim was hurt, killed or blocking.
    if (mBulletReflectController) mBulletReflectController->PlayHitPlayerSFXAndVFX(true);
}

void NeedleHunterCollisionController::HitSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    SendHome();
}

void NeedleHunterCollisionController::KilledSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    SendHome();
}

void NeedleHunterCollisionController::HitBlockingVictim(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) {
    SendHome();
}

Ref<Template> NeedleHunterCollisionController::HitVfx() const {
    return mBulletReflectController ? mBulletReflectController->GetVFXHitPlayer() : nullptr;
}

// The needle's body

void NeedleHunterBodyVFX::Describe(Type<NeedleHunterBodyVFX>& type) {
    type.Field("mSceneObject_Body", &NeedleHunterBodyVFX::mSceneObject_Body);
}

void NeedleHunterBodyVFX::SetBodyActive(bool bEnable) const {
    // SetActive is called only on a real change, so asking again for the current state has no
    // effect.
    if (mSceneObject_Body && mSceneObject_Body->ActiveSelf() != bEnable) mSceneObject_Body->SetActive(bEnable);
}

void Seamstress_AIPattern::Describe(Type<Seamstress_AIPattern>& type) {
    type.Field("m_All_AIAction", &Seamstress_AIPattern::m_All_AIAction);
}

} // namespace TVX
