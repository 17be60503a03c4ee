/*
 * Runs an arena that holds the players in until enough enemies are defeated. StartBattle or the
 * forced start in Update launches CoRunBattle; ChangeState announces each step to listeners such
 * as the wave spawner, and ReportEnemyDeath counts toward RequiredKills. Around this sit the
 * helpers that lock doors, toggle the walls, turn the room's regular spawning on or off and
 * reframe the camera. The static s_Singleton names the one arena in control, and while it is set
 * StartBattle refuses to begin another.
 */
#include "game/enemies/arena/ScreenLock.h"

#include "engine/camera/Camera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/arena/OneWayCollision.h"
#include "game/enemies/spawning/EnemySpawnController.h"
#include "game/hud/UI_ScreenLockChains.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/player/Player.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// How the camera closes in on the battle, and how long its framing takes to change.
constexpr float kLockedXDamping = 3;
constexpr float kLockedYDamping = 1.6875f;
constexpr float kCameraBlendSeconds = 1;
constexpr int kLeftChain = 2;
constexpr int kRightChain = 3;

// Gives null when the root, the wall or its collider is missing, so callers have to test the
// result.
Ref<Collider> WallNamed(SceneObject& arena, std::string_view name) {
    const Ref<SceneObject> root = arena.FindChild("One way collision root");
    const Ref<SceneObject> wall = root ? root->FindChild(name) : nullptr;
    return wall ? wall->GetComponent<Collider>() : nullptr;
}

Ref<VirtualCamera> FramingCamera() {
    const Ref<GameplayCamera> camera = GameplayCamera::FindInstance();
    return camera ? camera->GetCameraTransform(true).GetComponent<VirtualCamera>() : nullptr;
}

} // namespace

REGISTER_TYPE(ScreenLock);

void ScreenLock::Describe(Type<ScreenLock>& type) {
    type.Field("kInitialDelay", &ScreenLock::kInitialDelay)
        .Field("m_bForceStartImmediately", &ScreenLock::m_bForceStartImmediately)
        .Field("m_bDisableRegularLevelSpawningOnCreation", &ScreenLock::m_bDisableRegularLevelSpawningOnCreation)
        .Field("m_bDisableRegularLevelSpawning", &ScreenLock::m_bDisableRegularLevelSpawning)
        .Field("m_DoorsToLockOnSpawn", &ScreenLock::m_DoorsToLockOnSpawn)
        .Field("m_CameraBattlePosition", &ScreenLock::m_CameraBattlePosition)
        .Field("m_SpawnPoint", &ScreenLock::m_SpawnPoint)
        .Field("xOffscreenBuffer", &ScreenLock::xOffscreenBuffer)
        .Field("yOffscreenBuffer", &ScreenLock::yOffscreenBuffer)
        .Field("m_DoorsToLockAtStart", &ScreenLock::m_DoorsToLockAtStart)
        .Field("m_fPostCameraLockWait", &ScreenLock::m_fPostCameraLockWait)
        .Field("m_OneWayCollision", &ScreenLock::m_OneWayCollision)
        .Field("m_NavmeshObstacle", &ScreenLock::m_NavmeshObstacle)
        .Field("m_iRequiredKills", &ScreenLock::m_iRequiredKills)
        .Field("m_iRequiredKillsMultiplayer", &ScreenLock::m_iRequiredKillsMultiplayer)
        .Field("m_bForceDefaultKillValues", &ScreenLock::m_bForceDefaultKillValues)
        .Field("m_fPostBattleAfterChainsExitWait", &ScreenLock::m_fPostBattleAfterChainsExitWait)
        .Field("m_DoorsToUnlockAtEnd", &ScreenLock::m_DoorsToUnlockAtEnd)
        .Field("m_bTurnRegularLevelSpawningBackOn", &ScreenLock::m_bTurnRegularLevelSpawningBackOn)
        .Field("_DoNotClimb", &ScreenLock::_DoNotClimb)
        .Field("EnemyOffScreenIncludeYPos", &ScreenLock::EnemyOffScreenIncludeYPos)
        .Field("_FrontWallOffmeshlink", &ScreenLock::_FrontWallOffmeshlink);
    type.Method("StartBattleViaEvent", &ScreenLock::StartBattleViaEvent)
        .Method("ForceInitialDelayDone", &ScreenLock::ForceInitialDelayDone)
        .Method("StartCorutine_KillOutOfboundEnemies", &ScreenLock::StartCorutine_KillOutOfboundEnemies)
        .Method("ForceKillAllEnemies", &ScreenLock::ForceKillAllEnemies);
}

