#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "game/player/Player.h"

namespace TVX {

/// A player made from its character's real template, standing at that place.
inline Ref<Player> SpawnPlayer(Vec3 place = {}, const std::string& character = "Ridoze") {
    const Ref<SceneObject> object = Instantiate(Assets::Load<Template>("fighters/" + character));
    object->SetPosition(place);
    return object->GetComponent<Player>();
}

} // namespace TVX
