/*
 * Adds to EnemyEnitity what bosses share: health phases, reactions to blows, camera weights and
 * the knock-out. m_HealthPhase counts the thresholds passed so far and decides both the floor at
 * which stamina stops and the stretch of the health bar in use. A last blow goes through
 * DeathEvent, which stops the fight at once, to CoDeathBlow, which slows time, announces the
 * knock-out, waits for the body to lie and only then records the defeat. The slow motion sets the
 * global time scale, so a routine that lowers it also has to bring it back to 1.
 */
#include "game/bosses/BossBaseEntity.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/camera/TargetGroup.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/bosses/ColorChangingAnim.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/TVXAnalytics.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyEndStates.h"
#include "game/enemies/states/EnemyLocomotionStates.h"
#include "game/enemies/states/EnemyReactionStates.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerDeathStates.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/CollisionShape.h"

namespace TVX {
namespace {

// Both LateUpdate and DamageEvent set the count back to 0, so the limit holds between two such
// resets: a second blow in the same frame gets its own two.
constexpr int kMostReReactionsPerFrame = 2;
constexpr int kAllDeadTauntPriority = 999;
constexpr float kFinalPhaseSlowDownSeconds = 3;

} // namespace

REGISTER_TYPE(BossBaseEntity, EnemyEnitity);

void BossBaseEntity::Describe(Type<BossBaseEntity>& type) {
    type.Field("_BossNameOverride", &BossBaseEntity::BossNameOverride)
        .Field("ToFirstPhaseOnGUI", &BossBaseEntity::ToFirstPhaseOnGUI)
        .Field("ToSecondPhaseOnGUI", &BossBaseEntity::ToSecondPhaseOnGUI)
        .Field("FinalBossToFinalPhaseOnGUI", &BossBaseEntity::FinalBossToFinalPhaseOnGUI)
        .Field("_TVXEvent_OnDeath", &BossBaseEntity::_TVXEvent_OnDeath)
        .Field("m_Template_VFX_DeathHit", &BossBaseEntity::m_Template_VFX_DeathHit)
        .Field("_Collider_Attacker", &BossBaseEntity::_Collider_Attacker)
        .Field("_TimeDuringDefeatLoopToPlayExitOutro", &BossBaseEntity::_TimeDuringDefeatLoopToPlayExitOutro)
        .Field("_PlayKO_AfterLastHit_Time", &BossBaseEntity::_PlayKO_AfterLastHit_Time)
        .Field("_PlayKO_TimeScale_LastHit", &BossBaseEntity::_PlayKO_TimeScale_LastHit)
        .Field("m_PercentageOfHealth", &BossBaseEntity::m_PercentageOfHealth)
        .Field("sfx_PhaseChange", &BossBaseEntity::sfx_PhaseChange)
        .Field("_CameraRigTargetGroup_Duration", &BossBaseEntity::_CameraRigTargetGroup_Duration)
        .Method("_ANIMATION_PlayDeathAudio", &BossBaseEntity::_ANIMATION_PlayDeathAudio);
}

void BossBaseEntity::Awake() {
    EnemyEnitity::Awake();
    // Uses StartingStamina as it stands after the base class's Awake. A later change to it needs
    // another call, or the thresholds keep their old values.
    Start_CalculateHealthByValue();
    _bossStaminaPercentage = 1;
}

void BossBaseEntity::Check() {
    EnemyEnitity::Check();
    const Node& source = GetObject().Source();
    if (m_PercentageOfHealth.size() < 2) source.Fail("a boss needs two health thresholds or more");
    // Sorting alone would let equal neighbours through, hence the second test: 60, 30 is accepted,
    // while 30, 60 and 60, 60 are not. Two equal thresholds would make a phase with no stamina in
    // it.
    if (!std::ranges::is_sorted(m_PercentageOfHealth, std::greater<>()) ||
        std::ranges::adjacent_find(m_PercentageOfHealth) != m_PercentageOfHealth.end()) {
        source.Fail("a boss's health thresholds go down from one to the next");
    }
    // One to start the fight, one for each threshold, and the death sound last.
    if (sfx_PhaseChange.size() < m_PercentageOfHealth.size() + 2 ||
        std::ranges::any_of(sfx_PhaseChange, [](const EventPath& path) { return path.empty(); })) {
        source.Fail("a boss needs a phase sound for the start, each threshold and its death");
    }
    if (!_TVXEvent_OnDeath) source.Fail("a boss needs the flag of its defeat");
    // The knock-out waits for the beaten boss to lie, which one that blinks out never does.
    if (_PlayBlinkingDefeat) source.Fail("a beaten boss must lie, not blink out");
}

// Gives the part after the last dot, so "Boss.Attack.Slam" becomes "Slam"; a name without a dot is
// returned whole.
std::string BossBaseEntity::FightStateName() const {
    const std::string& qualified = Fsm->GetCurrentState();
    const size_t dot = qualified.rfind('.');
    return dot == std::string::npos ? qualified : qualified.substr(dot + 1);
}

void BossBaseEntity::CheckClips(std::span<const std::string_view> states, std::string_view state,
                                std::string_view neededEvent) const {
    CheckFighterClips(*this, states);
    // An empty state asks for no event, and only the list of states is checked. Otherwise the clip
    // must call neededEvent once or more.
    if (state.empty()) return;
    const Ref<AnimationClip> clip = FindStateClip(*this, state);
    if (!clip || std::ranges::count(clip->Events(), neededEvent, &ClipEvent::MethodName) == 0)
        GetObject().Source().Fail(fmt::format("'{}' needs the event {}", state, neededEvent));
}

namespace {

/// The first state of that name on any layer of the fighter's animator, or none.
const AnimatorController::State* FindState(const Component& fighter, std::string_view state) {
    const Ref<Animator> animator = fighter.GetComponent<Animator>();
    const Ref<AnimatorController> controller = animator ? animator->Controller() : nullptr;
    if (!controller) return nullptr;
    for (const auto& layer : controller->layers) {
        const auto found = layer.indices.find(state);
        if (found != layer.indices.end()) return &layer.states[static_cast<size_t>(found->second)];
    }
    return nullptr;
}

} // namespace

// Looks only at the state's first motion, even where it has several. Null can mean that the
// animator, its controller, the state or the clip is missing.
Ref<AnimationClip> BossBaseEntity::FindStateClip(const Component& fighter, std::string_view state) {
    const AnimatorController::State* found = FindState(fighter, state);
    return found ? found->motions.at(0).clip : nullptr;
}

// A state that does not exist gives false, just like one without transitions.
bool BossBaseEntity::StateMovesOn(const Component& fighter, std::string_view state) {
    const AnimatorController::State* found = FindState(fighter, state);
    return found && !found->transitions.empty();
}

// The names in states only need a clip, while those in mustEnd need one that does not loop. The
// second loop checks for the clip itself, so a name need not stand in both lists.
void BossBaseEntity::CheckFighterClips(const Component& fighter, std::span<const std::string_view> states,
                                       std::span<const std::string_view> mustEnd) {
    for (const std::string_view name : states) {
        if (!FindStateClip(fighter, name))
            fighter.GetObject().Source().Fail(fmt::format("the boss has no animation state '{}'", name));
    }
    // A state that waits for its clip to finish never ends on a loop.
    for (const std::string_view name : mustEnd) {
        const Ref<AnimationClip> clip = FindStateClip(fighter, name);
        if (!clip) {
            fighter.GetObject().Source().Fail(fmt::format("the boss has no animation state '{}'", name));
        } else if (clip->Loops()) {
            fighter.GetObject().Source().Fail(fmt::format("the boss's '{}' must end, not loop", name));
        }
    }
}

void BossBaseEntity::LateUpdate() {
    EnemyEnitity::LateUpdate();
    nOverrideDamageCount = 0;
}

void BossBaseEntity::OnDestroy() {
    EnemyEnitity::OnDestroy();
    // The time scale outlives the boss, so a slow motion begun by
    // SlowDown_WaitForSeconds_NormalSpeed has to be ended here together with its routine. If none
    // is under way, the scale is left alone.
    if (!std::exchange(_finalSlowDownUnderWay, false)) return;
    _corutinePhaseChangeVeduzo_ToLastPhase.Stop();
    _corutinePhaseChangeVeduzo_ToLastPhase = {};
    Time::SetScale(1);
}

void BossBaseEntity::DamageEvent(const SharedDamageInfo& info) {
    nOverrideDamageCount = 0;
    EnemyEnitity::DamageEvent(info);
}

bool BossBaseEntity::CanWallBounce() {
    return false;
}

// Health phases

void BossBaseEntity::Start_CalculateHealthByValue() {
    // Emptied first, so that a repeated call replaces the thresholds instead of adding to them.
    m_HealthByValue.clear();
    for (const float percent : m_PercentageOfHealth) {
        // Single precision, percent first: 30 % of 1500 is 449.
        const float fraction = percent * 0.01f;
        m_HealthByValue.push_back(static_cast<int>(fraction * static_cast<float>(StartingStamina)));
    }
}

// Holds stamina at the current phase's threshold, so that one heavy blow cannot skip a phase. With
// thresholds of 600 and 300, a fall from 700 to 200 in phase 0 is set back to 600 and begins phase
// 1, whose floor is 300. After the last threshold the floor is 0.
void BossBaseEntity::CheckForHealthChange() {
    if (m_PercentageOfHealth.empty()) return;
    const int phases = Count(m_HealthByValue);
    const int threshold = m_HealthPhase < phases ? m_HealthByValue[static_cast<size_t>(m_HealthPhase)] : 0;
    if (Stamina() > threshold) {
        _bossStaminaPercentage = GetCurrentHealthPercentage();
        return;
    }
    SetStamina(threshold);
    // Puts the bar exactly on the border between two phases. This reads the phase that is ending,
    // so it has to come before the increment below.
    _bossStaminaPercentage = m_HealthPhase == 0 ? ToFirstPhaseOnGUI : m_HealthPhase == 1 ? ToSecondPhaseOnGUI : 0;
    // Past the last threshold stamina has reached 0 and no further phase follows.
    if (m_HealthPhase >= phases) return;
    ++m_HealthPhase;
    // Called after the increment, so m_HealthPhase already names the new phase.
    HealthBelowChange();
}

// Gives each phase a fixed stretch of the bar, however much stamina it covers. With
// ToFirstPhaseOnGUI at 0.6 and ToSecondPhaseOnGUI at 0.3, half of phase 0 shows 0.6 + 0.5 * 0.4 =
// 0.8, and half of phase 1 shows 0.3 + 0.5 * 0.3 = 0.45.
float BossBaseEntity::GetCurrentHealthPercentage() const {
    const float share = ShareOfPhaseLeft();
    switch (m_HealthPhase) {
        case 0: return ToFirstPhaseOnGUI + share * (1 - ToFirstPhaseOnGUI);
        case 1: return ToSecondPhaseOnGUI + share * (ToFirstPhaseOnGUI - ToSecondPhaseOnGUI);
        case 2: return share * ToSecondPhaseOnGUI;
        // Phase 2 has already run the bar down to 0, so phase 3 fills it anew, up to
        // FinalBossToFinalPhaseOnGUI. It stays empty while m_bPhaseChange is set.
        case 3: return Stamina() < 1 || m_bPhaseChange ? 0 : share * FinalBossToFinalPhaseOnGUI;
        default: return 0;
    }
}

// Runs from 1 at the start of a phase to 0 at the threshold that ends it. With a StartingStamina
// of 1000 and a first threshold of 600, a stamina of 800 in phase 0 gives 0.5.
float BossBaseEntity::ShareOfPhaseLeft() const {
    const auto threshold = [this](size_t index) {
        // A threshold that was not set counts as 0, so a boss with two of them plays phase 2 down
        // to no stamina.
        return index < m_HealthByValue.size() ? static_cast<float>(m_HealthByValue[index]) : 0.0f;
    };
    const auto stamina = static_cast<float>(Stamina());
    switch (m_HealthPhase) {
        case 0: return InverseLerp(threshold(0), static_cast<float>(StartingStamina), stamina);
        case 1: return InverseLerp(threshold(1), threshold(0), stamina);
        case 2: return InverseLerp(m_HealthByValue.size() >= 3 ? threshold(2) : 0, threshold(1), stamina);
        // Measured from 0 up to the third threshold. The test avoids a division by zero when there
        // is none, and the cap keeps the bar in its stretch if stamina stands above it.
        case 3: return threshold(2) == 0 ? 0 : std::min(1.0f, stamina / threshold(2));
        default: return 0;
    }
}

void BossBaseEntity::PlayPhaseChangeAudio(int phase) const {
    const int count = Count(sfx_PhaseChange);
    if (phase < 0 || phase >= count || sfx_PhaseChange[static_cast<size_t>(phase)].empty()) {
        Log::Error("Cannot Play phase change (Posible empty string as well)\nPhase = {0}, sfx_PhaseChange.Length = {1}",
                   phase, count);
        return;
    }
    TVXAudio::PlayOneShot(sfx_PhaseChange[static_cast<size_t>(phase)]);
}

void BossBaseEntity::_ANIMATION_PlayDeathAudio() const {
    PlayPhaseChangeAudio(Count(sfx_PhaseChange) - 1);
}

// Camera

void BossBaseEntity::CameraControl_SetWhoToFollow_base(CameraFollowingBase whoToFollow) {
    float playerOne = 0;
    float playerTwo = 0;
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        for (const Ref<CombatEntity>& fighter : registry->GetListOfPlayers(false)) {
            const auto player = fighter.As<Player>();
            if (!player) continue;
            (player->PlayerID() == 0 ? playerOne : playerTwo) = 1;
        }
    }
    // The weights follow the order of the group's members: first player, second player, boss. A
    // player who is not registered keeps 0, so the camera does not make room for one who is
    // absent.
    switch (whoToFollow) {
        case CameraFollowingBase::Both: Set_CameraRigTargetGroupWeight({playerOne, playerTwo, 1}); break;
        case CameraFollowingBase::Boss: Set_CameraRigTargetGroupWeight({0, 0, 1}); break;
        case CameraFollowingBase::Players: Set_CameraRigTargetGroupWeight({playerOne, playerTwo, 0}); break;
    }
    // An enabled boss blends to the new weights over time; a disabled one starts no routine and
    // sets them at once.
    if (IsEnabled()) {
        StartRoutine(CoChangeCameraWeight());
    } else if (mCameraRigTargetGroup) {
        for (size_t i = 0; i < mCameraRigTargetGroup->members.size() && i < _CameraRigTargetGroup_NewWeight.size(); ++i)
            mCameraRigTargetGroup->members[i].weight = _CameraRigTargetGroup_NewWeight[i];
    }
}

