/*
 * Needs both the playing mark and a current message to report speech.
 */
#include "game/world/TickerSpeaking.h"

#include "game/hud/UI_DialogSystem.h"

namespace TVX {

bool TickerSpeaking(const UI_DialogSystem& ticker) {
    return ticker.Playing() && ticker.CurrentMessage() != nullptr;
}

} // namespace TVX
