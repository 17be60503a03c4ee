#include "game/hud/StartSceneWithPortraits.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/SubBossBaseEntity.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/PostBossBattleSceneWithPortraits.h"
#include "game/hud/TimelineFinish.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_Iris.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/hud/dialog/Data_DialogScript.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// Each key holds the name of the character whose version it is, in their order.
void CheckScriptKeys(const SceneObject& object, const std::vector<std::string>& keys) {
    if (keys.size() != kAllCharacters.size()) object.Source().Fail("scriptKeys needs four names, one for each lead");
    for (size_t i = 0; i < std::min(keys.size(), kAllCharacters.size()); ++i) {
        const std::string lead = ToLower(EnumName(kAllCharacters[i]));
        if (ToLower(keys[i]).find(lead) == std::string::npos) {
            object.Source().Fail(FormatText("scriptKeys entry {0}, '{1}', must name {2}", i, keys[i], lead));
        }
    }
}

ScriptsByLead LookUpScripts(const Ref<Data_DialogScriptDatabase>& database, const std::vector<std::string>& keys) {
    ScriptsByLead scripts;
    for (size_t i = 0; i < std::min(keys.size(), scripts.size()); ++i) {
        if (database) scripts[i] = database->GetDialogByString(keys[i]);
    }
    return scripts;
}

Ref<Data_DialogScript> ScriptForPlayerOne(const ScriptsByLead& scripts) {
    return scripts.at(static_cast<size_t>(GlobalSettings::instance()->Player0Character()));
}

Ref<UI_PortraitDialogSystem> FindPortraitSystem() {
    const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance();
    return ticker ? ticker->PortraitDialogSystem() : nullptr;
}

} // namespace

Routine WaitForTicker(float waitTime) {
    co_await EndOfFrame();
    float waited = 0;
    while (!UI_DialogSystem::instance()) {
        co_await EndOfFrame();
        waited += Time::DeltaTime();
    }
    if (waited < waitTime) co_await Seconds(waitTime - waited);
}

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
            PlayerManager::FindInstance()->OnPlayersSpawned.RemoveAll(this);
            OnPlayersLoaded();
        });
    }
}

void StartSceneWithPortraits::OnDestroy() {
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) players->OnPlayersSpawned.RemoveAll(this);
    if (portraitSystem) {
        portraitSystem->OnNewDialogLineStart.RemoveAll(this);
        portraitSystem->OnPortraitsEnded.RemoveAll(this);
    }
}

bool StartSceneWithPortraits::CanBePlayed() const {
    return !EventManager::instance()->GetEventCalled(dontPlayIfFiredEvent) && !DEBUGSKIP;
}

void StartSceneWithPortraits::OnPlayersLoaded() {
    if (CanBePlayed()) {
        const Ref<PlayerManager> players = PlayerManager::FindInstance();
        for (const Ref<Player>& player : {players->PlayerOne(), players->PlayerTwo()}) {
            const Ref<PlayerInput> input = player ? player->GetComponent<PlayerInput>() : nullptr;
            if (!input) continue;
            allPlayerInput.push_back(input);
            input->SetLockInput(true);
        }
    }
    mBossEntity = Scenes::Find<BossBaseEntity>();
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
    if (CanBePlayed() || NegateEventCheck) {
        PlayPortraits();
    } else {
        UnlockPlayerInput();
    }
}

void StartSceneWithPortraits::PlayPortraits() {
    portraitSystem = FindPortraitSystem();
    if (!portraitSystem) return;
    portraitSystem->CurrentScript = ScriptForPlayerOne(scripts);
    portraitSystem->OnNewDialogLineStart.Add(this, &StartSceneWithPortraits::OnLineStart);
    portraitSystem->OnPortraitsEnded.Add(this, &StartSceneWithPortraits::OnPortraitsEnded);
    portraitSystem->PlayPortraits(true, ClearAtEnd);
}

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
    OnFinishPortrait.Invoke();
    portraitSystem->OnNewDialogLineStart.RemoveAll(this);
    portraitSystem->OnPortraitsEnded.RemoveAll(this);
}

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
    if (killMusic_OnFinish) {
        MusicManager::instance()->StopLevelMusic(0);
    } else if (!levelMusicSFX_OnFinish.empty()) {
        MusicManager::instance()->SwitchLevelMusic(levelMusicSFX_OnFinish, 0);
    }
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance()) {
        announcer->CallAnnouncer(UI_BossFightAnnouncer::enumAnnouncer::fight);
    }
}

void StartSceneWithPortraits::UnlockPlayerInput() {
    for (const Ref<PlayerInput>& input : allPlayerInput) {
        if (input) input->SetLockInput(false);
    }
}

void StartSceneWithPortraits::ForcePlayerToUseDoor() {
    if (bDoorCalled || !door) return;
    bDoorCalled = true;
    door->ForcePlayerLeave(DelayBeforeCallingOnFinishPortrait, false);
}

void StartSceneWithPortraits::FinishPortrait_Callback() {
    if (!bDoorCalled && door) door->ForcePlayerLeave(-1, false);
}

// The conversation after the fight

REGISTER_TYPE(PostBossBattleSceneWithPortraits);

void PostBossBattleSceneWithPortraits::Describe(Type<PostBossBattleSceneWithPortraits>& type) {
    type.Field("waitTime", &PostBossBattleSceneWithPortraits::waitTime)
        .Field("scriptDatabase", &PostBossBattleSceneWithPortraits::scriptDatabase)
        .Field("scriptKeys", &PostBossBattleSceneWithPortraits::scriptKeys)
        .Field("levelMusicSFX_OnStart", &PostBossBattleSceneWithPortraits::levelMusicSFX_OnStart)
        .Field("mDoor", &PostBossBattleSceneWithPortraits::mDoor)
        .Method("ForcePlay", &PostBossBattleSceneWithPortraits::ForcePlay)
        .Method("OnPlayPortraits", &PostBossBattleSceneWithPortraits::OnPlayPortraits);
}

