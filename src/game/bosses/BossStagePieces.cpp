/*
 * Holds the small components around a boss fight, which act at different moments. The stage
 * controller lays out the room on waking, from whether the boss's flag has fired. The outro
 * component subscribes to the announcer, moves the fighters when the screen is filled, and then
 * keeps them turned the right way. Two visual helpers run continuously: one copies a colour onto a
 * sprite, the other shifts the camera state by the announcer panel's offset. The stage controller
 * and the outro both switch the camera brain, the first on for free play, the second off for a
 * fixed shot.
 */
#include <set>

#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/BossDoorDataOnDeath.h"
#include "game/bosses/BossOutroWhenScreenFilled.h"
#include "game/bosses/BossStageController.h"
#include "game/bosses/CameraOffset_UIBossFightAnnouncer.h"
#include "game/bosses/ColorChangingAnim.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/states/EnemyEndStates.h"
#include "game/hud/StartSceneWithPortraits.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// The facing routine waits this long, so that the placement has settled first.
constexpr int kFramesBeforeFacing = 3;

} // namespace

REGISTER_TYPE(BossStageController);
REGISTER_TYPE(BossDoorDataOnDeath);
REGISTER_TYPE(BossOutroWhenScreenFilled);
REGISTER_TYPE(ColorChangingAnim);
REGISTER_TYPE(CameraOffset_UIBossFightAnnouncer, engine::CameraExtension);

// The room's layout

void BossStageController::Describe(Type<BossStageController>& type) {
    type.Field("mEventToCheck", &BossStageController::mEventToCheck)
        .Field("mAllSceneObject_EnableIfBossFight", &BossStageController::mAllSceneObject_EnableIfBossFight)
        .Field("mAllSceneObject_DisableIfBossFight", &BossStageController::mAllSceneObject_DisableIfBossFight)
        .Method("SetCameraToFollowPlayer", [](BossStageController& /*stage*/) { SetCameraToFollowPlayer(); });
}

bool BossStageController::IsFightOn() const {
    const Ref<EventManager> events = EventManager::instance();
    // The missing manager is tested first, which keeps the call behind it from running on null and
    // leaves the room set for a fight.
    return !events || events->GetEventTimesFired(mEventToCheck) < 1;
}

void BossStageController::Awake() {
    const bool fight = IsFightOn();
    for (const Ref<SceneObject>& object : mAllSceneObject_EnableIfBossFight) {
        if (object) object->SetActive(fight);
    }
    for (const Ref<SceneObject>& object : mAllSceneObject_DisableIfBossFight) {
        if (object) object->SetActive(!fight);
    }
    // While the fight is still on, the target group's weights stay as they were set up.
    if (!fight) SetCameraToFollowPlayer();
}

void BossStageController::SetCameraToFollowPlayer() {
    const std::vector<Ref<PlayerInput>> inputs = Scenes::FindAll<PlayerInput>();
    const Ref<engine::TargetGroup> group = Scenes::Find<engine::TargetGroup>();
    const Ref<GameplayCamera> camera = GameplayCamera::FindInstance();
    // Leaves before anything is changed, so a scene that lacks one of these keeps its weights and
    // its brain setting.
    if (inputs.empty() || !group || !camera) return;
    std::set<int> present;
    for (const Ref<PlayerInput>& input : inputs) {
        const int id = input->PlayerID();
        // An input counts only if its object also carries a Player, and the range check drops IDs
        // that have no slot in the group. The set absorbs duplicate IDs.
        if (input->GetComponent<Player>() && id >= 0 && id < Count(group->members)) present.insert(id);
    }
    // Writes both ones and zeros, so that weights left from the fight do not linger. With players
    // 0 and 1 in a group of three the result is 1, 1, 0, and the third member no longer pulls the
    // camera.
    for (size_t i = 0; i < group->members.size(); ++i) {
        group->members[i].weight = present.contains(static_cast<int>(i)) ? 1.0f : 0.0f;
    }
    // Comes after the weights, so that the brain resumes with the new ones.
    camera->EnableCameraBrain(true);
}

void BossDoorDataOnDeath::Describe(Type<BossDoorDataOnDeath>& type) {
    type.Field("_DoorData", &BossDoorDataOnDeath::_DoorData).Field("_door", &BossDoorDataOnDeath::_door);
}

// The outro

void BossOutroWhenScreenFilled::Describe(Type<BossOutroWhenScreenFilled>& type) {
    type.Field("_transformPlayer1", &BossOutroWhenScreenFilled::_transformPlayer1)
        .Field("_transformPlayer2", &BossOutroWhenScreenFilled::_transformPlayer2)
        .Field("_transformBoss", &BossOutroWhenScreenFilled::_transformBoss)
        .Field("_transformCamera", &BossOutroWhenScreenFilled::_transformCamera)
        .Field("_BossEntity", &BossOutroWhenScreenFilled::_BossEntity)
        .Field("_waitTime", &BossOutroWhenScreenFilled::_waitTime)
        .Method("OnOutroScreenFilledUpCallback", &BossOutroWhenScreenFilled::OnOutroScreenFilledUpCallback);
}

void BossOutroWhenScreenFilled::Start() {
    // A boss assigned in the scene data wins over the search. If the search finds none either, the
    // reference stays null and the outro logs an error but still handles players, camera and
    // enemies.
    if (!_BossEntity) _BossEntity = Scenes::Find<BossBaseEntity>();
    StartRoutine(CoWaitTilReady());
}

