#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"
#include "game/hud/PortraitConversation.h"

namespace TVX {

class BossBaseEntity;
class Data_DialogScriptDatabase;
class Door;
class UI_PortraitDialogSystem;

/// The conversation after a beaten boss, then an iris onto the boss and out through the room's door.
class PostBossBattleSceneWithPortraits : public Component {
public:
    static void Describe(Type<PostBossBattleSceneWithPortraits>& type);

    /// The first call plays the conversation; later ones do nothing.
    void ForcePlay();
    void OnPlayPortraits();
    bool HasPlayed() const { return portraitPlayed; }

private:
    void Start() override;
    void Check() override;
    void OnDestroy() override;

    Routine WaitAndPlay();
    void OnPortraitsEnded();
    Vec3 IrisTarget() const;

    float waitTime = 0.1f;
    Ref<Data_DialogScriptDatabase> scriptDatabase;
    std::vector<std::string> scriptKeys;
    ScriptsByLead scripts;
    EventPath levelMusicSFX_OnStart;
    Ref<Door> mDoor;

    bool portraitPlayed = false;
    Ref<BossBaseEntity> mBossEntity;
    Ref<UI_PortraitDialogSystem> portraitSystem;
};

} // namespace TVX
