/*
 * Wakes a group of passive enemies when a condition is met, each subclass supplying one condition.
 * The base class owns the enemy list and offers two ways to wake it: StartTransition does it
 * within one call, and StartTransition_RandomTime starts a routine that spaces the enemies out.
 * The subclasses listen to a trigger volume, a timer, an arena's state, the fighter registry,
 * breakables or the dialog system, and call one of the two. Several of them drop their listener or
 * clear a flag once they have fired, so that the group is not woken again.
 */
#include "game/enemies/arena/GroupEnemyPassiveToActiveTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/player/Player.h"
#include "game/world/WorldBreakable.h"

namespace TVX {
namespace {

constexpr float kOneByOneInterval = 0.25f;

} // namespace

REGISTER_TYPE(GroupEnemyPassiveToActiveTrigger);

void GroupEnemyPassiveToActiveTrigger::Describe(Type<GroupEnemyPassiveToActiveTrigger>& type) {
    type.Field("_AllEnemies", &GroupEnemyPassiveToActiveTrigger::_AllEnemies);
    type.Method("StartTransition", &GroupEnemyPassiveToActiveTrigger::StartTransition);
}

void GroupEnemyPassiveToActiveTrigger::StartTransition() {
    for (const Ref<EnemyEnitity>& enemy : _AllEnemies) {
        if (enemy) enemy->TransitionToActiveIdle();
    }
}

// Returns at once; the routine does the waking over the following moments.
void GroupEnemyPassiveToActiveTrigger::StartTransition_RandomTime() {
    StartRoutine(TriggerAtRandomTime());
}

Routine GroupEnemyPassiveToActiveTrigger::TriggerAtRandomTime() {
    // Each is looked at when his turn comes: one may be beaten or carried off while the others get up.
    for (const Ref<EnemyEnitity>& enemy : _AllEnemies) {
        // An empty entry is passed over without using up an interval, so with four enemies present
        // the last wakes about 0.75 s after the first, whatever gaps the list has.
        if (!enemy) continue;
        enemy->TransitionToActiveIdle();
        co_await Seconds(kOneByOneInterval);
    }
}

REGISTER_TYPE(GroupEnemyPassiveToActiveTrigger_IsTrigger, GroupEnemyPassiveToActiveTrigger);

void GroupEnemyPassiveToActiveTrigger_IsTrigger::OnTriggerEnter(Collider& other) {
    // The flag is tested first, so once the group has been woken later arrivals cost no component
    // lookup.
    if (!bSetActive || !other.GetObject().GetComponent<Player>()) return;
    // Cleared before the routine starts, so a second player or a second collider cannot start
    // another.
    bSetActive = false;
    StartTransition_RandomTime();
}

REGISTER_TYPE(GroupEnemyPassiveToActiveTrigger_TimePassed, GroupEnemyPassiveToActiveTrigger);

void GroupEnemyPassiveToActiveTrigger_TimePassed::Describe(Type<GroupEnemyPassiveToActiveTrigger_TimePassed>& type) {
    type.Field("fTimeToTrigger", &GroupEnemyPassiveToActiveTrigger_TimePassed::fTimeToTrigger);
}

void GroupEnemyPassiveToActiveTrigger_TimePassed::Start() {
    _sceneTransitioner = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>();
    // The countdown must not run behind a black screen, so it is armed by the end of the fade, or
    // right here when no fade is under way.
    if (_sceneTransitioner && _sceneTransitioner->IsFadeRunning()) {
        _sceneTransitioner->OnFadeInComplete.Add(this, &GroupEnemyPassiveToActiveTrigger_TimePassed::FadedIn);
    } else {
        bSetActive = true;
    }
}

void GroupEnemyPassiveToActiveTrigger_TimePassed::FadedIn() {
    bSetActive = true;
    // One fade is enough: left in place, the listener would arm the timer again at a later fade,
    // after the group has already been woken.
    _sceneTransitioner->OnFadeInComplete.RemoveAll(this);
}

void GroupEnemyPassiveToActiveTrigger_TimePassed::Update() {
    if (!bSetActive) return;
    // Uses up the configured time itself as the countdown. From 10 at 0.02 s a frame, it reaches
    // zero after about 500 frames.
    fTimeToTrigger -= Time::DeltaTime();
    if (fTimeToTrigger > 0) return;
    bSetActive = false;
    StartTransition_RandomTime();
}

void GroupEnemyPassiveToActiveTrigger_TimePassed::OnDestroy() {
    // Covers removal before the fade has ended, when the listener is still registered and would be
    // called on a destroyed component.
    if (_sceneTransitioner) _sceneTransitioner->OnFadeInComplete.RemoveAll(this);
}

REGISTER_TYPE(GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger, GroupEnemyPassiveToActiveTrigger);

void GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger::Describe(
    Type<GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger>& type) {
    using Trigger = GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger;
    type.Field("_myScreenLock", &Trigger::_myScreenLock).Field("_HowLongToWaitAfter", &Trigger::_HowLongToWaitAfter);
}

void GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger::Start() {
    // Without an arena there is nothing to listen to, and the group stays passive as far as this
    // trigger goes.
    if (!_myScreenLock) return Log::Error("Please Attach ScreenLock");
    _myScreenLock->m_OnStateChanged.Add(this, &GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger::ArenaChanged);
}

void GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger::ArenaChanged(ScreenLock::State /*oldState*/,
                                                                      ScreenLock::State newState) {
    if (newState == ScreenLock::State::Running) StartRoutine(WakeAfterWait());
}

Routine GroupEnemyPassiveToActiveTrigger_ScreenLockTrigger::WakeAfterWait() {
    // The wait belongs to this routine alone, so a wait of 0 still goes through it before the
    // group wakes.
    co_await Seconds(_HowLongToWaitAfter);
    StartTransition();
}

REGISTER_TYPE(GroupEnemyPassiveToActiveTrigger_EnemyDefeated, GroupEnemyPassiveToActiveTrigger);

void GroupEnemyPassiveToActiveTrigger_EnemyDefeated::Describe(
    Type<GroupEnemyPassiveToActiveTrigger_EnemyDefeated>& type) {
    type.Field("nNumberOfDefated", &GroupEnemyPassiveToActiveTrigger_EnemyDefeated::nNumberOfDefated);
}

void GroupEnemyPassiveToActiveTrigger_EnemyDefeated::Start() {
    if (const auto registry = CombatEnitityMainManager::GetInstance(false)) {
        registry->OnRemoveCombatEntity.Add(this, &GroupEnemyPassiveToActiveTrigger_EnemyDefeated::Removed);
    }
}

void GroupEnemyPassiveToActiveTrigger_EnemyDefeated::Removed(Ref<CombatEntity> fighter) {
    const Ref<EnemyEnitity> enemy = fighter.As<EnemyEnitity>();
    // The registry reports every kind of fighter; those that are not enemies, and enemies
    // recruited as assists, leave the count alone.
    if (!enemy || enemy->IsRecruitAssist()) return;
    // Counts down before comparing: starting from 3, the first two removals leave 2 and 1, and the
    // third gives 0 and wakes the group. A start value of 1 wakes it on the first.
    if (--nNumberOfDefated > 0) return;
    StartTransition();
    if (const auto registry = CombatEnitityMainManager::GetInstance(false))
        registry->OnRemoveCombatEntity.RemoveAll(this);
}

REGISTER_TYPE(GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback, GroupEnemyPassiveToActiveTrigger);

void GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback::Describe(
    Type<GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback>& type) {
    type.Field("allWorldBreakable", &GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback::allWorldBreakable);
}

void GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback::Start() {
    for (const Ref<WorldBreakable>& breakable : allWorldBreakable) {
        if (!breakable) {
            Log::Error(
                "Missing a WorldBeakble in GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback. "
                "Please fix");
            continue;
        }
        breakable->OnDeathEvent.Add(this, &GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback::Broken);
    }
}

// Looks at the whole list again on each break instead of trusting a tally, so entries that have
// since disappeared count as broken too. HitsToDie must already be at 0 or below when OnDeathEvent
// is raised, or the last break would not be recognised.
void GroupEnemyPassiveToActiveTrigger_WorldBreakableOnBreakCallback::Broken() {
    ++nBreakCount;
    const bool allBroken = std::ranges::all_of(allWorldBreakable, [](const Ref<WorldBreakable>& breakable) {
        return !breakable || breakable->HitsToDie <= 0;
    });
    if (allBroken) StartTransition();
}

REGISTER_TYPE(GroupEnemyPassiveToActiveTrigger_AfterVOFinish, GroupEnemyPassiveToActiveTrigger);

void GroupEnemyPassiveToActiveTrigger_AfterVOFinish::Describe(
    Type<GroupEnemyPassiveToActiveTrigger_AfterVOFinish>& type) {
    type.Field("_WhenThisVOIsFinished", &GroupEnemyPassiveToActiveTrigger_AfterVOFinish::_WhenThisVOIsFinished);
}

Routine GroupEnemyPassiveToActiveTrigger_AfterVOFinish::ListenWhenTheDialogExists() {
    // The dialog system may come into being after this component starts, so the subscription waits
    // for it.
    co_await Until([] { return UI_DialogSystem::instance() != nullptr; });
    UI_DialogSystem::instance()->OnCurrentDialogVOFinished.Add(
        this, &GroupEnemyPassiveToActiveTrigger_AfterVOFinish::LineFinished);
}

void GroupEnemyPassiveToActiveTrigger_AfterVOFinish::LineFinished(const std::string& szVO) {
    // Logged before the comparison, so the log shows the exact text that _WhenThisVOIsFinished has
    // to match.
    Log::Info("OnCurrentDialogVOFinished_Callback szVO = {0}", szVO);
    if (szVO != _WhenThisVOIsFinished) return;
    StartTransition();
    // Keeps a repeat of the same line from waking the group again.
    UI_DialogSystem::instance()->OnCurrentDialogVOFinished.RemoveAll(this);
}

} // namespace TVX
