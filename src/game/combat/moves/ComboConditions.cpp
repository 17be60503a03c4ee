/*
 * Answers the yes-or-no questions that guard a follow-up move: about the pad, the fighter's state,
 * the inventory or the special meter. Each condition is an asset registered under ComboCondition;
 * its settings, if it has any, are loaded as fields, and IsComplete gets the fighter and the combo
 * move under test. IsComplete is const and the conditions keep nothing between calls, so one asset
 * can serve many fighters. Asking is not always free of effects: DodgeCondition writes to the
 * fighter.
 */
#include "game/combat/moves/ComboConditions.h"

#include <algorithm>
#include <utility>

#include "engine/types/Type.h"
#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/combat/CombatEntity.h"
#include "game/core/input/PlayerInput.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/inventory/PlayerUseableEffectManager.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"

namespace TVX {
namespace {

bool IsPressed(const CombatInput& pad, ComboInputs button) {
    switch (button) {
        case ComboInputs::Quick: return pad.Quick;
        case ComboInputs::Heavy: return pad.Heavy;
        case ComboInputs::Special: return pad.Special;
        case ComboInputs::BackAttack: return pad.BackAttack;
        default: return false;
    }
}

// Forward and back depend on the facing: a HorizontalDir of -1 with facing sign -1 gives 1, which
// is forward. A centred stick is neither, and a modifier without a case accepts any direction.
bool IsHeld(const CombatInput& pad, InputDirectionModifier direction, int facing) {
    switch (direction) {
        case InputDirectionModifier::Forward: return pad.HorizontalDir * facing > 0;
        case InputDirectionModifier::Back: return pad.HorizontalDir * facing < 0;
        case InputDirectionModifier::Up: return pad.VerticalDir > 0;
        case InputDirectionModifier::Down: return pad.VerticalDir < 0;
        default: return true;
    }
}

} // namespace

REGISTER_TYPE(ComboCondition);

REGISTER_TYPE(InputCondition, ComboCondition);

void InputCondition::Describe(Type<InputCondition>& type) {
    type.Field("ComboInputs", &InputCondition::ComboInputs)
        .Field("DirectionModifier", &InputCondition::DirectionModifier);
}

// Button and direction must both hold in the same call, and the fighter must have a CombatInput.
bool InputCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    const CombatInput& pad = *fighter.CombatInput;
    return IsPressed(pad, ComboInputs) && IsHeld(pad, DirectionModifier, fighter.Facing.FacingSign());
}

REGISTER_TYPE(MoveUnlockedCondition, ComboCondition);

void MoveUnlockedCondition::Describe(Type<MoveUnlockedCondition>& type) {
    type.Field("_moveName", &MoveUnlockedCondition::_moveName);
}

bool MoveUnlockedCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    if (!Ref(&fighter).As<Player>()) return false;
    // The tweak opens every move to a player without a look at the inventory.
    if (GameplayTweaks::instance()->UnlockAllMoves) return true;
    const auto& moves =
        PlayerGlobalInventory::instance()->Of(fighter.ClassNameToPlayerCharacter()).MoveInventory->Items();
    // Having the item is not enough: it must be a move item of that name and marked as acquired.
    return std::ranges::any_of(moves, [&](Ref<Data_Item> item) {
        const auto move = item.As<Data_MovesItem>();
        return move && move->Name() == _moveName && move->Acquired();
    });
}

REGISTER_TYPE(OnGroundCondition, ComboCondition);

void OnGroundCondition::Describe(Type<OnGroundCondition>& type) {
    type.Field("_onGround", &OnGroundCondition::_onGround);
}

bool OnGroundCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    return fighter.IsGrounded == _onGround;
}

REGISTER_TYPE(PhaseChangeCondition, ComboCondition);

void PhaseChangeCondition::Describe(Type<PhaseChangeCondition>& type) {
    type.Field("isPhaseChanging", &PhaseChangeCondition::isPhaseChanging);
}

bool PhaseChangeCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    const auto veduzo = Ref(&fighter).As<VeduzoEntity>();
    // On any other fighter the condition fails, whichever value isPhaseChanging has.
    if (!veduzo) Log::Info("This is for Veduzo Only");
    return veduzo && veduzo->IsPhaseChanging() == isPhaseChanging;
}