void BossBaseEntity::Set_CameraRigTargetGroupWeight(const std::vector<float>& allWeights) {
    if (!mCameraRigTargetGroup) mCameraRigTargetGroup = Scenes::Find<engine::TargetGroup>();
    // The list takes its length from the group the first time one is found. Until then it is
    // empty, and the loop below has nothing to set.
    if (!_hasCameraWeights && mCameraRigTargetGroup) {
        _CameraRigTargetGroup_NewWeight.assign(mCameraRigTargetGroup->members.size(), 0);
        _hasCameraWeights = true;
    }
    for (size_t i = 0; i < _CameraRigTargetGroup_NewWeight.size(); ++i) {
        // Members beyond the given weights get 0 and so drop out of the view.
        _CameraRigTargetGroup_NewWeight[i] = i < allWeights.size() ? allWeights[i] : 0;
    }
}

Routine BossBaseEntity::CoChangeCameraWeight() {
    const Ref<engine::TargetGroup> group = mCameraRigTargetGroup;
    if (!group || _CameraRigTargetGroup_Duration <= 0) co_return;
    const float speed = 1 / _CameraRigTargetGroup_Duration;
    std::vector<float> from;
    for (const auto& member : group->members) from.push_back(member.weight);
    // With a duration of 2 s the speed is 0.5, so after 1 s a weight going from 0 to 1 stands at
    // 0.5. The loop ends only once progress has passed 1, and the clamp makes that last step land
    // exactly on the target.
    for (float progress = 0; progress <= 1;) {
        progress += Time::DeltaTime() * speed;
        const float t = std::clamp(progress, 0.0f, 1.0f);
        for (size_t i = 0; i < group->members.size() && i < from.size() && i < _CameraRigTargetGroup_NewWeight.size();
             ++i) {
            group->members[i].weight = from[i] + t * (_CameraRigTargetGroup_NewWeight[i] - from[i]);
        }
        co_await NextFrame();
    }
}

