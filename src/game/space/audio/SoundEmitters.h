#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"

namespace engine {
class RigidBody;
} // namespace engine

namespace TVX {

/// Ties a sound to its object's being switched on or off. The sound pauses with the game.
class TVXPlayAudioOnEnableDisable : public Component {
public:
    enum class PlayMode { OnDisableOneTime, OnEnableOneTime, NoAutoPlay, OnEnableUntilDisable };

    static void Describe(Type<TVXPlayAudioOnEnableDisable>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    PlayMode _PlayMode = PlayMode::OnDisableOneTime;
    bool _StopOnDestroy = false;
    EventPath _soundToPlay;
    EventInstance _eventInstance;
};

/// One sound that follows its object and goes on across scene loads.
class PanDownAudioPlayer : public Component {
public:
    static void Describe(Type<PanDownAudioPlayer>& type);
    static Ref<PanDownAudioPlayer> instance() { return _instance; }

    void PlayPanDownSFX();
    void StopPanDownSFX() { m_panDownSFXEvent.Stop(StopMode::FadeOut); }
    void DestroyMe() { m_panDownSFXEvent.Release(); }
    const EventInstance& Sound() const { return m_panDownSFXEvent; }
    Ref<RigidBody> Body() const { return m_rigidBody; }

private:
    void Awake() override;

    static inline Ref<PanDownAudioPlayer> _instance;

    EventPath m_panDownSFXEventPath;
    EventInstance m_panDownSFXEvent;
    Ref<RigidBody> m_rigidBody;
};

/// Keeps one loop playing for as long as any chasing hazard of one class is about.
class SoundEnableOnAndOffWhenGroundChasingExist : public Component {
public:
    static void Describe(Type<SoundEnableOnAndOffWhenGroundChasingExist>& type);

    void EnableSound(SceneObject& hazard);
    bool IsStillActive() const;
    const EventInstance& Sound() const { return _eventInstance; }

    std::string _className;

private:
    void Update() override;
    void OnDestroy() override { _eventInstance.Stop(StopMode::FadeOut); }

    EventPath _sfx_ToPlay;
    std::vector<Ref<SceneObject>> lstSceneObjects;
    bool bEnable = false;
    EventInstance _eventInstance;
};

} // namespace TVX
