#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/bosses/seamstress/SeamstressEntity.h"
#include "game/combat/hits/DamageInfo.h"

namespace TVX {

class ReactionDescription;

/// Every clip that her states and her director play by name.
std::span<const std::string_view> SeamstressClips();

/// A state whose entry clip has a fixed name.
template <const char* Clip>
class SeamstressNamedState : public SeamstressState {
public:
    std::string EnterAnim() const override { return Clip; }
};

namespace seamstress_clips {
inline constexpr char kIdle[] = "idle";
inline constexpr char kLanding[] = "gethitfloating_landing";
inline constexpr char kGetup[] = "gethitfloating_getup";
inline constexpr char kDefeatStart[] = "defeat_start";
inline constexpr char kDefeatLoop[] = "defeat_loop";
inline constexpr char kDazed[] = "standingdazed";
inline constexpr char kFall[] = "RidozeFall";
inline constexpr char kBossDefeatStart[] = "SeamstressDefeatStart";
inline constexpr char kBossDefeatLoop[] = "SeamstressDefeatLoop";
inline constexpr char kHang[] = "gethitfloating_base";
inline constexpr char kFalling[] = "gethit_falling";
} // namespace seamstress_clips

/// Hovering between attacks. Back here with her fall unfinished, she comes down again.
class SeamstressIdle : public SeamstressNamedState<seamstress_clips::kIdle> {
public:
    void OnUpdate() override;
};

/// A blow on the floor: the reaction's clip, its facing and its push.
class SeamstressGetHit : public SeamstressState {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    void TakeHit();

    ReactionType _reactionType = ReactionType::Normal;
    Ref<ReactionDescription> _reactionDescription;
};

/// A blow in the air: she reels where she flies and then hovers on.
class SeamstressGetHit_InAir : public SeamstressGetHit {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class SeamstressGetHit_Air_DuringBulletHell : public SeamstressGetHit {
public:
    std::string EnterAnim() const override { return "SeamstressGetHit_InAir"; }
    void OnEnter() override;
    void OnUpdate() override {}
};

class SeamstressBlownback : public SeamstressGetHit {
public:
    void OnUpdate() override;
};

class SeamstressKnockdown : public SeamstressGetHit {
public:
    void OnEnter() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override;

private:
    float _oldGravityScale = 1;
};

class SeamstressLie : public SeamstressNamedState<seamstress_clips::kLanding> {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    float _lieTimer = 1;
};

class SeamstressGetup : public SeamstressNamedState<seamstress_clips::kGetup> {
public:
    void OnUpdate() override;
};

class SeamstressDefeat_start : public SeamstressNamedState<seamstress_clips::kDefeatStart> {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

class SeamstressDefeat_loop : public SeamstressNamedState<seamstress_clips::kDefeatLoop> {};

/// Stunned on the floor; once the stun is over she spins her needle cyclone.
class SeamstressStandingDazed : public SeamstressNamedState<seamstress_clips::kDazed> {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    Ref<SeamstressController> mSeamstressController;
    bool bDoAttack = false;
};

class SeamstressFall : public SeamstressNamedState<seamstress_clips::kFall> {
public:
    void OnEnter() override;
};

/// Plays her current move, and ends on the floor dazed.
class SeamstressAttack : public SeamstressState {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

class SeamstressBoss_DefeatStart : public SeamstressNamedState<seamstress_clips::kBossDefeatStart> {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

/// Her last pose; after the frame's delay it calls the closing conversation, once.
class SeamstressBoss_DefeatLoop : public SeamstressNamedState<seamstress_clips::kBossDefeatLoop> {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    float fTimeUntilPlayPortrait = 3;
    bool bPlayPortrat = false;
};

/// Struck out of the air: she hangs for a moment, then drops.
class SeamstressGetHit_HitInAirToFall : public SeamstressNamedState<seamstress_clips::kHang> {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

class SeamstressGetHit_HitInAirToFall_Falling : public SeamstressNamedState<seamstress_clips::kFalling> {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
};

class SeamstressGetHit_HitInAirToFall_Landing : public SeamstressNamedState<seamstress_clips::kLanding> {
public:
    void OnUpdate() override;
};

/// Up on her knees, stunned: her ground stun starts here.
class SeamstressGetHit_HitInAirToFall_Getup : public SeamstressNamedState<seamstress_clips::kGetup> {
public:
    void OnEnter() override;
    void OnUpdate() override;
};

} // namespace TVX
