/*
 * Registers one cutscene's movie name and start frame with the type system, by field name.
 */
#include "game/hud/CinematicManager.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"

namespace TVX {

void CinematicManager::Cinematic::Describe(Type<Cinematic>& type) {
    type.Field("MovieName", &Cinematic::MovieName).Field("ClipStartFrame", &Cinematic::ClipStartFrame);
}

} // namespace TVX
