/*
 * Decides what a room's virtual camera follows and passes shake requests on to the CameraShake in
 * the rig. Awake collects the parts of the rig, and Start schedules SetupTargets after a short
 * delay. SetupTargets fills the target group's player entries, gives the boss its weight, and
 * chooses an object to follow if none is set. Update moves the audio listener with the real camera
 * and applies the developer zoom.
 */
#include "game/space/camera/GameplayCamera.h"

#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/camera/CameraTarget.h"

namespace TVX {
namespace {

constexpr float kFirstSetupDelay = 0.1f;
// The orthographic size at zoom 1. A zoom of 2 halves it to 8.4375, which shows half the height.
constexpr float kSizeAtZoomOne = 16.875f;
/// Entries 0 and 1 of the target group are the two players; entry 2 is the boss.
constexpr int kPlayerEntries = 2;
constexpr int kBossEntry = 2;

bool IsHeldByArena() {
    const Ref<ScreenLock> arena = ScreenLock::Instance();
    return arena && arena->IsCameraLocked();
}

// A boss counts only if it asks to be followed from the start, so its mere presence in the scene
// is not enough.
bool HasBossToFollow() {
    const Ref<BossBaseEntity> boss = Scenes::Find<BossBaseEntity>();
    return boss && boss->CameraFollowsFromTheStart();
}

float DeveloperZoom() {
    return GameplayTweaks::instance()->CameraZoom;
}

} // namespace

REGISTER_TYPE(GameplayCamera);

void GameplayCamera::Describe(Type<GameplayCamera>& type) {
    type.Field("_followTargets", &GameplayCamera::_followTargets)
        .Field("_Debug_TurnOff_CameraFollowBothPlayerAndBoss",
               &GameplayCamera::_Debug_TurnOff_CameraFollowBothPlayerAndBoss)
        .Method("Shake", [](GameplayCamera& camera, float initialTime) { camera.Shake(initialTime); })
        .Method("StopShake", &GameplayCamera::StopShake);
}

void GameplayCamera::Awake() {
    _virtualCamera = GetComponentInChildren<VirtualCamera>();
    _cameraShake = GetComponentInChildren<CameraShake>();
    // The brain may be switched off when the rig wakes, so inactive ones are searched too.
    _cameraBrain = GetComponentInChildren<CameraBrain>(Inactive::Include);
    Camera = GetComponentInChildren<engine::Camera>();
}

void GameplayCamera::Start() {
    CallLater(kFirstSetupDelay, [this] { SetupTargets(); });
}

void GameplayCamera::Update() {
    Audio::SetListenerPosition(Camera->Position());
    const float zoom = DeveloperZoom();
    // A zoom of 0 leaves the size alone. An unchanged zoom is skipped, so the size is written and
    // logged only on a change.
    if (zoom == 0 || Approximately(zoom, _debugZoom)) return;
    _debugZoom = zoom;
    _virtualCamera->orthographicSize = kSizeAtZoomOne / zoom;
    Log::Info("Camera Zoom: {0}({1})", static_cast<int>(zoom), _virtualCamera->orthographicSize);
}

void GameplayCamera::SetupTargets() {
    // While an arena holds the camera, neither the followed object nor the group is touched. A
    // call made in that time is not queued, so it has to be made again afterwards.
    if (!_followTargets || IsHeldByArena()) return;
    // An object already being followed is kept, and the scene is searched for a CameraTarget only
    // when there is none.
    if (const Ref<CameraTarget> first = _virtualCamera->follow ? nullptr : Scenes::Find<CameraTarget>()) {
        _virtualCamera->follow = first->GetObject();
    }
    const Ref<TargetGroup> group = GetComponentInChildren<TargetGroup>();
    if (!group)
        return Log::Error("NO Target Group found! this is a huge issue to follow the player(s) and other things");
    // The group is refreshed even if the camera follows something else, so its entries match the
    // players whenever it is used.
    FollowPlayers(*group);
    // Groups with fewer than three entries have no place for a boss and are left as they are. Only
    // the weight is set here; the entry's target comes from elsewhere.
    if (HasIndex(group->members, kBossEntry) && !_Debug_TurnOff_CameraFollowBothPlayerAndBoss && HasBossToFollow()) {
        group->members[kBossEntry].weight = 1;
    }
    // The group is the last choice, reached when nothing was followed before and no CameraTarget
    // was found above.
    if (!_virtualCamera->follow) _virtualCamera->follow = group->GetObject();
}

// Collects the targets first and then writes both entries, so a player who died or left is cleared
// as well. With only player 1 alive, entry 0 gets a null target and weight 0, and entry 1 gets
// that player's target and weight 1.
void GameplayCamera::FollowPlayers(TargetGroup& group) const {
    // A player counts for the entry of its input's id while it is present, alive and shown.
    std::array<Ref<SceneObject>, kPlayerEntries> targets{};
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        for (const Ref<Player>& player : players->Players()) {
            if (!player || player->IsDead || !player->GetObject().ActiveInHierarchy()) continue;
            const Ref<CameraTarget> target = player->GetComponentInChildren<CameraTarget>();
            const int entry = player->PlayerID();
            // An id other than 0 or 1 has no entry and is ignored. If two players shared an id,
            // the later one in the list would win.
            if (target && entry >= 0 && entry < kPlayerEntries)
                targets[static_cast<size_t>(entry)] = target->GetObject();
        }
    }
    // The group may hold fewer entries than there are players, so both sizes bound the loop.
    for (size_t entry = 0; entry < targets.size() && entry < group.members.size(); ++entry) {
        group.members[entry].target = targets[entry];
        group.members[entry].weight = targets[entry] ? 1.0f : 0.0f;
    }
}

void GameplayCamera::Shake(const CameraShakeDesc& description) {
    // A rig without a CameraShake ignores the request.
    if (_cameraShake) _cameraShake->Shake(description);
}

void GameplayCamera::StopShake() {
    if (_cameraShake) _cameraShake->Stop();
}

SceneObject& GameplayCamera::GetCameraTransform(bool virtualCamera) const {
    return virtualCamera ? _virtualCamera->GetObject() : Camera->GetObject();
}

} // namespace TVX
