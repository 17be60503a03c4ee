/*
 * Waits a moment after the start, subscribes to the announcer's event for a filled screen, and on
 * that event rearranges the scene in one go. Players with stamina left and the boss are moved to
 * their marks, the boss enters its after-battle state, the camera is fixed and the other enemies
 * are removed. A routine started last then renews the facings frame after frame. Destruction takes
 * the subscription back.
 */
#include "game/bosses/BossOutroWhenScreenFilled.h"

#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/states/EnemyEndStates.h"
#include "game/hud/PortraitConversation.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {
namespace {

/// The facing routine waits this long, so that the placement has settled first.
constexpr int kFramesBeforeFacing = 3;

} // namespace

REGISTER_TYPE(BossOutroWhenScreenFilled);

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
    if (!_BossEntity) _BossEntity = Scenes::Find<BossBaseEntity>();
    StartRoutine(CoWaitTilReady());
}

// The event holds a handler bound to this object, so it has to go before the object does;
// otherwise a later wipe would call into a destroyed component.
void BossOutroWhenScreenFilled::OnDestroy() {
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance())
        announcer->OnOutroScreenFilledUp.RemoveAll(this);
}

// The announcer is looked up once, after the wait. If there is none at that moment nothing
// subscribes, and the outro runs only when something calls the registered method.
Routine BossOutroWhenScreenFilled::CoWaitTilReady() {
    co_await WaitForTicker(_waitTime);
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance()) {
        announcer->OnOutroScreenFilledUp.Add(this, &BossOutroWhenScreenFilled::OnOutroScreenFilledUpCallback);
    }
}

void BossOutroWhenScreenFilled::OnOutroScreenFilledUpCallback() {
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (registry) {
        for (const Ref<CombatEntity>& fighter : registry->GetListOfPlayers(false)) {
            if (!fighter || fighter->Stamina() <= 0) continue;
            const Ref<PlayerInput> input = fighter->GetComponent<PlayerInput>();
            if (!input) {
                Log::Info("There is no Player Input here. There should be. name = {0}", fighter->GetObject().Name());
                continue;
            }
            const int id = input->PlayerID();
            // ID 0 takes the first mark and ID 1 the second. For ID 2 the mark is null and the
            // check below logs the ID, while a valid ID whose mark is unset is passed over without
            // a message and that player stays put.
            const Ref<SceneObject> mark = id == 1 ? _transformPlayer2 : id == 0 ? _transformPlayer1 : nullptr;
            if (id != 0 && id != 1) {
                Log::Info("Invalid Player ID = {0}", id);
                continue;
            }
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
        _BossEntity->ChangeState<BossPostBattle>();
        _BossEntity->bEnableAIChangeState = false;
        _BossEntity->CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Both);
    } else {
        Log::Error("No boss detected");
    }
    if (_transformCamera) {
        if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) {
            // The brain is switched off before the move, so that it does not steer the camera away
            // from the mark again. The mark's rotation is not used.
            camera->EnableCameraBrain(false);
            camera->SetCameraBrainPosition(_transformCamera->Position());
        }
    }
    if (registry) registry->RemoveAllEnemiesExceptForPlayerAndBoss();
    StartRoutine(ForceFacing());
}

Routine BossOutroWhenScreenFilled::ForceFacing() {
    for (int frame = 0; frame < kFramesBeforeFacing; ++frame) co_await NextFrame();
    // The wait is the loop's step, so the first pass follows directly on the third frame wait. The
    // loop has no exit and lasts as long as the component's routines do.
    for (;; co_await NextFrame()) {
        if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
            for (const Ref<CombatEntity>& fighter : registry->GetListOfPlayers(false)) {
                if (fighter && fighter->Stamina() > 0) fighter->Facing.FaceRight();
            }
        }
        if (_BossEntity) _BossEntity->Facing.FaceLeft();
    }
}

} // namespace TVX
