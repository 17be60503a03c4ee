/*
 * Starts, pauses and stops sounds in step with the life of scene objects. The components share the
 * Play helper and keep the handle it returns to steer the sound later. One component follows its
 * own enabling and disabling, one is a singleton whose sound is attached to its object, and one
 * runs a loop while at least one registered hazard is active.
 */
#include "game/space/audio/SoundEmitters.h"

#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"

namespace TVX {
namespace {

/// The instance frees itself once it has stopped; until then it can be steered.
EventInstance Play(const EventPath& path) {
    const EventInstance sound = Audio::CreateInstance(path);
    sound.Start();
    sound.Release();
    return sound;
}

// Only a time scale of exactly 0 pauses; slow motion, such as 0.5, leaves the sound running.
// Called on each update, this also resumes it.
void PauseWithTheGame(EventInstance sound) {
    sound.SetPaused(Time::Scale() == 0);
}

} // namespace

REGISTER_TYPE(TVXPlayAudioOnEnableDisable);

void TVXPlayAudioOnEnableDisable::Describe(Type<TVXPlayAudioOnEnableDisable>& type) {
    type.Field("_PlayMode", &TVXPlayAudioOnEnableDisable::_PlayMode)
        .Field("_StopOnDestroy", &TVXPlayAudioOnEnableDisable::_StopOnDestroy)
        .Field("_soundToPlay", &TVXPlayAudioOnEnableDisable::_soundToPlay);
}

void TVXPlayAudioOnEnableDisable::OnEnable() {
    // The two enable modes start alike and differ in OnDisable, which stops one and lets the other
    // play out. NoAutoPlay matches no branch in either method.
    if (_PlayMode == PlayMode::OnEnableOneTime || _PlayMode == PlayMode::OnEnableUntilDisable)
        _eventInstance = Play(_soundToPlay);
}

void TVXPlayAudioOnEnableDisable::OnDisable() {
    if (_PlayMode == PlayMode::OnEnableUntilDisable) _eventInstance.Stop(StopMode::FadeOut);
    if (_PlayMode == PlayMode::OnDisableOneTime) _eventInstance = Play(_soundToPlay);
}

void TVXPlayAudioOnEnableDisable::Update() {
    PauseWithTheGame(_eventInstance);
}

void TVXPlayAudioOnEnableDisable::OnDestroy() {
    if (_StopOnDestroy) _eventInstance.Stop(StopMode::FadeOut);
}

REGISTER_TYPE(PanDownAudioPlayer);

void PanDownAudioPlayer::Describe(Type<PanDownAudioPlayer>& type) {
    type.Field("m_panDownSFXEventPath", &PanDownAudioPlayer::m_panDownSFXEventPath)
        .Method("PlayPanDownSFX", &PanDownAudioPlayer::PlayPanDownSFX)
        .Method("StopPanDownSFX", &PanDownAudioPlayer::StopPanDownSFX)
        .Method("DestroyMe", &PanDownAudioPlayer::DestroyMe);
}

void PanDownAudioPlayer::Awake() {
    // A second instance removes itself before touching the shared reference, so the first stays in
    // charge.
    if (_instance) return DestroyComponent();
    _instance = this;
    m_rigidBody = GetComponent<RigidBody>();
    GetObject().KeepAcrossSceneLoads();
}

void PanDownAudioPlayer::PlayPanDownSFX() {
    m_panDownSFXEvent = Play(m_panDownSFXEventPath);
    // The body moves the object, and the sound goes with the object.
    m_panDownSFXEvent.AttachTo(&GetObject());
}

REGISTER_TYPE(SoundEnableOnAndOffWhenGroundChasingExist);

void SoundEnableOnAndOffWhenGroundChasingExist::Describe(Type<SoundEnableOnAndOffWhenGroundChasingExist>& type) {
    type.Field("_className", &SoundEnableOnAndOffWhenGroundChasingExist::_className)
        .Field("_sfx_ToPlay", &SoundEnableOnAndOffWhenGroundChasingExist::_sfx_ToPlay);
}

void SoundEnableOnAndOffWhenGroundChasingExist::EnableSound(SceneObject& hazard) {
    // Only the first hazard starts the loop; later ones just join the list and prolong it.
    if (lstSceneObjects.empty()) _eventInstance = Play(_sfx_ToPlay);
    lstSceneObjects.emplace_back(hazard);
    bEnable = true;
}

bool SoundEnableOnAndOffWhenGroundChasingExist::IsStillActive() const {
    // An empty reference and an inactive hazard both count as gone; with one of two still active,
    // the loop goes on.
    return std::ranges::any_of(lstSceneObjects,
                               [](const Ref<SceneObject>& hazard) { return hazard && hazard->ActiveSelf(); });
}

void SoundEnableOnAndOffWhenGroundChasingExist::Update() {
    if (!bEnable) return;
    if (!IsStillActive()) {
        _eventInstance.Stop(StopMode::FadeOut);
        // Emptying the list is what lets the next EnableSound start a fresh loop.
        lstSceneObjects.clear();
        bEnable = false;
    }
    PauseWithTheGame(_eventInstance);
}

} // namespace TVX
