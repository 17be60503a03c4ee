#pragma once

#include <string>
#include <vector>

#include "game/combat/hits/DamageInfo.h"

namespace TVX {

class CombatEntity;
class ComboCondition;
class MoveDescription;

/// The velocity that an attacker takes when its move lands.
struct MoveOnHit {
    static void Describe(Type<MoveOnHit>& type);

    bool Enabled = true;
    /// x along its facing, y up.
    Vec2 Impulse;
};

/// A move that may follow another, and when.
struct ComboMove {
    static void Describe(Type<ComboMove>& type);

    /// Stops at the first condition that fails.
    bool Evaluate(CombatEntity& fighter) const;

    Ref<MoveDescription> ToMove;
    int Priority = 0;
    std::vector<Ref<ComboCondition>> Conditions{};
};

/// An attack, named like the animation state that plays it. Idle, walk and the other body states have one too,
/// whose combo list holds the opening attacks.
class MoveDescription : public Asset {
public:
    enum class AttackType { NotSet, Quick, Heavy, Special, Count };

    static void Describe(Type<MoveDescription>& type);

    const std::string& MoveName() const { return Name(); }
    /// The follow-up of highest priority whose conditions hold, and of equals the last. Null if there is none.
    const ComboMove* NextMove(CombatEntity& fighter) const;

    void Check() override;

    std::vector<ComboMove> ComboList;
    SharedDamageInfo DamageInfo;
    AttackType _AttackType = AttackType::NotSet;
    bool Unblockable = false;
    bool _IsKickMove = false;
    bool _IsRunAttack = false;
    bool _VictimDoNotRetaliation = false;
    /// Without it only a follow-up ends the move.
    bool _UseStandardEndOfAnimation = true;
    float SpecialCost = 0;
    int SpecialToAdd = 10;

    // When it lands
    TVX::MoveOnHit MoveOnHit;
    float PauseOnHitTime = 0.2f;
    bool VictimShouldPause = true;
    Ref<Template> HitVfx;
    bool ScreenShake = false;

    // Homing. All but the first are for enemies.
    bool TrackToEnemyZ = true;
    bool FaceTarget = false;
    /// Closes the gap to the target during the swing, down to MoveToTargetMaxDistanceX.
    bool MoveToTargetDistance = false;
    float MoveToTargetMaxDistanceX = 0;
    bool MoveToTargetDistance_Z = false;
    float MoveToTargetDistance_Z_Speed = 1;
    bool MoveToTargetDistance_MoveOnlyOnAnimMoverOn = false;
    /// Travels to the target over the length of the animation.
    bool GoToTargetSpecial = false;
    float GoToTargetSpecial_SpeedMultiplier = 1;
    bool GoToTargetSpecial_FaceTarget = false;
    /// 0 or less is no limit.
    float GoToTargetSpecial_MaxDistance_X = -1;
};

/// Holds the follow-up chosen during a hitstop until the freeze is over.
class BufferedMove {
public:
    void SetBufferedMove(Ref<MoveDescription> move) { _bufferedMove = move; }
    Ref<MoveDescription> GetBufferedMove() const { return _bufferedMove; }
    void ClearBufferedMove() { _bufferedMove = nullptr; }
    bool HasBufferedMove() const { return _bufferedMove != nullptr; }

private:
    Ref<MoveDescription> _bufferedMove;
};

} // namespace TVX
