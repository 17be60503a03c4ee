/*
 * Reveals a text letter by letter, moving between the states Idle, Playing, Paused and Done.
 * Restart copies the text and the duration, so later changes to the public fields wait for the
 * next Restart. Update then adds up the time and calls Show, until Complete ends it.
 */
#include "engine/ui/Typewriter.h"

#include "engine/base/Time.h"
#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"

namespace engine {

REGISTER_TYPE(Typewriter);

void Typewriter::Describe(Type<Typewriter>& type) {
    type.Field("endText", &Typewriter::endText)
        .Field("duration", &Typewriter::duration)
        .Field("autoPlay", &Typewriter::autoPlay)
        .Method("Restart", &Typewriter::Restart)
        .Method("Complete", &Typewriter::Complete);
}

void Typewriter::Start() {
    if (autoPlay && _state == State::Idle && !endText.empty()) Restart();
}

void Typewriter::Update() {
    if (!IsPlaying()) return;
    _elapsed += Time::UnscaledDeltaTime();
    // Tested before the division, so a duration of 0 completes here and never divides by zero.
    if (_elapsed >= _typedDuration) return Complete();
    Show(_elapsed / _typedDuration);
}

void Typewriter::Restart() {
    _typedText = endText;
    _typedDuration = duration;
    _elapsed = 0;
    _state = State::Playing;
    Show(0);
}

void Typewriter::Play() {
    if (_state == State::Paused) _state = State::Playing;
}

void Typewriter::Pause() {
    if (IsPlaying()) _state = State::Paused;
}

void Typewriter::Rewind() {
    if (_state == State::Idle) return;
    // Applies after Done as well, so Play can type the same text again.
    _state = State::Paused;
    _elapsed = 0;
    GetComponent<TextField>()->SetText("");
}

void Typewriter::Complete() {
    if (_state == State::Idle || _state == State::Done) return;
    _state = State::Done;
    GetComponent<TextField>()->SetText(_typedText);
}

void Typewriter::Show(float share) {
    TextField& field = *GetComponent<TextField>();
    // Puts the text back after Rewind has emptied the field. At a share of 0.25, 20 letters show
    // 5.
    if (field.GetText() != _typedText) field.SetText(_typedText);
    field.SetVisibleLetters(RoundToInt(share * static_cast<float>(field.LetterCount())));
}

} // namespace engine
