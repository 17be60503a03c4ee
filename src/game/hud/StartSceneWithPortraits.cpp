/*
 * Runs the conversation that opens a scene and hands control back when it ends. Once the players
 * are loaded, it locks their inputs if the conversation is due, holds back the boss and its
 * bodies, and waits for the dialog system. The conversation then reports each line, which can fire
 * wired events, and its end, which either starts the boss fight or restores the time scale. The
 * list of inputs gathered at the lock is the one that the unlock walks later.
 */
#include "game/hud/StartSceneWithPortraits.h"

#include "engine/base/Unicode.h"
#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/SubBossBaseEntity.h"
#include "game/core/input/PlayerInput.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/hud/dialog/Data_DialogScript.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/world/Door.h"

namespace TVX {

void ActionToPlayDuringVO::Describe(Type<ActionToPlayDuringVO>& type) {
    type.Field("VO_ID", &ActionToPlayDuringVO::VO_ID).Field("m_EventToCall", &ActionToPlayDuringVO::m_EventToCall);
}

REGISTER_TYPE(StartSceneWithPortraits);

void StartSceneWithPortraits::Describe(Type<StartSceneWithPortraits>& type) {
    type.Field("NegateEventCheck", &StartSceneWithPortraits::NegateEventCheck)
        .Field("DEBUGSKIP", &StartSceneWithPortraits::DEBUGSKIP)
        .Field("waitTime", &StartSceneWithPortraits::waitTime)
        .Field("scriptDatabase", &StartSceneWithPortraits::scriptDatabase)
        .Field("scriptKeys", &StartSceneWithPortraits::scriptKeys)
        .Field("dontPlayIfFiredEvent", &StartSceneWithPortraits::dontPlayIfFiredEvent)
        .Field("levelMusicSFX_OnFinish", &StartSceneWithPortraits::levelMusicSFX_OnFinish)
        .Field("killMusic_OnFinish", &StartSceneWithPortraits::killMusic_OnFinish)
        .Field("StartBossFight", &StartSceneWithPortraits::StartBossFight)
        .Field("allActionDuringLine", &StartSceneWithPortraits::allActionDuringLine)
        .Field("DelayBeforeCallingOnFinishPortrait", &StartSceneWithPortraits::DelayBeforeCallingOnFinishPortrait)
        .Field("OnFinishPortrait", &StartSceneWithPortraits::OnFinishPortrait)
        .Field("ClearAtEnd", &StartSceneWithPortraits::ClearAtEnd)
        .Field("SubBossEntity", &StartSceneWithPortraits::SubBossEntity)
        .Field("door", &StartSceneWithPortraits::door)
        .Method("OnPlayPortraits", &StartSceneWithPortraits::OnPlayPortraits)
        .Method("PlayPortraits", &StartSceneWithPortraits::PlayPortraits)
        .Method("UnlockPlayerInput", &StartSceneWithPortraits::UnlockPlayerInput)
        .Method("ForcePlayerToUseDoor", &StartSceneWithPortraits::ForcePlayerToUseDoor)
        .Method("FinishPortrait_Callback", &StartSceneWithPortraits::FinishPortrait_Callback);
}

void StartSceneWithPortraits::Check() {
    CheckScriptKeys(GetObject(), scriptKeys);
    if (!StartBossFight && OnFinishPortrait.WiredCallCount() == 0) {
        // Nothing else would take the players on: their inputs stay locked.
        GetObject().Source().Fail("without StartBossFight, OnFinishPortrait must take the players on");
    }
}

// The scripts are looked up before anything can play, since the players may be loaded already and
// the sequence then begins within this call. Otherwise it begins when they spawn. DEBUGSKIP stops
// here, before any input is locked or any boss held back.
void StartSceneWithPortraits::Start() {
    bDoorCalled = false;
    Log::Info("StartScreenWithPortraits = Start");
    scripts = LookUpScripts(scriptDatabase, scriptKeys);
    if (DEBUGSKIP) return;
    Log::Info("StartScreenWithPortraits pass DEBUGSKIP");
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (players && players->PlayersLoaded()) {
        Log::Info("PlayerManager.Instance.PlayersLoaded == true");
        OnPlayersLoaded();
    } else if (players) {
        Log::Info("PlayerManager.Instance.PlayersLoaded == false");
        players->OnPlayersSpawned.Add(this, [this](const auto& /*spawned*/) {
            // Heard once: if it stayed, a later spawn would gather the inputs and start the wait a
            // second time.
            PlayerManager::FindInstance()->OnPlayersSpawned.RemoveAll(this);
            OnPlayersLoaded();
        });
    }
}

// The player manager and the portrait system can outlive this component, and their listeners point
// at it, so they must be taken off here.
void StartSceneWithPortraits::OnDestroy() {
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) players->OnPlayersSpawned.RemoveAll(this);
    if (portraitSystem) {
        portraitSystem->OnNewDialogLineStart.RemoveAll(this);
        portraitSystem->OnPortraitsEnded.RemoveAll(this);
    }
}

// Asked twice, before the inputs are locked and again after the wait, so an event fired in between
// still cancels the conversation.
bool StartSceneWithPortraits::CanBePlayed() const {
    return !EventManager::instance()->GetEventCalled(dontPlayIfFiredEvent) && !DEBUGSKIP;
}

