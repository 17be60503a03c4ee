/*
 * Picks a scene's music when the component wakes and, if so set, stops the music when it is
 * destroyed. Awake starts a routine that waits for the audio services before calling PlayMusic,
 * which chooses between two paths by a story flag. The arcade variant also feeds the player's x
 * position to the current music on each update.
 */
#include "game/space/audio/LevelMusic.h"

#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

bool CanPlayMusic() {
    return TVXAudio::IsReady() && MusicManager::instance();
}

} // namespace

REGISTER_TYPE(LevelMusic);

void LevelMusic::Describe(Type<LevelMusic>& type) {
    type.Field("IsDelayed", &LevelMusic::IsDelayed)
        .Field("StopOnSceneUnLoad", &LevelMusic::StopOnSceneUnLoad)
        .Field("m_levelMusicEventSFX", &LevelMusic::m_levelMusicEventSFX)
        .Field("TVXEvent_ToUseOtherSFX", &LevelMusic::TVXEvent_ToUseOtherSFX)
        .Field("m_levelMusicEventSFX_WithTVXEventCalled", &LevelMusic::m_levelMusicEventSFX_WithTVXEventCalled)
        .Method("PlayMusic", &LevelMusic::PlayMusic);
}

void LevelMusic::Awake() {
    if (!IsDelayed) StartRoutine(LoadLevelMusic());
}

void LevelMusic::OnDestroy() {
    // The object can be destroyed before the services are up, so CanPlayMusic guards the call.
    if (StopOnSceneUnLoad && CanPlayMusic()) MusicManager::instance()->StopLevelMusic(0);
}

Routine LevelMusic::LoadLevelMusic() {
    co_await Until(CanPlayMusic);
    PlayMusic();
}

void LevelMusic::PlayMusic() {
    // The flag is read at the moment of the call, so one that fires later changes nothing until
    // PlayMusic runs again.
    const bool hasFired = EventManager::instance()->GetEventTimesFired(TVXEvent_ToUseOtherSFX) >= 1;
    const MusicPath& path = hasFired ? m_levelMusicEventSFX_WithTVXEventCalled : m_levelMusicEventSFX;
    if (path.empty()) {
        MusicManager::instance()->StopLevelMusic(0);
    } else {
        MusicManager::instance()->SwitchLevelMusic(path, 0);
    }
}

REGISTER_TYPE(ArcadeLevelMusic, LevelMusic);

void ArcadeLevelMusic::Update() {
    const Ref<SceneObject> player = getPlayerObject();
    const Ref<MusicManager> music = MusicManager::instance();
    if (player && music) music->GetCurrentMusicEvent().SetParameter("arcade", player->Position().x);
}

Ref<SceneObject> ArcadeLevelMusic::getPlayerObject() {
    // Looked up by tag only while the held reference is empty, not on every frame.
    if (!sceneObjectPlayer) sceneObjectPlayer = Scenes::FindWithTag("Player");
    return sceneObjectPlayer;
}

} // namespace TVX
