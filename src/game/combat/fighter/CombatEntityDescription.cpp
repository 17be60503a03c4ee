/*
 * Registers CombatEntity's members under string names, through which values can be read and
 * written and methods called. Describe splits the work into tuning, looks, animation events and
 * debugging, then adds the properties whose access needs code of its own. The strings are what
 * other data refers to, so renaming a member is harmless while changing its string cuts off
 * whatever uses the old one.
 */
#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/combat/weapons/SpriteFlashOnWeaponOnLastHit.h"
#include "game/core/input/Rumble.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/InteractableEntityCollider.h"

namespace TVX {
namespace {

// The lane tolerance is shown in whole hundredths: 0.25 reads as 25, and writing 30 sets 0.3.
// Anything finer than a hundredth is rounded away on reading. The tolerance belongs to the class,
// so setting it through one fighter changes it for all.
constexpr float kHundredths = 100;

} // namespace

REGISTER_TYPE(CombatEntity, Entity);

void CombatEntity::Describe(Type<CombatEntity>& type) {
    DescribeTuning(type);
    DescribeLooks(type);
    DescribeAnimationEvents(type);
    // These are properties, not fields, because access does more than copy a value: stamina goes
    // through SetStamina, so that its effects follow, and the lane tolerance is converted. The
    // registered name need not be the member's: _CanNotGetHit stands for mCannotGetHit, the same
    // flag that StartInvincible sets and Blink clears, so a blink that ends also ends a value set
    // by hand.
    DescribeDebugging(type)
        .Property("Stamina", &CombatEntity::Stamina,
                  [](CombatEntity& self, int stamina) {
                      // A template's copy is written before it wakes, when a subclass cannot yet act on the change.
                      if (self.bAwake) self.SetStamina(stamina);
                  })
        .Property(
            "ZDiffHitTol", [](CombatEntity&) { return RoundToInt(ZDiffHitTolerance * kHundredths); },
            [](CombatEntity&, int hundredths) { ZDiffHitTolerance = static_cast<float>(hundredths) / kHundredths; })
        .Property(
            "DEBUG_ForceStun", [](CombatEntity&) { return false; },
            [](CombatEntity& self, bool force) {
                // Works as a button: it reads as false at all times, writing true forces the stun,
                // and writing false does nothing.
                if (force) self.Stun.ForceStun(true);
            })
        .Field("_CanNotGetHit", &CombatEntity::mCannotGetHit);
    type.Field("DebugIgnoreSpecialValue", &CombatEntity::DebugIgnoreSpecialValue)
        .Field("mDebug_TurnOnText", &CombatEntity::mDebug_TurnOnText)
        .Field("mDebug_TransformSprite", &CombatEntity::mDebug_TransformSprite)
        .Field("mDebug_TemplateRichText", &CombatEntity::mDebug_TemplateRichText);
}

// Plain fields, so writing one runs no other code. Setting ArmorPoint_Max here, for example,
// neither fills the armour nor restarts its countdown, as SetArmorHitPoint_Max can, and writing
// _PickupObject_Hidden skips what SetPickupObject does for the weapon flash and animator layer.
void CombatEntity::DescribeTuning(Type<CombatEntity>& type) {
    // ClassName does more than label the fighter: weapon animations and the checks in MoveSetCheck
    // build state names from it, so it must match the prefix used in the animator controllers.
    type.Field("ClassName", &CombatEntity::ClassName)
        .Field("CharacterDescription", &CombatEntity::CharacterDescription)
        .Field("StartingStamina", &CombatEntity::StartingStamina)
        .Field("DamageMultiplier", &CombatEntity::DamageMultiplier)
        .Field("WeaponDamageMultiplier", &CombatEntity::WeaponDamageMultiplier)
        .Field("StatSpeedMultiplier", &CombatEntity::StatSpeedMultiplier)
        .Field("_AttackDamageOverride", &CombatEntity::_AttackDamageOverride)
        .Field("EXPToGive", &CombatEntity::EXPToGive)
        .Field("GiveEXPToAllPlayers", &CombatEntity::GiveEXPToAllPlayers)
        .Field("EntityPhysics", &CombatEntity::EntityPhysics)
        .Field("Climb", &CombatEntity::Climb)
        .Field("ZAttackTrack", &CombatEntity::ZAttackTrack)
        .Field("Stun", &CombatEntity::Stun)
        .Field("AnimBreakoutEnabled", &CombatEntity::AnimBreakoutEnabled)
        .Field("CheckForNearbyOtherTeams", &CombatEntity::CheckForNearbyOtherTeams)
        .Field("CanPauseOnHit", &CombatEntity::CanPauseOnHit)
        .Field("CanBeGroundhit", &CombatEntity::CanBeGroundhit)
        .Field("CanBeMoveToTargetDistanceX", &CombatEntity::CanBeMoveToTargetDistanceX)
        .Field("DoNotReactToZeroDamage", &CombatEntity::DoNotReactToZeroDamage)
        .Field("_doCounterWallSlide", &CombatEntity::_doCounterWallSlide)
        .Field("ArmorPoint_Max", &CombatEntity::ArmorPoint_Max)
        .Field("AddOneArmorPointAtInterval", &CombatEntity::AddOneArmorPointAtInterval)
        .Field("Invincible_Duration", &CombatEntity::Invincible_Duration)
        .Field("Invincible_FlashDuration", &CombatEntity::Invincible_FlashDuration)
        .Field("_CanWallBounce", &CombatEntity::_CanWallBounce)
        .Field("WallKnockdown", &CombatEntity::WallKnockdown)
        .Field("WallKnockdown_High", &CombatEntity::WallKnockdown_High)
        .Field("AnimMoverTag", &CombatEntity::AnimMoverTag)
        .Field("PickupAttach", &CombatEntity::PickupAttach)
        .Field("_PickupObject_Hidden", &CombatEntity::_PickupObject_Hidden)
        .Field("_InteractableEntityCollider", &CombatEntity::_InteractableEntityCollider)
        .Field("OnDeathSceneEvent", &CombatEntity::OnDeathSceneEvent);
}

// Pictures, effects and sounds. Some may be left empty: without _SpriteWeapon no weapon animation
// is played, and without VfxBlockTemplate a block shows no effect. CharacterSprite is needed by
// any fighter that blinks, as Blink takes its normal colour from it.
void CombatEntity::DescribeLooks(Type<CombatEntity>& type) {
    type.Field("CharacterSprite", &CombatEntity::CharacterSprite)
        .Field("_SpriteWeapon", &CombatEntity::_SpriteWeapon)
        .Field("_SpriteHand", &CombatEntity::_SpriteHand)
        .Field("_SpriteFlashOnWeaponOnLastHit", &CombatEntity::_SpriteFlashOnWeaponOnLastHit)
        .Field("Variations", &CombatEntity::Variations)
        .Field("ShadowObject", &CombatEntity::ShadowObject)
        .Field("PermanentShadow", &CombatEntity::PermanentShadow)
        .Field("_SetShadows", &CombatEntity::_SetShadows)
        .Field("_HaltUpdateShadow", &CombatEntity::_HaltUpdateShadow)
        .Field("LandVfx", &CombatEntity::LandVfx)
        .Field("JumpVfx", &CombatEntity::JumpVfx)
        .Field("DashVfx", &CombatEntity::DashVfx)
        .Field("DeathVfx", &CombatEntity::DeathVfx)
        .Field("VfxBlockTemplate", &CombatEntity::VfxBlockTemplate)
        .Field("GetHit_Armor", &CombatEntity::GetHit_Armor)
        .Field("GetHitSmallSfx", &CombatEntity::GetHitSmallSfx)
        .Field("GetHitMedSfx", &CombatEntity::GetHitMedSfx)
        .Field("GetHitLargeSfx", &CombatEntity::GetHitLargeSfx)
        .Field("GetHitKnockdownSfx", &CombatEntity::GetHitKnockdownSfx)
        .Field("GetHitBlownbackSfx", &CombatEntity::GetHitBlownbackSfx)
        .Field("GetHitOnDeath", &CombatEntity::GetHitOnDeath)
        .Field("CatchObjectSfx", &CombatEntity::CatchObjectSfx)
        .Field("VOSfx_BlownBack", &CombatEntity::VOSfx_BlownBack)
        .Field("VOSfx_Death", &CombatEntity::VOSfx_Death)
        .Field("VOSfx_GetHit", &CombatEntity::VOSfx_GetHit)
        .Field("VOSfx_GroundHit", &CombatEntity::VOSfx_GroundHit)
        .Field("VOSfx_KnockdownStart", &CombatEntity::VOSfx_KnockdownStart)
        .Field("VOSfx_Taunt_AkaAfterAttack", &CombatEntity::VOSfx_Taunt_AkaAfterAttack)
        .Field("VOSfx_Recruit", &CombatEntity::VOSfx_Recruit);
}

// Clips call these methods by the registered string. ThrowBreak, ThrowLaunch, AttachPickup and
// ThrowPickup are also named in the table of needed events that MoveSetCheck goes through, so a
// new name here has to be changed there and in the clips as well.
void CombatEntity::DescribeAnimationEvents(Type<CombatEntity>& type) {
    // ThrowPickup is wrapped because the event supplies no argument: a throw started by a clip
    // passes false, meaning that it does not come from a block pushed by a player.
    // RumbleAttachment is registered directly and takes its preset from the event. An event
    // without one ends in an error in the log and no rumble.
    type.Method("AnimEvent_NewHitID", &CombatEntity::AnimEvent_NewHitID)
        .Method("AnimationEventSetLying", &CombatEntity::AnimationEventSetLying)
        .Method("SetNavigationBreakout", &CombatEntity::SetNavigationBreakout)
        .Method("SetToAnimArmorHitPoint", &CombatEntity::SetToAnimArmorHitPoint)
        .Method("SetArmorHitPointOverall", &CombatEntity::SetArmorHitPointOverall)
        .Method("RumbleAttachment", &CombatEntity::RumbleAttachment)
        .Method("_ANIMATION_Screenshake_Small", &CombatEntity::_ANIMATION_Screenshake_Small)
        .Method("_ANIMATION_Screenshake_Default", &CombatEntity::_ANIMATION_Screenshake_Default)
        .Method("_ANIMATION_Weapon_EnemyBody_Damage", &CombatEntity::_ANIMATION_Weapon_EnemyBody_Damage)
        .Method("ThrowBreak", &CombatEntity::ThrowBreak)
        .Method("ThrowLaunch", &CombatEntity::ThrowLaunch)
        .Method("AttachPickup", &CombatEntity::AttachPickup)
        .Method("RemovePickup", &CombatEntity::RemovePickup)
        .Method("ThrowPickup", [](CombatEntity& self) { self.ThrowPickup(false); });
}

// Described as a type of its own, so these names belong to Dust and cannot clash with the
// fighter's.
void CombatEntity::Dust::Describe(Type<Dust>& type) {
    type.Field("onGround", &Dust::onGround).Field("onWater", &Dust::onWater).Field("cooldown", &Dust::cooldown);
}

} // namespace TVX
