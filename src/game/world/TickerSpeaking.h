#pragma once

namespace TVX {

class UI_DialogSystem;

/// Whether a line is on the dialog ticker now. Its own playing mark outlasts the last line of a queue, so whatever
/// waits for the ticker to fall silent asks this instead.
bool TickerSpeaking(const UI_DialogSystem& ticker);

} // namespace TVX
