#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Routine.h"
#include "game/bosses/IBoss.h"
#include "game/bosses/SubBossBaseEntity.h"
#include "game/enemies/EnemyEnitity.h"

namespace engine {
class AnimationClip;
class TargetGroup;
} // namespace engine

namespace TVX {

class TVX_Event;

/// The body of every boss. It turns a table of percentages into health phases that no hit can skip, keeps the boss
/// bar, weights the camera between players and boss, and plays the knock-out and records the defeat. A fight
/// overrides HealthBelowChange to start its phase change, and its reactions to decide when the boss may fall.
class BossBaseEntity : public EnemyEnitity, public IBoss {
public:
    enum class CameraFollowingBase { Players, Boss, Both };

    static void Describe(Type<BossBaseEntity>& type);

    void Awake() override;
    void Check() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void DamageEvent(const SharedDamageInfo& info) override;
    void DeathEvent(const SharedDamageInfo& info) override;
    bool CanWallBounce() override;
    void OnPlayerDeathCallback() override;
    bool IsBoss() const override { return true; }

    float BossStaminaPercentage() const override { return _bossStaminaPercentage; }
    void SetBossStaminaPercentage(float value) override { _bossStaminaPercentage = value; }

    /// The knock-out: slow motion, the announcer's finish, and the defeat once the boss lies.
    virtual Routine CoDeathBlow();
    /// Records the defeat: the story flag, the analytics event and the count of bosses beaten.
    virtual void PlayDefeatedState();
    /// Runs inside the hit that reached a threshold, once m_HealthPhase names the phase that begins.
    virtual void HealthBelowChange() {}
    /// What the boss is doing, as its fight names it: the body's state, unless the fight runs on something else.
    virtual std::string FightStateName() const;
    /// Whether the room's camera keeps the boss in view from the start; fights that steer the camera themselves say no.
    virtual bool CameraFollowsFromTheStart() const { return true; }
    /// The second fighter of a boss that fights as a pair, whose head the VS screen shows beside the boss's own.
    virtual Ref<CombatEntity> Partner() const { return {}; }

    /// Clamps the stamina to the next threshold when a hit reaches it, and moves the bar.
    void CheckForHealthChange();
    /// The bar's value inside the current phase.
    float GetCurrentHealthPercentage() const;
    /// What is left of the current phase's stamina: 1 at its start, 0 at its threshold. The last phase counts from
    /// the last threshold down to none.
    float ShareOfPhaseLeft() const;
    const std::vector<float>& percentageOfHealth() const { return m_PercentageOfHealth; }
    const std::vector<int>& healthByValue() const { return m_HealthByValue; }

    void PlayPhaseChangeAudio(int phase) const;
    /// The death sound, which is the last of the phase sounds.
    void _ANIMATION_PlayDeathAudio() const;

    void CameraControl_SetWhoToFollow_base(CameraFollowingBase whoToFollow);
    void Set_CameraRigTargetGroupWeight(const std::vector<float>& allWeights);
    const std::vector<float>& CameraWeights() const { return _CameraRigTargetGroup_NewWeight; }

    /// Replaces the reaction of the hit being taken by another, at most twice between two damage events.
    bool OnAttacked_OverrideDamageInfo(ReactionType reactionType, Vec2 pushImpulse, bool otherCheck);
    /// From a threshold until the end of its phase change, in the fights that set m_bPhaseChange.
    bool IsPhaseChanging() const { return m_bPhaseChange; }

    /// The final boss's slow motion at its last threshold.
    void DeathEventVeduzo_Phase4(const SharedDamageInfo& info);

    /// For the content check of any fighter of a fight: fails unless it has each state, and each of `mustEnd` ends.
    static void CheckFighterClips(const Component& fighter, std::span<const std::string_view> states,
                                  std::span<const std::string_view> mustEnd = {});
    /// The first clip of that state on any layer, or none.
    static Ref<engine::AnimationClip> FindStateClip(const Component& fighter, std::string_view state);
    /// Whether that state leads on to another by itself, without being sent.
    static bool StateMovesOn(const Component& fighter, std::string_view state);
    /// Through a boss's show the players can neither move nor be hurt.
    static void LockPlayers(bool locked);

    /// The phones, a menu or a tutorial card hold the game still, and own the time scale until they close.
    static bool GameHeld();

    bool AllPlayerDead() const { return bAllPlayerDead; }
    /// A player has come back without the room reloading.
    void ClearAllPlayerDead() { bAllPlayerDead = false; }

