#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"

namespace TVX {

/// Plays the sounds that its object's animation events name.
class SfxAttachmentPlayer : public Component {
public:
    static void Describe(Type<SfxAttachmentPlayer>& type);

    void SfxAttachment_audio(const EventPath& path) const { Audio::PlayOneShot(path, Position()); }
    /// The sound is cut off when the fighter on this object is hurt.
    void SfxAttachment_audio_PlayUntilGetHit(const EventPath& path);
    void StopAllSound();

private:
    void Start() override;
    void OnDestroy() override;

    std::vector<EventInstance> _ListEventInstance;
    bool _isOnFighter = false;
};

} // namespace TVX