void ScreenLock::Start() {
    // A finished arena must go before it locks doors or disables spawning, since no battle would
    // follow to undo that.
    if (TVX_Moments::HasMomentHappened(GetObject())) {
        Log::Info("This screen lock is already done");
        GetObject().Destroy();
        return;
    }
    CallLater(kInitialDelay, [this] { m_bInitialDelayDone = true; });
    LockDoors(m_DoorsToLockOnSpawn, true);
    if (m_bDisableRegularLevelSpawningOnCreation) ToggleDefaultSpawning(false);
    // Without a position of its own the battle is framed on the arena object itself.
    if (!m_CameraBattlePosition) m_CameraBattlePosition = GetObject();
    _LeftWall = WallNamed(GetObject(), "solid LeftCollision");
    _RightWall = WallNamed(GetObject(), "solid RightCollision");
    // Unless the configured numbers are forced, the count starts at zero and is built up by
    // AddToRequiredKills. Forced numbers are a base that additions still raise: 5 forced plus
    // waves of 3 and 4 make 12.
    if (!m_bForceDefaultKillValues) {
        m_iRequiredKills = 0;
        m_iRequiredKillsMultiplayer = 0;
    }
}

void ScreenLock::Update() {
    // The forced start goes straight to CoRunBattle and does not pass through StartBattle's
    // conditions. It relies on the state leaving Waiting, as each frame still in that state would
    // start another routine.
    if (m_bForceStartImmediately && m_State == State::Waiting) StartRoutine(CoRunBattle());
}

// Looks the walls up by the same names as Start, because with either of them missing
// IsInsideScreenlock would answer false for every position.
void ScreenLock::Check() {
    if (!WallNamed(GetObject(), "solid LeftCollision") || !WallNamed(GetObject(), "solid RightCollision")) {
        GetObject().Source().Fail(
            "an arena needs \"solid LeftCollision\" and \"solid RightCollision\" under "
            "\"One way collision root\"");
    }
    // A door locked for the battle and never unlocked would keep the players in for good.
    for (const Ref<Door>& door : m_DoorsToLockAtStart) {
        if (!Contains(m_DoorsToUnlockAtEnd, door)) {
            GetObject().Source().Fail("every door of m_DoorsToLockAtStart must be in m_DoorsToUnlockAtEnd too");
        }
    }
}

// With 6 regular and 4 multiplayer kills, a single player needs 6 and a multiplayer game 10.
int ScreenLock::RequiredKills() const {
    return GlobalSettings::instance()->SinglePlayer() ? m_iRequiredKills
                                                      : m_iRequiredKills + m_iRequiredKillsMultiplayer;
}

// Returns true only when the battle routine was launched. A refusal changes nothing, so callers
// may keep asking until the delay is over or the other arena has let go.
bool ScreenLock::StartBattle(const std::vector<Ref<SceneObject>>* playersInside) {
    if (s_Singleton || !GetObject().ActiveInHierarchy() || !m_bInitialDelayDone || m_State != State::Waiting) {
        return false;
    }
    // Cleared only after the checks, and left empty when the caller passes no list of players.
    availablePlayers.clear();
    if (playersInside) {
        for (const Ref<SceneObject>& object : *playersInside) {
            if (const Ref<Player> player = object ? object->GetComponent<Player>() : nullptr) {
                availablePlayers.push_back(player);
            }
        }
    }
    StartRoutine(CoRunBattle());
    return true;
}

void ScreenLock::StartBattleViaEvent() {
    // Has to come first, because StartBattle refuses while m_bInitialDelayDone is false. Its other
    // conditions still apply, and a refusal here is not retried.
    ForceInitialDelayDone();
    StartBattle(nullptr);
}

