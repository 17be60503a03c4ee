#pragma once

#include <string>

#include "game/core/Game.h"

namespace TVX {

class UI_SceneTransitioner;

/// A scene switch for wired calls: a fade and a load, of which the scene loader and its listeners hear nothing.
class SimpleSceneLoad : public Component {
public:
    static void Describe(Type<SimpleSceneLoad>& type);

    void LoadScene(std::string sceneName);

private:
    void OnFadeOutComplete();
    Routine SwitchWhenReady();

    /// Empty for the game's own fader.
    Ref<UI_SceneTransitioner> _transitioner;
    std::string _nextScene;
};

} // namespace TVX
