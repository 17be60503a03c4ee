#include "game/hud/PostBossBattleSceneWithPortraits.h"

#include <utility>

#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/SubBossBaseEntity.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_Iris.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/Door.h"

namespace TVX {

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
    portraitSystem = UI_DialogSystem::Portraits();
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

} // namespace TVX