    /// Empty shows the class name.
    std::string BossNameOverride;
    float _bossStaminaPercentage = 1;
    float ToFirstPhaseOnGUI = 0.685f;
    float ToSecondPhaseOnGUI = 0.33f;
    float FinalBossToFinalPhaseOnGUI = 0.235f;
    Ref<TVX_Event> _TVXEvent_OnDeath;
    Ref<Template> m_Template_VFX_DeathHit;
    Ref<Collider> _Collider_Attacker;
    float _TimeDuringDefeatLoopToPlayExitOutro = 5;
    float _PlayKO_AfterLastHit_Time = 1.2f;
    float _PlayKO_TimeScale_LastHit = 0.1f;
    /// Percent of the authored stamina, each below the one before.
    std::vector<float> m_PercentageOfHealth;
    std::vector<int> m_HealthByValue;
    /// Thresholds reached so far.
    int m_HealthPhase = 0;
    /// By phase; the last is the death sound.
    std::vector<EventPath> sfx_PhaseChange;
    float _CameraRigTargetGroup_Duration = 1;
    /// Set by the fights that play their phase change as a show, from the threshold until the show ends; the boss
    /// may be floored meanwhile.
    bool m_bPhaseChange = false;

protected:
    static constexpr int kReactionPriority = 9999;

    /// Fires one of the fight's defeat flags; a missing one is an error that names its field.
    static void FireDefeatFlag(const Ref<TVX_Event>& flag, std::string_view field);
    /// With every player down, a boss that stands idle taunts them; true when it began to.
    bool TauntOverFallenPlayers();

    /// Whether a blow that would floor the boss floors it now; at other times it only staggers.
    virtual bool CanBeKnockedDown() const { return m_bPhaseChange; }
    /// Turns the blow being taken into a heavy stagger with that push unless the boss may fall now; true when it did.
    bool StaggerInsteadOfFalling(Vec2 push) { return StaggerInsteadOfFalling(push, !CanBeKnockedDown()); }
    bool StaggerInsteadOfFalling(Vec2 push, bool mayStagger) {
        return OnAttacked_OverrideDamageInfo(ReactionType::Heavy, push, mayStagger);
    }
    /// The ordinary blow of a boss with a brain: its next attack waits, it turns aggressive and keeps its guard down
    /// a while, and it reels, unless the blow is a slam that it turns into a stagger.
    void ReelFromBlow();
    /// Floors the boss in that state, unless the blow turns into a stagger.
    template <class FallState>
    void FallUnlessStaggered(Vec2 push, bool mayStagger) {
        if (StaggerInsteadOfFalling(push, mayStagger)) return;
        IsAggressive = false;
        ChangeState<FallState>(kReactionPriority);
    }
    template <class FallState>
    void FallUnlessStaggered(Vec2 push) {
        FallUnlessStaggered<FallState>(push, !CanBeKnockedDown());
    }

    void Start_CalculateHealthByValue();
    /// For the content check: fails unless the boss's clips have each state, and the state each event.
    void CheckClips(std::span<const std::string_view> states, std::string_view state = {},
                    std::string_view neededEvent = {}) const;
    /// Plays the death effect where the last hit landed.
    void PlayDeathHitVfx();

    /// Blends the camera group's weights to those last set, over the blend time.
    Routine CoChangeCameraWeight();
    /// The announcer's knock-out: the camera zooms in on the last blow, and after a while the finish plays out.
    Routine AnnounceKnockOut();

    /// That many real seconds of play at the knock-out's time scale.
    Routine SlowMotion(float seconds);

private:
    Routine SlowDown_WaitForSeconds_NormalSpeed(float seconds);

    int nOverrideDamageCount = 0;
    /// Shared by all bosses: a re-reaction never nests.
    static inline bool preventOverflow = false;
    Ref<engine::TargetGroup> mCameraRigTargetGroup;
    std::vector<float> _CameraRigTargetGroup_NewWeight;
    bool _hasCameraWeights = false;
    RoutineHandle _corutinePhaseChangeVeduzo_ToLastPhase;
    /// From the start of the final-phase slow-down to its end. The engine ends an object's routines before its
    /// destruction hook runs, so by then the handle reads as ended even when the slow-down was cut short.
    bool _finalSlowDownUnderWay = false;
    bool bAllPlayerDead = false;
};

} // namespace TVX
