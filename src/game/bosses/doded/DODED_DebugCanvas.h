#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A canvas of developer read-outs for the fight, hidden unless someone switches it on.
class DODED_DebugCanvas : public Component {
public:
    static void Describe(Type<DODED_DebugCanvas>& type);

private:
    void Start() override;

    Ref<SceneObject> _canvas;
};

} // namespace TVX