// Reactions

bool BossBaseEntity::OnAttacked_OverrideDamageInfo(ReactionType reactionType, Vec2 pushImpulse, bool otherCheck) {
    if (preventOverflow) return false;
    // Counts before the other tests, so refused calls use up the limit as well.
    if (++nOverrideDamageCount > kMostReReactionsPerFrame) return false;
    const bool eligible = !Fsm->IsCurrentState<EnemyGetHit>() && !Fsm->IsCurrentState<EnemyKnockdownBounce>() &&
                          IsGrounded && Stamina() >= 1 && !IsLying;
    const SharedDamageInfo& taken = VictimReaction.GetAttackDamageInfo();
    if (!eligible || !otherCheck || !taken) return false;
    // The damage info is shared, so the new reaction goes into a copy and other holders keep the
    // original.
    const SharedDamageInfo clone = taken->Clone();
    for (AttackReaction* reaction : {&clone->StandReaction, &clone->InAirReaction}) {
        reaction->PushImpulse = pushImpulse;
        reaction->ReactionType = reactionType;
    }
    // While DoReaction runs, a nested call returns false at the top, so one reaction cannot set
    // off another without end.
    preventOverflow = true;
    VictimReaction.DoReaction(clone, true, true);
    preventOverflow = false;
    return true;
}

