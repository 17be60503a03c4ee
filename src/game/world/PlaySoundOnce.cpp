/*
 * Looks the audio service up on every call, so no reference is kept between sounds.
 */
#include "game/world/PlaySoundOnce.h"

#include "game/space/audio/TVXAudio.h"

namespace TVX {

void PlaySoundOnce(std::string_view path, Vec3 at) {
    if (const Ref<TVXAudio> audio = TVXAudio::instance(); audio && !path.empty()) audio->PlayOneShot(path, at);
}

} // namespace TVX
