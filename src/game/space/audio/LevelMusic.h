#pragma once

#include "game/space/audio/MusicManager.h"

namespace TVX {

class TVX_Event;

/// A scene's music, with another piece for after a story flag has fired. No path means silence.
class LevelMusic : public Component {
public:
    static void Describe(Type<LevelMusic>& type);

    void PlayMusic();

private:
    void Awake() override;
    void OnDestroy() override;

    Routine LoadLevelMusic();

    /// The music waits for PlayMusic.
    bool IsDelayed = false;
    bool StopOnSceneUnLoad = false;
    MusicPath m_levelMusicEventSFX;
    Ref<TVX_Event> TVXEvent_ToUseOtherSFX;
    MusicPath m_levelMusicEventSFX_WithTVXEventCalled;
};

/// Level music whose mix follows the player across the room.
class ArcadeLevelMusic : public LevelMusic {
    void Update() override;

    Ref<SceneObject> getPlayerObject();

    Ref<SceneObject> sceneObjectPlayer;
};

} // namespace TVX
