#pragma once

#include <vector>

#include "engine/input/Controls.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace TVX {

/// One developer key and what it does.
struct DeveloperKey {
    static void Describe(Type<DeveloperKey>& type);

    engine::Key key = engine::Key::F1;
    SceneEvent action;
};

/// Function keys for the developer tools, which nothing else in the game opens. They work at any time scale.
class DeveloperKeys : public Component {
public:
    static void Describe(Type<DeveloperKeys>& type);

    /// The panels that live outside any scene, for the keys to reach.
    static void ToggleSceneInfo();
    static void ToggleStatistics(int section);

private:
    void Update() override;

    std::vector<DeveloperKey> _keys;
};

} // namespace TVX