void BossBaseEntity::ReelFromBlow() {
    // A hit can lengthen the wait for the next attack but never shorten it: a countdown of 2 stays
    // at 2 if the stun is 0.5.
    if (_AISetting) Countdown_AttackTime = std::max(Countdown_AttackTime, _AISetting->AttackTime_StunFromHit);
    IsAggressive = true;
    Log::Info("<color=#00ff00ff>ReactGetHit</color> Stamina = {0}", Stamina());
    if (_AISetting) m_Blocking_LastHitCountdown = _AISetting->Blocking_LastHitDoNotBlockUntil;
    // For a slam, StaggerInsteadOfFalling is tried first, and EnemyGetHit follows only if it
    // returns false.
    if (VictimReaction.GetReactionType() == ReactionType::Slammed && StaggerInsteadOfFalling({0, 0})) return;
    ChangeState<EnemyGetHit>(kReactionPriority);
}

void BossBaseEntity::OnPlayerDeathCallback() {
    EnemyEnitity::OnPlayerDeathCallback();
    // Assumes that all are dead until a player proves otherwise, by having stamina, by being in
    // PlayerResurrect, or by being in PlayerDeathLie_GetHit with the dying counter run out.
    bAllPlayerDead = true;
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        for (const Ref<Player>& player : players->Players()) {
            if (!player) continue;
            const bool revived =
                player->Fsm->IsCurrentState<PlayerDeathLie_GetHit>() && player->_PlayerDying_Counter <= 0;
            if (player->Stamina() > 0 || player->Fsm->IsCurrentState<PlayerResurrect>() || revived)
                bAllPlayerDead = false;
        }
    }
    if (!bAllPlayerDead) return;
    // The taunt is not started here. TauntOverFallenPlayers enters it when it is called and finds
    // the boss in EnemyIdle.
    bEnableAIChangeState = false;
    AI_ChangeState_NonStandard<AI_Idle>();
}