// Both counters are plain ints, so the conditional yields the chosen member itself and the
// addition changes it in place.
void ScreenLock::AddToRequiredKills(int count, bool multiplayer) {
    (multiplayer ? m_iRequiredKillsMultiplayer : m_iRequiredKills) += count;
}

// The last caller wins. The flag marks that a position was really given, which the coordinates
// alone could not show.
void ScreenLock::SetSpawnPointForEnemy(Vec3 position) {
    _EnemySpawnLocation = position;
    HaveScreenlockForEnemies = true;
}

void ScreenLock::ReportEnemyDeath(Ref<CombatEntity> /*enemy*/) {
    ++m_iDefeatedEnemiesCount;
    const int required = RequiredKills();
    if (const auto chains = UI_ScreenLockChains::Instance()) {
        // Passes on the share still to be defeated: the second death out of 8 gives 1 - 2/8 =
        // 0.75. The casts matter, as integer division would give 0 until the last kill.
        chains->OnEnemyDied(1 - static_cast<float>(m_iDefeatedEnemiesCount) / static_cast<float>(required));
    }
    m_OnEnemyDied.Invoke(m_iDefeatedEnemiesCount, required);
}

void ScreenLock::ReportCharacterWallHit(CombatEntity& character) {
    const auto chains = UI_ScreenLockChains::Instance();
    if (!chains) return;
    // The left wall is tried first and the right only if that fails, so one report shakes at most
    // one chain.
    if (_LeftWall && character.CounterWallSlide.IsTouchingObject(true, _LeftWall.Get())) {
        chains->WobbleChain(kLeftChain);
    } else if (_RightWall && character.CounterWallSlide.IsTouchingObject(false, _RightWall.Get())) {
        chains->WobbleChain(kRightChain);
    }
}

bool ScreenLock::IsInsideScreenlock(Vec3 position) const {
    if (!_LeftWall || !_RightWall) return false;
    // Measures between the inner faces of the walls, which themselves count as outside. With walls
    // spanning 0 to 1 and 20 to 21, an x of 10 is inside while 1 and 20 are not. Height plays no
    // part.
    return position.x > _LeftWall->WorldBounds().max.x && position.x < _RightWall->WorldBounds().min.x;
}

void ScreenLock::ChangeState(State next) {
    const State old = m_State;
    // Stored before the listeners are told, so one that reads the arena's state during the call
    // finds the new one.
    m_State = next;
    m_OnStateChanged.Invoke(old, next);
}

void ScreenLock::SetAsSingleton() {
    // The arena already in control keeps it; the newcomer is only logged.
    if (s_Singleton) {
        Log::Error("Cannot set {} and run ScreenLock.{} already has control", Name(), s_Singleton->Name());
        return;
    }
    s_Singleton = this;
    // Registered only while this arena is in control, and taken off again by ReleaseAsSingleton.
    Scenes::OnActiveChanged.Add(this, [this](const std::string&, const std::string&) { OnActiveSceneChanged(); });
}

void ScreenLock::ReleaseAsSingleton() {
    if (!s_Singleton) return Log::Error("Currently No screenlock");
    // Only the holder may release, or one arena's clean-up would end another's control and hide
    // its chains.
    if (s_Singleton != this) {
        return Log::Error("{} cannot release ScreenLock singleton because {} has control", Name(), s_Singleton->Name());
    }
    if (const auto chains = UI_ScreenLockChains::Instance()) chains->HideChains(false);
    Scenes::OnActiveChanged.RemoveAll(this);
    s_Singleton = nullptr;
}

void ScreenLock::LockDoors(const std::vector<Ref<Door>>& doors, bool locked) {
    for (const Ref<Door>& door : doors) {
        if (door) door->ToggleCanEnter(!locked);
    }
}

void ScreenLock::ToggleDefaultSpawning(bool on) const {
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    // The room may have no registry or no regular spawner, in which case there is nothing to
    // switch.
    if (const Ref<EnemySpawnController> spawner = registry ? registry->RoomSpawner() : nullptr) {
        spawner->SetEnabled(on);
    }
}