void PostBossBattleSceneWithPortraits::Start() {
    CheckScriptKeys(GetObject(), scriptKeys);
    scripts = LookUpScripts(scriptDatabase, scriptKeys);
}

void PostBossBattleSceneWithPortraits::Check() {
    CheckScriptKeys(GetObject(), scriptKeys);
    // Nothing else gives the players back their controls after a boss's defeat.
    if (!mDoor) GetObject().Source().Fail("the conversation after a boss needs the door that the players leave by");
}

void PostBossBattleSceneWithPortraits::OnDestroy() {
    if (portraitSystem) portraitSystem->OnPortraitsEnded.RemoveAll(this);
}

void PostBossBattleSceneWithPortraits::ForcePlay() {
    if (std::exchange(portraitPlayed, true)) return;
    StartRoutine(WaitAndPlay());
}

Routine PostBossBattleSceneWithPortraits::WaitAndPlay() {
    co_await WaitForTicker(waitTime);
    OnPlayPortraits();
}

void PostBossBattleSceneWithPortraits::OnPlayPortraits() {
    portraitSystem = FindPortraitSystem();
    if (!portraitSystem) return;
    portraitSystem->CurrentScript = ScriptForPlayerOne(scripts);
    // Heard before the start: a conversation with nothing to play ends at once, and the players must still be led out.
    portraitSystem->OnPortraitsEnded.Add(this, &PostBossBattleSceneWithPortraits::OnPortraitsEnded);
    portraitSystem->PlayPortraits(true);
    if (portraitSystem->IsPlaying && !levelMusicSFX_OnStart.empty()) {
        MusicManager::instance()->SwitchLevelMusic(levelMusicSFX_OnStart, 0);
    }
}

Vec3 PostBossBattleSceneWithPortraits::IrisTarget() const {
    const Ref<BossBaseEntity> boss = mBossEntity ? mBossEntity : Scenes::Find<BossBaseEntity>();
    if (!boss) return {};
    // The twins' boss has no body of its own: the iris closes on the twin that took the last blow while that twin is
    // still in the room, and on the place where the boss stands after the fight once it is not.
    Ref<CombatEntity> drawn = boss;
    if (const Ref<DeravaDizUdavBossEntity> twins = boss.As<DeravaDizUdavBossEntity>()) {
        if (const Ref<SubBossBaseEntity> fallen = twins->GetBossThatGotHitLast_Died()) drawn = fallen;
    }
    if (!drawn->CharacterSprite) return {};
    return drawn->CharacterSprite->Position();
}

void PostBossBattleSceneWithPortraits::OnPortraitsEnded() {
    portraitSystem->OnPortraitsEnded.RemoveAll(this);
    const Vec3 target = IrisTarget();
    const auto leave = [door = mDoor] {
        if (door) door->ForcePlayerLeave(0, true);
    };
    // The iris closes on the boss where it is drawn, at its height plus its depth.
    if (const Ref<UI_Iris> iris = UI_Iris::FindInstance()) {
        iris->StartZoom(Vec2(target.x, target.y + target.z), leave);
    } else {
        leave();
    }
}

// The conversation at the end of a timeline cutscene

REGISTER_TYPE(TimelineFinish);

void TimelineFinish::Describe(Type<TimelineFinish>& type) {
    type.Field("scripts", &TimelineFinish::scripts)
        .Field("mDoorData", &TimelineFinish::mDoorData)
        .Field("bPlayPortrait", &TimelineFinish::bPlayPortrait);
}

void TimelineFinish::Check() {
    if (!GetComponent<engine::TimelinePlayer>())
        GetObject().Source().Fail("a TimelineFinish ends the TimelinePlayer beside it");
    if (scripts.size() != kAllCharacters.size()) GetObject().Source().Fail("scripts needs four, one for each lead");
    for (size_t i = 0; i < std::min(scripts.size(), kAllCharacters.size()); ++i) {
        if (scripts[i] && scripts[i]->CharacterLead != kAllCharacters[i]) {
            GetObject().Source().Fail(FormatText("scripts entry {0}, '{1}', must be {2}'s", i, scripts[i]->Name(),
                                                 EnumName(kAllCharacters[i])));
        }
    }
    if (mDoorData.ToScene.empty()) GetObject().Source().Fail("mDoorData must name the room that the cutscene leads to");
}

void TimelineFinish::Update() {
    if (bHaveStartedPortrait || !bPlayPortrait) return;
    const Ref<UI_PortraitDialogSystem> portraits = FindPortraitSystem();
    if (!portraits) return;
    bHaveStartedPortrait = true;
    _portraitSystem = portraits;
    const auto lead = static_cast<size_t>(GlobalSettings::instance()->Player0Character());
    portraits->CurrentScript = lead < scripts.size() ? scripts[lead] : nullptr;
    // Heard before the start: a conversation with nothing to play ends at once, and the players must still go on.
    portraits->OnPortraitsEnded.Add(this, &TimelineFinish::OnPortraitsEnded);
    portraits->PlayPortraits(false);
}

void TimelineFinish::OnDestroy() {
    if (_portraitSystem) _portraitSystem->OnPortraitsEnded.RemoveAll(this);
}

void TimelineFinish::OnPortraitsEnded() {
    _portraitSystem->OnPortraitsEnded.RemoveAll(this);
    RoomSwitch::instance()->ChangeRoom(mDoorData, -1, false);
}

} // namespace TVX
