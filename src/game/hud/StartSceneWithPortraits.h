#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"
#include "game/hud/PortraitConversation.h"

namespace TVX {

class BossBaseEntity;
class Data_DialogScriptDatabase;
class Door;
class Player;
class PlayerInput;
class SubBossBaseEntity;
class TVX_Event;
class UI_PortraitDialogSystem;
struct DialogLine;

/// A scene's reaction to the lines whose voice path holds `VO_ID`; an empty one hears every line.
struct ActionToPlayDuringVO {
    static void Describe(Type<ActionToPlayDuringVO>& type);

    std::string VO_ID;
    SceneEvent m_EventToCall;
};

/// Plays a conversation as the scene starts, once per story flag, and then starts the boss fight or lets the scene's
/// wiring take the players on.
class StartSceneWithPortraits : public Component {
public:
    static void Describe(Type<StartSceneWithPortraits>& type);

    /// False once the flag has fired.
    bool CanBePlayed() const;
    void OnPlayPortraits();
    void PlayPortraits();
    void UnlockPlayerInput();
    const ScriptsByLead& GetScripts() const { return scripts; }
    /// Takes the players through the door, once.
    void ForcePlayerToUseDoor();
    /// Takes them through with the door's own fade, unless ForcePlayerToUseDoor already has.
    void FinishPortrait_Callback();
    /// A scene set to skip its opening conversation while it is being worked on.
    bool SkipsOpening() const { return DEBUGSKIP; }
    /// The conversation will still play: it has neither begun nor been passed over.
    bool IsAhead() const { return !bBegun && !DEBUGSKIP && (CanBePlayed() || NegateEventCheck); }

private:
    void Start() override;
    void OnDestroy() override;
    void Check() override;

    void OnPlayersLoaded();
    Routine WaitAndPlay();
    void OnLineStart(const DialogLine& line);
    void OnPortraitsEnded();
    void StartBossFightNow();

    bool NegateEventCheck = false;
    bool DEBUGSKIP = false;
    float waitTime = 0.1f;
    Ref<Data_DialogScriptDatabase> scriptDatabase;
    std::vector<std::string> scriptKeys;
    ScriptsByLead scripts;
    Ref<TVX_Event> dontPlayIfFiredEvent;
    EventPath levelMusicSFX_OnFinish;
    bool killMusic_OnFinish = false;
    bool StartBossFight = true;
    std::vector<ActionToPlayDuringVO> allActionDuringLine;
    float DelayBeforeCallingOnFinishPortrait = -1;
    SceneEvent OnFinishPortrait;
    bool ClearAtEnd = true;
    /// The bodies of a boss that fights in more than one, held idle with it.
    std::vector<Ref<SubBossBaseEntity>> SubBossEntity;
    Ref<Door> door;

    std::vector<Ref<PlayerInput>> allPlayerInput;
    Ref<BossBaseEntity> mBossEntity;
    Ref<UI_PortraitDialogSystem> portraitSystem;
    bool bDoorCalled = false;
    bool bBegun = false;
};

} // namespace TVX