REGISTER_TYPE(AnimFinishedCondition, ComboCondition);

bool AnimFinishedCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    // The name is checked too, so that the end of some other animation does not count.
    return fighter.DoesAnimNameMatchAnimatorStateInfo() && fighter.IsAnimFinished();
}

REGISTER_TYPE(ContinueIfHitCondition, ComboCondition);

bool ContinueIfHitCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    return fighter.HasHitDuringCurrentMove();
}

REGISTER_TYPE(ContinueIfNearOtherTeam, ComboCondition);

bool ContinueIfNearOtherTeam::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    return fighter.IsNearOtherTeam();
}

REGISTER_TYPE(ContinueIfCheckForNearbyOtherTeamsIsOn, ComboCondition);

bool ContinueIfCheckForNearbyOtherTeamsIsOn::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    // Reads just the flag; whether anyone is in fact near is left to ContinueIfNearOtherTeam.
    return fighter.CheckForNearbyOtherTeams;
}

REGISTER_TYPE(ContinueIfCheckForNearbyOtherTeamsIsOn_GetUpAttack, ComboCondition);

bool ContinueIfCheckForNearbyOtherTeamsIsOn_GetUpAttack::IsComplete(CombatEntity& fighter,
                                                                    const ComboMove& /*comboMove*/) const {
    const auto enemy = Ref(&fighter).As<EnemyEnitity>();
    // Enemies only, so a player fails at once. The flag and the nearness that the two conditions
    // above test apart are both required here, along with no pending or forced stun.
    if (!enemy || !enemy->CheckForNearbyOtherTeams || !enemy->_CanDoGetupAttack) return false;
    return !enemy->Stun.StunPending() && !enemy->Stun.IsForced() && enemy->IsNearOtherTeam() &&
           !enemy->IsRecruitAssist();
}

REGISTER_TYPE(DodgeCondition, ComboCondition);

bool DodgeCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    // Uses the dodge up: the first call after IsDodging is set returns true and clears it, and the
    // next returns false. VictimReaction::WhiffCheck reads the same flag, so from then on it no
    // longer lets hits pass for that dodge.
    return std::exchange(fighter.IsDodging, false);
}

REGISTER_TYPE(FailCondition, ComboCondition);

bool FailCondition::IsComplete(CombatEntity& /*fighter*/, const ComboMove& /*comboMove*/) const {
    // Never holds, whatever the fighter's state.
    return false;
}

REGISTER_TYPE(ForcePlayEndingAnimationSetCondition, ComboCondition);

bool ForcePlayEndingAnimationSetCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    return fighter.ForcePlayEndAnimation;
}

REGISTER_TYPE(HasSpecialMeter, ComboCondition);

bool HasSpecialMeter::IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const {
    const auto player = Ref(&fighter).As<Player>();
    if (!player) return false;
    if (player->DebugIgnoreSpecialValue) return true;

    const PlayerCharacters character = player->ClassNameToPlayerCharacter();
    const bool isInfinite =
        PlayerEquipEffectManager::Instance()->IsInEffect(character, EquipEffect::InfiniteSP) ||
        PlayerUseableEffectManager::Instance()->IsInEffectSpecial(character, UseableSpecialEffect::InfiniteSP20Seconds);
    Log::Info("infiniteSP {}", isInfinite);
    // The meter must exceed the cost: a cost of 20 fails at 20 and passes at 21. ToMove has to be
    // set unless the special is infinite.
    return isInfinite || comboMove.ToMove->SpecialCost < static_cast<float>(player->Special());
}

REGISTER_TYPE(JumpToWallPercentFinishCondition, ComboCondition);

bool JumpToWallPercentFinishCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    // Holds from a full 1 upward, so 0.99 is not enough.
    return fighter._WallJumpPercent >= 1;
}

REGISTER_TYPE(PuppetMasterCondition, ComboCondition);

bool PuppetMasterCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    return fighter.Puppet.IsMaster;
}

REGISTER_TYPE(SpecialButtonReleaseCondition, ComboCondition);

bool SpecialButtonReleaseCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    const auto pad = fighter.CombatInput.As<PlayerInput>();
    // Looks at the button as it is now rather than for a release, so it also holds when the button
    // was not pressed before. Input other than a PlayerInput fails.
    return pad && !pad->SpecialHold;
}

} // namespace TVX
