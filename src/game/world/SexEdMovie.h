#pragma once

#include <string_view>

#include "engine/audio/Audio.h"
#include "game/core/Game.h"

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace TVX {

/// A film that plays in the room as a sprite animation with its own sound, from the moment the room loads.
class SexEdMovie : public Component {
public:
    static constexpr std::string_view MovieAudioBank = "movies";

    static void Describe(Type<SexEdMovie>& type);

    bool IsPlaying() const { return _isPlaying; }

private:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override { _isQuitting = true; }
    void OnDestroy() override;

    Routine PlayMovie();

    EventPath _movieSound;
    EventInstance _movieSoundInstance;
    Ref<Animator> _animator;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _moviePaused = false;
    bool _isQuitting = false;
    bool _isPlaying = false;
};

} // namespace TVX