bool BossBaseEntity::TauntOverFallenPlayers() {
    if (!bAllPlayerDead || !Fsm->IsCurrentState<EnemyIdle>()) return false;
    ChangeState<BossTauntAfterAllPlayerDeath>(kAllDeadTauntPriority);
    return true;
}

// Defeat

void BossBaseEntity::PlayDeathHitVfx() {
    if (!m_Template_VFX_DeathHit) return;
    VfxManagerExtensions::PlayInWorld(*VfxManager::Get(), m_Template_VFX_DeathHit, VfxManager::Flags::None,
                                      LastHitPosition.Get(), true, Ref<TwoP5::Shape>(CollisionShape), 0);
}

// Does at once what must not wait: players can no longer be hit, the boss's AI and attack collider
// go off, controls are taken and the music stops. What takes time is left to CoDeathBlow, and the
// defeat is not recorded until its end.
void BossBaseEntity::DeathEvent(const SharedDamageInfo& info) {
    EnemyEnitity::DeathEvent(info);
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (registry) registry->EnableCanNotGetHitOnAllPlayers(true);
    PlayDeathHitVfx();
    AIBrain_SetEnable(false);
    mCannotGetHit = true;
    if (_Collider_Attacker) _Collider_Attacker->SetEnabled(false);
    Log::Info("IDied");
    // Inactive children are searched too, since the component may be switched off until it is
    // enabled here.
    if (const Ref<ColorChangingAnim> colour = GetComponentInChildren<ColorChangingAnim>(Inactive::Include)) {
        colour->SetEnabled(true);
        colour->colorChange = Color(1, 1, 1, 1);
    }
    if (registry) {
        registry->TurnEnableAllAIOnEnemies(false, true);
        registry->EnableControlsOnAllPlayers(false);
    }
    if (const Ref<MusicManager> music = MusicManager::instance()) music->StopLevelMusic(0);
    StartRoutine(CoDeathBlow());
}

void BossBaseEntity::LockPlayers(bool locked) {
    // Players without their controls cannot be hit either.
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->EnableControlsOnAllPlayers(!locked);
}

