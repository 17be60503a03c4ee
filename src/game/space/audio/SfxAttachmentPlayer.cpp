/*
 * Plays animation sounds at the object's position and keeps handles to those that may have to end
 * early. On a fighter, damage or destruction stops the kept sounds; on other objects they play out
 * unless StopAllSound is called.
 */
#include "game/space/audio/SfxAttachmentPlayer.h"

#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"

namespace TVX {

REGISTER_TYPE(SfxAttachmentPlayer);

void SfxAttachmentPlayer::Describe(Type<SfxAttachmentPlayer>& type) {
    type.Method("SfxAttachment_audio", &SfxAttachmentPlayer::SfxAttachment_audio)
        .Method("SfxAttachment_audio_PlayUntilGetHit", &SfxAttachmentPlayer::SfxAttachment_audio_PlayUntilGetHit)
        .Method("StopAllSound", &SfxAttachmentPlayer::StopAllSound);
}

void SfxAttachmentPlayer::Start() {
    const Ref<CombatEntity> fighter = GetComponent<CombatEntity>();
    _isOnFighter = fighter && fighter->Fsm;
    if (_isOnFighter) fighter->OnEntityDamaged.Add(this, &SfxAttachmentPlayer::StopAllSound);
}

void SfxAttachmentPlayer::OnDestroy() {
    if (_isOnFighter) StopAllSound();
}

void SfxAttachmentPlayer::SfxAttachment_audio_PlayUntilGetHit(const EventPath& path) {
    // Drops handles that are no longer valid, so finished sounds do not pile up in the list.
    std::erase_if(_ListEventInstance, [](const EventInstance& sound) { return !sound.IsValid(); });
    const EventInstance& sound = _ListEventInstance.emplace_back(Audio::CreateInstance(path));
    sound.SetPosition(Position());
    sound.Start();
    // Releasing right after the start lets the instance free itself when it ends, while the kept
    // handle can still stop it.
    sound.Release();
}

void SfxAttachmentPlayer::StopAllSound() {
    for (const EventInstance& sound : _ListEventInstance) sound.Stop(StopMode::Immediate);
    _ListEventInstance.clear();
}

} // namespace TVX
