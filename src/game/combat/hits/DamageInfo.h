#pragma once

#include <memory>
#include <string>

#include "game/core/Game.h"

namespace TVX {

class IAttacking;

/// How a victim takes a hit; also the index into a character's list of reactions.
enum class ReactionType {
    Normal,
    Medium,
    Heavy,
    Knockdown,
    Blownback,
    AirBlownback,
    Slammed,
    Groundhit,
    Heldhit,
    Whiff,
    Blownback_WallBounceHigh,
};

/// What a hit does to a victim in one situation.
struct AttackReaction {
    static constexpr float kKeepOwnDrag = -1;

    static void Describe(Type<AttackReaction>& type);

    /// Everything but the object to face.
    AttackReaction Copy() const;
    /// Turns a type that cannot be played in the air into Knockdown.
    void MakeSureInAirReactionIsKBSW();
    /// A light, medium or heavy hit, which leaves the victim standing.
    bool IsFlinch() const { return ReactionType < TVX::ReactionType::Knockdown; }

    TVX::ReactionType ReactionType = TVX::ReactionType::Normal;
    /// The launch velocity: x away from the attacker, y up.
    Vec2 PushImpulse{};
    float HorizontalDrag = kKeepOwnDrag;
    float GravityScale = 0;
    bool ForceFacing = false;
    /// With ForceFacing, the victim turns its back instead.
    bool FlippedFacing = false;
    /// Faced in place of the attacker.
    Ref<SceneObject> FacingTargetObject{};
    Ref<Template> VFXPlayAtVictim{};
    /// Replaces the victim's own hit sound.
    std::string HitSFX{};
};

/// One blow, as it travels from attacker to victim. Every use of a move, weapon or projectile shares one record.
struct DamageInfo : std::enable_shared_from_this<DamageInfo> {
    static void Describe(Type<DamageInfo>& type);

    DamageInfo() = default;
    DamageInfo(Ref<IAttacking> attacker, int damageAmount, float stunAmount)
        : DamageAmount(damageAmount), StunAmount(stunAmount), Attacker(attacker) {}

    /// This very record, now naming that attacker.
    std::shared_ptr<DamageInfo> Get(Ref<IAttacking> attacker);
    /// Keeps the attacker, the amounts, the reactions and DoNotCauseDominoEffect; the rest starts afresh.
    std::shared_ptr<DamageInfo> Clone() const;

    int DamageAmount = 10;
    float StunAmount = 10;
    /// Counts from 1 into the attacker's table of overrides; 0 or less is none.
    int _DamageAmountOverrideIndex = -1;
    bool ForceStun = false;
    /// The victim cannot bowl others over in its flight.
    bool DoNotCauseDominoEffect = false;
    /// Spares a player who is already reeling, down or getting up.
    bool DoNotHurtPlayerInHitState = false;
    bool _ToRevivePlayer = false;
    AttackReaction StandReaction{.GravityScale = 5, .ForceFacing = true};
    AttackReaction InAirReaction{.ReactionType = ReactionType::Knockdown, .GravityScale = 5, .ForceFacing = true};
    AttackReaction GroundedReaction{.ReactionType = ReactionType::Groundhit, .GravityScale = 5};
    AttackReaction InPuppetReaction{.GravityScale = 5};
    Ref<IAttacking> Attacker;
};

using SharedDamageInfo = std::shared_ptr<DamageInfo>;

} // namespace TVX
