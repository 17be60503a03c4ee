/*
 * Start rewinds a sound's clock, Stop ends it at once or begins a fade, and Advance moves position
 * and fade along until one of them runs out.
 */
#include "engine/audio/internal/Playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Playback::Start() {
    state = PlaybackState::Playing;
    seconds = 0;
    fade = 1;
    fading = false;
    justStarted = true;
}

void Playback::Stop(StopMode mode) {
    // A paused sound is already silent, and its fade would never end.
    fading = mode == StopMode::FadeOut && state != PlaybackState::Stopped && !paused && event->fadeOutSeconds > 0;
    state = fading ? PlaybackState::Stopping : PlaybackState::Stopped;
}

void Playback::Advance(float elapsed) {
    // The clock holds at 0 while justStarted is set, so the opening is not skipped.
    if (state == PlaybackState::Stopped || paused || justStarted) return;

    if (fading) fade = std::max(0.0f, fade - elapsed / event->fadeOutSeconds);
    if (fade == 0 || seconds >= event->seconds) {
        state = PlaybackState::Stopped;
        return;
    }
    seconds += elapsed;
    if (event->loops) {
        seconds = std::fmod(seconds, event->seconds);
    } else if (seconds >= event->seconds) {
        seconds = event->seconds;
        // The sound rests at its end until the next Advance, whose check above then stops it.
        state = PlaybackState::Stopping;
    }
}

} // namespace engine
