#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Template;
} // namespace engine

namespace TVX {

/// A wait that lasts while the active scene is not the main menu.
Wait WaitForMainMenu();

/// The root of the gameplay interface, made once in a run: it creates the interface's pieces from a list, paced,
/// orders its children, and hides a named set of them while the main menu shows.
class UI_GameplayCanvas : public Component {
public:
    /// One piece to create, and where.
    struct TransformTemplate {
        static void Describe(Type<TransformTemplate>& type);

        std::string TemplateName;
        Ref<Template> Template;
        /// None means the canvas itself.
        Ref<SceneObject> Parent;
    };

    static void Describe(Type<UI_GameplayCanvas>& type);
    static Ref<SceneObject> Instance() { return s_instance; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Routine SpawnTemplates();
    void SortChildren();
    void OnLoadingSceneFinished();
    Routine WatchForMainMenu();
    Routine MainMenuPass();
    void ShowPieces();
    Routine HidePieces();

    static inline Ref<SceneObject> s_instance;

    std::vector<TransformTemplate> _templatesToSpawn;
    float _timeBetweenTemplates = 0.05f;
    std::vector<std::string> _childSortOrder;
    std::vector<std::string> _disableOnMainMenu;
    std::vector<Ref<SceneObject>> disableOnMainMenuObjects;
    bool _spawned = false;
};

} // namespace TVX
