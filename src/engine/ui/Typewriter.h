#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Types a text into its object's text field, in real time. Words stand from the start in the line where they end up.
class Typewriter : public Component {
public:
    static void Describe(Type<Typewriter>& type);

    void Start() override;
    void Update() override;

    /// Starts over with `endText` and `duration` as they are now.
    void Restart();
    /// Goes on after Pause or Rewind.
    void Play();
    void Pause();
    /// Hides what is typed, and pauses.
    void Rewind();
    /// Shows it all at once.
    void Complete();
    /// Leaves the field as it is. Until the next Restart, the other calls do nothing.
    void Kill() { _state = State::Idle; }
    bool IsPlaying() const { return _state == State::Playing; }

    std::string endText;
    /// In seconds; may be 0.
    float duration = 1;
    /// Restarts in the first frame, if there is a text.
    bool autoPlay = false;

private:
    enum class State { Idle, Playing, Paused, Done };

    void Show(float share);

    State _state = State::Idle;
    std::string _typedText;
    float _typedDuration = 0;
    float _elapsed = 0;
};

} // namespace engine
