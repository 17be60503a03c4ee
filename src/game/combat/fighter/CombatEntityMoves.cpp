#include "engine/animation/Animator.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/fighter/AnimatorControllerSwap.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/core/util/AnimatorExtenstions.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {

void CombatEntity::PlayAnimation(std::string_view animName, float time) {
    if (mAnimatorSwap) mAnimatorSwap->SetAnimatorControllerBaseOnAnimationName(animName, ClassName);
    CurrentAnimName = animName;
    AnimMover.StartAnimation();
    // The armour that a clip gives itself lasts only as long as that clip.
    ArmorHitPoint_DuringAnimation = 0;

    // With no layer of its own, an unknown state is asked of layer 0, which reports it by name.
    _animator->SetLayerWeight(CurrentAnimLayer, 0);
    CurrentAnimLayer = _animator->HasState(CurrentAnimName) ? 0 : std::max(_animator->LayerIndex(ClassName), 0);
    _animator->SetLayerWeight(CurrentAnimLayer, 1);
    _animator->Play(CurrentAnimName, CurrentAnimLayer, time);

    AssignCurrentMoveToAnimation(CurrentAnimName);
    HitTrack.Clear();
    BufferedMove.ClearBufferedMove();
    HitId = UniqueHitId::GetId();
    NavigationBreakout.Reset();
}

void CombatEntity::AssignCurrentMoveToAnimation(std::string_view animName) {
    const Ref<MoveDescription> move = CharacterDescription ? CharacterDescription->FindMove(animName) : nullptr;
    if (move && (!_CurrentMove || _CurrentMove->MoveName() != animName)) SetCurrentMove(move);
}

void CombatEntity::RefreshAnimator() const {
    _animator->Refresh();
}

bool CombatEntity::DoesAnimNameMatchAnimatorStateInfo() const {
    return _animator && _animator->StateName(CurrentAnimLayer) == CurrentAnimName;
}

float CombatEntity::GetPercentIntoTheAnimation() const {
    return AnimatorExtenstions::CurrentNormalizeTime(_animator, CurrentAnimLayer);
}

float CombatEntity::GetAnimDuration() const {
    return AnimatorExtenstions::CurrentTime(_animator, CurrentAnimLayer);
}

Ref<MoveDescription> CombatEntity::GetMoveDescription(std::string_view name) const {
    const Ref<MoveDescription> move = CharacterDescription->FindMove(name);
    if (!move) Log::Error("{} has no move '{}'", Name(), name);
    return move;
}

Ref<ReactionDescription> CombatEntity::GetReactionDescription(ReactionType type) const {
    if (!CharacterDescription) {
        Log::Warning("Cannot Find Character description for {}", Name());
        return nullptr;
    }
    const auto& reactions = CharacterDescription->ReactionsList;
    if (reactions.empty()) {
        Log::Error("Cannot Find Character description.ReactionList for {}", Name());
        return nullptr;
    }
    if (HasIndex(reactions, static_cast<int>(type))) return reactions[static_cast<size_t>(type)];
    Log::Warning("Reaction type out of range.  Using one within range.");
    return reactions.back();
}

void CombatEntity::DoCombo() {
    const bool windowOpened = !std::exchange(_breakoutWasEnabled, AnimBreakoutEnabled) && AnimBreakoutEnabled;
    if (!AnimBreakoutEnabled || !CharacterDescription) return;
    const Ref<MoveDescription> playing = CharacterDescription->FindMove(CurrentAnimName);
    if (!playing) return;
    const ComboMove* candidate = playing->NextMove(*this);
    if (!candidate && !BufferedMove.HasBufferedMove()) return;

    // A clip that opens its window at contact keys the hit box on in the same animation step, and physics tries
    // that box only at the next one. Until then the follow-up waits as it would in the hit's freeze: a cancel now
    // would take away the strike before it could land.
    const bool strikeUntried = windowOpened && playing->DamageInfo && !HitTrack.HitThisMove();
    if (strikeUntried) {
        if (candidate && !BufferedMove.HasBufferedMove()) BufferedMove.SetBufferedMove(candidate->ToMove);
    } else if (!PauseOnHit.IsPaused()) {
        DoAttack(candidate);
    } else if (PauseOnHit.HasPausedForMinimumTime()) {
        DoAttack(candidate);
        PauseOnHit.UnPause();
    } else if (candidate && !BufferedMove.HasBufferedMove()) {
        BufferedMove.SetBufferedMove(candidate->ToMove);
    }
}

void CombatEntity::DoAttack(const ComboMove* comboMove) {
    SetCurrentMove(BufferedMove.HasBufferedMove() ? BufferedMove.GetBufferedMove() : comboMove->ToMove);
    if (const auto enemy = Ref(this).As<EnemyEnitity>(); enemy && _CurrentMove->FaceTarget)
        enemy->SetFacingFromTarget();
    BufferedMove.ClearBufferedMove();
    ChangeToAttackState();
}

} // namespace TVX
