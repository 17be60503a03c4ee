#pragma once

#include "game/enemies/states/EnemyStates.h"

namespace TVX {

class ChargeMoveDescription;
class JumpMoveDescription;

/// Plays the current move, with the lunge toward the target that the move asks for.
class EnemyAttack : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override { Normal_Update(); }
    void OnFixedUpdate() override { Normal_FixedUpdate(); }
    void OnExit() override;

protected:
    void Normal_Update();
    void Normal_FixedUpdate();
    /// The standard end of a move, once its animation has finished: true when it has ended.
    bool EndWhenFinished();

private:
    void PlanLunge();
    void Lunge();

    Vec3 vec3Pos_Start;
    Vec3 vec3Pos_End;
    /// In units a second; negative until computed.
    float fSpeed = -1;
    bool _delayAnimFinished = true;
    Vec3 GotoSpecial_DirectionNormal;
    float GotoSpecial_Speed = 0;
    int GotoSpecial_FaceDir = 0;
    float GotoSpecial_Percentage = 0;
};

/// A dash along the facing, with its own physics.
class EnemyChargeAttack : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    bool HasEnded() const;
    void End();

    Ref<ChargeMoveDescription> chargeMoveDescription;
    float fCurrentVelocityX = 0;
    float fCurrentVelocityY = 0;
    float fOldGravityScale = 1;
    float fPercentage = 0;
    Vec3 startPos;
};

/// An attack in the air, which may turn into a dive at the players.
class EnemyJumpAttack : public EnemyAttack {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override {}
    void OnExit() override;
    void CalculateAndZoneInAtPlayer();

private:
    void UpdateGravityDriven();
    void UpdateVelocityDriven();
    void EndWhenFinished(bool landed);
    void SetGround(EnemyEnitity& enemy, bool onGround);

    Ref<JumpMoveDescription> _jumpMoveDescription;
    std::string _StartMove;
    bool bDiveKicking = false;
    bool _onGround = false;
    Vec3 vec3VelocityOverride;
    float _OldTerminalVelocity = 0;
};

/// A leap onto the nearer wall beside the fighter.
class EnemyWallJumpMove : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Vec3 vec3Pos_Start;
    Vec3 vec3Pos_End;
    /// -1 for a wall on the left, +1 on the right, 0 for none.
    int nDirection = 0;
    float fSpeed = 0;
};

} // namespace TVX