// The announcer may already be gone when the scene closes, hence the check before unsubscribing.
void BossOutroWhenScreenFilled::OnDestroy() {
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance())
        announcer->OnOutroScreenFilledUp.RemoveAll(this);
}

Routine BossOutroWhenScreenFilled::CoWaitTilReady() {
    // Subscribing is delayed by this time, so a wipe that fills the screen earlier does not reach
    // this component.
    co_await WaitForTicker(_waitTime);
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance()) {
        announcer->OnOutroScreenFilledUp.Add(this, &BossOutroWhenScreenFilled::OnOutroScreenFilledUpCallback);
    }
}

void BossOutroWhenScreenFilled::OnOutroScreenFilledUpCallback() {
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (registry) {
        for (const Ref<CombatEntity>& fighter : registry->GetListOfPlayers(false)) {
            // Fallen players are neither moved here nor turned by the facing routine, which
            // applies the same stamina test.
            if (!fighter || fighter->Stamina() <= 0) continue;
            const Ref<PlayerInput> input = fighter->GetComponent<PlayerInput>();
            if (!input) {
                Log::Info("There is no Player Input here. There should be. name = {0}", fighter->GetObject().Name());
                continue;
            }
            const int id = input->PlayerID();
            const Ref<SceneObject> mark = id == 1 ? _transformPlayer2 : id == 0 ? _transformPlayer1 : nullptr;
            if (id != 0 && id != 1) {
                Log::Info("Invalid Player ID = {0}", id);
                continue;
            }
            // The ID is valid here but its mark is unset, so the player keeps their place.
            if (!mark) continue;
            fighter->GetObject().SetPosition(mark->Position());
            fighter->GetObject().SetRotation(mark->Rotation());
        }
    }
    if (_BossEntity) {
        if (_transformBoss) {
            _BossEntity->GetObject().SetPosition(_transformBoss->Position());
            _BossEntity->GetObject().SetRotation(_transformBoss->Rotation());
        }
        // The state change and the settings after it do not depend on the boss having a mark;
        // without one the boss goes through them where it stands.
        _BossEntity->ChangeState<BossPostBattle>();
        _BossEntity->bEnableAIChangeState = false;
        _BossEntity->CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Both);
    } else {
        Log::Error("No boss detected");
    }
    if (_transformCamera) {
        if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) {
            // Position is set only once the brain is off, since a running brain would go on
            // placing the camera itself.
            camera->EnableCameraBrain(false);
            camera->SetCameraBrainPosition(_transformCamera->Position());
        }
    }
    // Also runs when no boss was found, so the remaining enemies are cleared in that case too.
    if (registry) registry->RemoveAllEnemiesExceptForPlayerAndBoss();
    StartRoutine(ForceFacing());
}

Routine BossOutroWhenScreenFilled::ForceFacing() {
    for (int frame = 0; frame < kFramesBeforeFacing; ++frame) co_await NextFrame();
    // Checks before it waits, so facings are first set as soon as the three frames are over and
    // then once per frame. Registry and stamina are read anew on each pass, so a player who drops
    // to 0 is no longer turned.
    for (;; co_await NextFrame()) {
        if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
            for (const Ref<CombatEntity>& fighter : registry->GetListOfPlayers(false)) {
                if (fighter && fighter->Stamina() > 0) fighter->Facing.FaceRight();
            }
        }
        if (_BossEntity) _BossEntity->Facing.FaceLeft();
    }
}

// Looks

void ColorChangingAnim::Describe(Type<ColorChangingAnim>& type) {
    type.Field("spriteComponent", &ColorChangingAnim::spriteComponent)
        .Field("colorChange", &ColorChangingAnim::colorChange);
}

void ColorChangingAnim::Update() {
    // Runs on each update, so a colour that other code gives the sprite lasts until the next one;
    // lasting changes belong in colorChange.
    if (spriteComponent) spriteComponent->color = colorChange;
}

void CameraOffset_UIBossFightAnnouncer::Describe(Type<CameraOffset_UIBossFightAnnouncer>& type) {
    // The registered names begin with an underscore that the members lack, so a search for one
    // spelling can miss the other.
    type.Field("_BossFightAnnouncer", &CameraOffset_UIBossFightAnnouncer::BossFightAnnouncer)
        .Field("_intensity", &CameraOffset_UIBossFightAnnouncer::intensity);
}

void CameraOffset_UIBossFightAnnouncer::PostPipelineStageCallback(engine::VirtualCamera& /*camera*/,
                                                                  engine::CameraStage /*stage*/,
                                                                  engine::CameraState& state, float /*deltaTime*/) {
    if (!BossFightAnnouncer) return;
    const Ref<RectTransform> rect = BossFightAnnouncer->RectToShake();
    if (!rect) return;
    // The shift is subtracted, so the camera moves against the panel. With the panel at (10, -4)
    // and an intensity of 0.5 the offset is (5, -2): x drops by 5 and y rises by 2. An intensity
    // of 0 leaves the state as it was.
    const Vec2 offset = rect->AnchoredPosition() * intensity;
    state.positionCorrection.x -= offset.x;
    state.positionCorrection.y -= offset.y;
}

} // namespace TVX
