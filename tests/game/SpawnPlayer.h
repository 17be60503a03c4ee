#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/player/Player.h"

namespace TVX {

/// A player made from its character's real template, standing at that place. A scene without fighters, such as the
/// main menu, is given the registry that every fighter needs.
inline Ref<Player> SpawnPlayer(Vec3 place = {}, const std::string& character = "Ridoze") {
    if (!Scenes::Find<CombatEnitityMainManager>())
        SceneObject::Create("Registry")->AddComponent<CombatEnitityMainManager>();
    const Ref<SceneObject> object = Instantiate(Assets::Load<Template>("fighters/" + character));
    object->SetPosition(place);
    return object->GetComponent<Player>();
}

} // namespace TVX
