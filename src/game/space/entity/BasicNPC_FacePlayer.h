#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Turns a bystander, whose picture looks left, towards the players while they are all on one side.
class BasicNPC_FacePlayer : public Component {
public:
    static void Describe(Type<BasicNPC_FacePlayer>& type);

private:
    void Start() override;
    void Update() override;

    Ref<SceneObject> _avatar;
};

} // namespace TVX