Routine BossBaseEntity::AnnounceKnockOut() {
    const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance();
    if (announcer) announcer->PlayKo_ZoomInCamera();
    // The slow motion is waited out even without an announcer, so the length of the last blow does
    // not depend on it.
    co_await SlowMotion(_PlayKO_AfterLastHit_Time);
    // Tested again here and in each round of the loop, because the announcer may be gone after a
    // wait.
    if (announcer) {
        announcer->CallAnnouncer(UI_BossFightAnnouncer::enumAnnouncer::finish);
        while (announcer && announcer->IsPlayingKO()) co_await NextFrame();
    }
}

Routine BossBaseEntity::CoDeathBlow() {
    Time::SetScale(_PlayKO_TimeScale_LastHit);
    co_await NextFrame();
    co_await AnnounceKnockOut();
    while (!IsCurrentlyLieState() || GameHeld()) co_await NextFrame();
    // Reached only when the boss lies and nothing holds the game, so that full speed does not
    // return behind a pause. A boss that never came to lie would leave time slow and its defeat
    // unrecorded.
    Time::SetScale(1);
    PlayDefeatedState();
}

namespace {

/// As the routines' own clock rounds, so that a wait of 1.2 s ends after exactly 72 frames.
constexpr float kClockRounding = 1e-5f;

} // namespace

bool BossBaseEntity::GameHeld() {
    if (GameState::CurrentState == GameStates::Paused || GameState::CurrentState == GameStates::Tutorial) return true;
    const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance();
    // An open phone holds the game whatever the GameState says.
    return phones && phones->Open();
}

// Waits in real time, as a lowered time scale would stretch the wait: at a scale of 0.2, 1.2 s
// would last 6 s. The caller sets the scale beforehand and puts it back afterwards; here it is
// only renewed after a hold.
Routine BossBaseEntity::SlowMotion(float seconds) {
    // A pause stops the count, and closing it puts the game back at full speed: the slow motion comes back with play.
    float until = Time::RealNow() + seconds;
    bool held = false;
    co_await Until([&] {
        if (GameHeld()) {
            held = true;
            // Each held frame moves the end on by its own length, so a wait of 1.2 s with a pause
            // of 5 s in it ends about 6.2 s after it began.
            until += Time::UnscaledDeltaTime();
            return false;
        }
        // The exchange makes this happen once per hold, in the first frame after it.
        if (std::exchange(held, false)) Time::SetScale(_PlayKO_TimeScale_LastHit);
        return Time::RealNow() >= until - kClockRounding;
    });
}

void BossBaseEntity::PlayDefeatedState() {
    FireDefeatFlag(_TVXEvent_OnDeath, "_TVXEvent_OnDeath");
    // Analytics and the saved count are both optional; the flag above is raised without them.
    if (const Ref<TVXAnalytics> analytics = TVXAnalytics::FindInstance()) {
        analytics->Event("BossDefeat", nlohmann::ordered_json{{"bossName", ClassName}}, true);
    }
    if (PersistentData::HasInstance()) ++PersistentData::Instance()->BossesClobbered;
}

// The field's name serves only the log message, where it tells which flag was left empty.
void BossBaseEntity::FireDefeatFlag(const Ref<TVX_Event>& flag, std::string_view field) {
    if (!flag) return Log::Error("Missing {}. we need something to keep track of enemies death", field);
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvent(flag);
}

// The final boss

void BossBaseEntity::DeathEventVeduzo_Phase4(const SharedDamageInfo& /*info*/) {
    PlayDeathHitVfx();
    if (const Ref<MusicManager> music = MusicManager::instance()) music->StopLevelMusic(0);
    TVXAudio::PlayOneShot(GetHitOnDeath, Position());
    _corutinePhaseChangeVeduzo_ToLastPhase =
        StartRoutine(SlowDown_WaitForSeconds_NormalSpeed(kFinalPhaseSlowDownSeconds));
}

Routine BossBaseEntity::SlowDown_WaitForSeconds_NormalSpeed(float seconds) {
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        // This routine does not give the controls back; LockPlayers(false) does.
        registry->EnableControlsOnAllPlayers(false);
    }
    // Set before the scale is lowered and cleared only after it is restored, so that OnDestroy can
    // tell at each wait in between that the scale is still slow.
    _finalSlowDownUnderWay = true;
    Time::SetScale(_PlayKO_TimeScale_LastHit);
    co_await SlowMotion(seconds);
    while (GameHeld()) co_await NextFrame();
    Time::SetScale(1);
    _finalSlowDownUnderWay = false;
    _corutinePhaseChangeVeduzo_ToLastPhase = {};
}

} // namespace TVX