void StartSceneWithPortraits::OnPlayersLoaded() {
    if (CanBePlayed()) {
        const Ref<PlayerManager> players = PlayerManager::FindInstance();
        for (const Ref<Player>& player : {players->PlayerOne(), players->PlayerTwo()}) {
            // A player who is not there, such as a second one in a game for one, is passed over,
            // and so is one without a PlayerInput.
            const Ref<PlayerInput> input = player ? player->GetComponent<PlayerInput>() : nullptr;
            if (!input) continue;
            allPlayerInput.push_back(input);
            input->SetLockInput(true);
        }
    }
    mBossEntity = Scenes::Find<BossBaseEntity>();
    // Held until StartBossFightNow turns it on again, so that the boss does not act while the
    // portraits talk.
    if (mBossEntity) mBossEntity->bEnableAIChangeState = false;
    for (const Ref<SubBossBaseEntity>& body : SubBossEntity) {
        if (body) body->SetAIChangeState(false);
    }
    Log::Info("StartScreenWithPortraits: {0} inputs locked, boss {1}", allPlayerInput.size(),
              mBossEntity ? mBossEntity->GetObject().Name() : "none");
    StartRoutine(WaitAndPlay());
}

Routine StartSceneWithPortraits::WaitAndPlay() {
    co_await WaitForTicker(waitTime);
    OnPlayPortraits();
}

void StartSceneWithPortraits::OnPlayPortraits() {
    bBegun = true;
    // NegateEventCheck plays the conversation even when CanBePlayed says no. Otherwise a refusal
    // gives back any inputs locked before the wait.
    if (CanBePlayed() || NegateEventCheck) {
        PlayPortraits();
    } else {
        UnlockPlayerInput();
    }
}

void StartSceneWithPortraits::PlayPortraits() {
    portraitSystem = UI_DialogSystem::Portraits();
    if (!portraitSystem) return;
    portraitSystem->CurrentScript = ScriptForPlayerOne(scripts);
    // Both listeners are added before the start, because a conversation with nothing to play ends
    // at once and its end would go unheard.
    portraitSystem->OnNewDialogLineStart.Add(this, &StartSceneWithPortraits::OnLineStart);
    portraitSystem->OnPortraitsEnded.Add(this, &StartSceneWithPortraits::OnPortraitsEnded);
    portraitSystem->PlayPortraits(true, ClearAtEnd);
}

// An action fires when its VO_ID occurs anywhere in the line's voice name, in any case: Intro_02
// matches BOSS_INTRO_02_A. The loop does not stop at the first match, so one line can fire several
// actions, and an empty VO_ID matches each line.
void StartSceneWithPortraits::OnLineStart(const DialogLine& line) {
    const std::string voice = ToLower(line.VOLine);
    for (const ActionToPlayDuringVO& action : allActionDuringLine) {
        if (voice.find(ToLower(action.VO_ID)) != std::string::npos) action.m_EventToCall.Invoke();
    }
}

void StartSceneWithPortraits::OnPortraitsEnded() {
    if (StartBossFight) {
        StartBossFightNow();
    } else {
        Time::SetScale(1);
    }
    // Invoked after the fight has started, so the wired calls find the inputs unlocked and the
    // boss's AI running.
    OnFinishPortrait.Invoke();
    // Taken off so that playing again, which adds both listeners anew, does not handle each line
    // and the end twice.
    portraitSystem->OnNewDialogLineStart.RemoveAll(this);
    portraitSystem->OnPortraitsEnded.RemoveAll(this);
}

// Undoes what OnPlayersLoaded held back: the inputs, the boss's AI and that of its bodies. The
// camera, the music and the announcer follow, and each of the boss, camera and announcer is
// skipped when the scene has none.
void StartSceneWithPortraits::StartBossFightNow() {
    UnlockPlayerInput();
    if (mBossEntity) {
        mBossEntity->CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Players);
        mBossEntity->bEnableAIChangeState = true;
    }
    for (const Ref<SubBossBaseEntity>& body : SubBossEntity) {
        if (body) body->SetAIChangeState(true);
    }
    if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) camera->EnableCameraBrain(true);
    // Stopping the music wins over a new track when both are set; with neither, the current music
    // plays on.
    if (killMusic_OnFinish) {
        MusicManager::instance()->StopLevelMusic(0);
    } else if (!levelMusicSFX_OnFinish.empty()) {
        MusicManager::instance()->SwitchLevelMusic(levelMusicSFX_OnFinish, 0);
    }
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance()) {
        announcer->CallAnnouncer(UI_BossFightAnnouncer::enumAnnouncer::fight);
    }
}

// The list is kept after the unlock, so a second call only sets the same inputs to unlocked again.
void StartSceneWithPortraits::UnlockPlayerInput() {
    for (const Ref<PlayerInput>& input : allPlayerInput) {
        if (input) input->SetLockInput(false);
    }
}

// The flag lets one call through, so wiring this to several events still sends the players out
// once. Without a door the flag stays clear.
void StartSceneWithPortraits::ForcePlayerToUseDoor() {
    if (bDoorCalled || !door) return;
    bDoorCalled = true;
    door->ForcePlayerLeave(DelayBeforeCallingOnFinishPortrait, false);
}

// Sends the players out only if ForcePlayerToUseDoor has not done so already; the two can
// therefore both be wired to one ending, with ForcePlayerToUseDoor first.
void StartSceneWithPortraits::FinishPortrait_Callback() {
    if (!bDoorCalled && door) door->ForcePlayerLeave(-1, false);
}

} // namespace TVX
