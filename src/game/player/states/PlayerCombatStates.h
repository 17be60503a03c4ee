#pragma once

#include "game/combat/hits/DamageInfo.h"
#include "game/player/states/PlayerStates.h"

namespace TVX {

class JumpMoveDescription;
class ReactionDescription;

// Attacks, and the reactions to being hit.

/// Plays the move that the combo system chose.
class PlayerAttack : public PlayerStates {
protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    /// The first finished report may still be the old animation's.
    bool _delayAnimFinished = true;
};

/// An attack in the air or from a climb.
class PlayerJumpAttack : public PlayerAttack {
protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Ref<JumpMoveDescription> _jumpMoveDescription;
};

/// A standing hit, and the base of the other reactions.
class PlayerGetHit : public PlayerStates {
protected:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

    ReactionType _reactionType = ReactionType::Normal;
    Ref<ReactionDescription> _reactionDescription;
    float _oldHorizontalDrag = 0;
};

class PlayerKnockdown : public PlayerGetHit {
protected:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    float _oldGravityScale = 1;
};

class PlayerKnockdownBounce : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("BlownbackBounce"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
};

class PlayerBlownback : public PlayerGetHit {
protected:
    void OnEnter() override;
    void OnFixedUpdate() override;
};

/// Hit while lying; the third such hit lets the player up.
class PlayerGroundhit : public PlayerGetHit {
protected:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

class PlayerLie : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("LieGround"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    float _lieTimer = 0;
};

class PlayerGetup : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Getup"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// Stunned: it can be grabbed until it comes round.
class PlayerGroggy : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Groggy"); }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Hit while held by a grabber.
class PlayerHeldhit : public PlayerGetHit {
protected:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// Slammed against a wall in flight, before dropping off it.
class PlayerWallHitIntro : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("WallHit"); }
    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    bool bDone = false;
};

/// The pose at the start of a boss battle, which the battle's intro ends.
class PlayerBattleStart : public PlayerStates {
protected:
    void OnEnter() override;
};

} // namespace TVX