void ScreenLock::ToggleCameraLock(bool locked) {
    // Noted before the cameras are looked up, so the flag records the request even when there is
    // no camera to change.
    _cameraLocked = locked;
    const Ref<GameplayCamera> camera = GameplayCamera::FindInstance();
    const Ref<VirtualCamera> framing = FramingCamera();
    if (!camera || !framing) return;
    // An unfinished blend would go on writing the same four values and fight with the new one.
    _cameraBlend.Stop();
    if (!locked) {
        camera->SetupTargets();
        _cameraBlend = StartRoutine(BlendCamera(m_fCameraOriginalXDamping, m_fCameraOriginalYDamping,
                                                m_fCameraOriginalDeadZoneWidth, m_fCameraOriginalDeadZoneHeight));
        return;
    }
    if (const Ref<TargetGroup> group = camera->GetComponentInChildren<TargetGroup>()) {
        // Empties every slot and then fills only the first, so the players no longer pull the
        // framing and the battle position alone decides it.
        for (TargetGroup::Member& member : group->members) member = {.target = nullptr, .weight = 1, .radius = 1};
        if (!group->members.empty()) group->members[0].target = m_CameraBattlePosition;
    }
    // Saved before the lines below overwrite them, as unlocking blends back to these. Locks and
    // unlocks must alternate: a second lock in a row would save the locked values as the
    // originals.
    m_fCameraOriginalXDamping = framing->xDamping;
    m_fCameraOriginalYDamping = framing->yDamping;
    m_fCameraOriginalDeadZoneWidth = framing->deadZoneWidth;
    m_fCameraOriginalDeadZoneHeight = framing->deadZoneHeight;
    framing->xDamping = kLockedXDamping;
    framing->yDamping = kLockedYDamping;
    // The damping has just been set to its target, so this blend in effect only shrinks the dead
    // zone to 0.
    _cameraBlend = StartRoutine(BlendCamera(kLockedXDamping, kLockedYDamping, 0, 0));
}

// Moves the four framing values linearly from where they stand now to the given ones. It does not
// test the camera it fetches, so callers must have made sure there is one, as ToggleCameraLock
// does.
Routine ScreenLock::BlendCamera(float xDamping, float yDamping, float deadZoneWidth, float deadZoneHeight) {
    const Ref<VirtualCamera> framing = FramingCamera();
    const Vec4 from{framing->xDamping, framing->yDamping, framing->deadZoneWidth, framing->deadZoneHeight};
    const Vec4 to{xDamping, yDamping, deadZoneWidth, deadZoneHeight};
    for (float progress = 0;;) {
        // Capped at 1 so that the last step lands exactly on the target, however long the frame. A
        // dead zone going from 0.2 to 0 stands at 0.15 after a quarter of a second.
        progress = std::min(progress + Time::DeltaTime() / kCameraBlendSeconds, 1.0f);
        const Vec4 now = Lerp(from, to, progress);
        framing->xDamping = now.x;
        framing->yDamping = now.y;
        framing->deadZoneWidth = now.z;
        framing->deadZoneHeight = now.w;
        // Tested after the write, so the final values are in place before the routine ends.
        if (progress >= 1) co_return;
        co_await NextFrame();
    }
}

void ScreenLock::ToggleOneWayCollision(bool on) {
    int walls = 0;
    for (const Ref<SceneObject>& object : m_OneWayCollision) {
        if (!object) continue;
        object->SetActive(on);
        // Inactive ones are included because the objects may just have been switched off, and the
        // count must come out the same either way.
        walls += Count(object->GetComponentsInChildren<OneWayCollision>(Inactive::Include));
    }
    // With two one-way walls or fewer the front link is switched off, whichever way the walls are
    // being toggled; with three it is left as it is.
    if (walls <= 2 && _FrontWallOffmeshlink) _FrontWallOffmeshlink->SetActive(false);
    for (const Ref<SceneObject>& object : m_NavmeshObstacle) {
        if (object) object->SetActive(on);
    }
}

bool ScreenLock::IsWorldPointOnScreen(Vec3 p) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 screen = camera->WorldToScreenPoint(p);
    const Rect pixels = camera->PixelRect();
    // The edges count as on screen: in a view 1920 pixels wide, x 1920 passes and 1921 does not.
    return screen.x >= 0 && screen.x <= pixels.width && screen.y >= 0 && screen.y <= pixels.height;
}

} // namespace TVX
