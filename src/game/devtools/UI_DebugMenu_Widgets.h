#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"

namespace engine {
class RectTransform;
class Template;
} // namespace engine

namespace TVX {

class UI_DebugMenu_ValueHolder;

/// A debug menu row that folds open to show its entries, over real time.
class UI_DebugMenu_OpenDropdown : public Component {
public:
    static void Describe(Type<UI_DebugMenu_OpenDropdown>& type);

    void ToggleDropdown(bool open) { _open = open; }
    void DebugToggleOpen() { _open = !_open; }
    bool IsOpen() const { return _open; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// Moves the timer on by `step` seconds and sizes the fold by it.
    void Fold(float step);

    Ref<RectTransform> _mask;
    Ref<RectTransform> _container;
    float _openTime = 0;
    Curve _openCurve;
    float _minHeight = 0;
    Ref<RectTransform> _rect;
    float _openTimer = 0;
    bool _open = false;
};

/// Lists, as entries that load them, the scenes of the scene table whose names hold a prefix.
class UI_DebugMenu_SceneOptionLoader : public Component {
public:
    static void Describe(Type<UI_DebugMenu_SceneOptionLoader>& type);

    /// Replaces the entries with one for each matching scene.
    void SpawnParameters();
    const std::vector<Ref<UI_DebugMenu_ValueHolder>>& Entries() const { return _spawnedParameters; }

private:
    void Awake() override;

    void EnlistEntry(SceneObject& entry);

    std::string _worldPrefix;
    Ref<SceneObject> _sceneLoader;
    Ref<Template> _debugParameter;
    Ref<SceneObject> _debugParameterSpawnParent;
    std::vector<Ref<UI_DebugMenu_ValueHolder>> _spawnedParameters;
};

/// A button slot kept for the level-up panel; it shows nothing.
class DEBUG_ShowLevelUpIndicator : public Component {
public:
    static void Describe(Type<DEBUG_ShowLevelUpIndicator>& type);

    void ShowIndicator() {}
};

} // namespace TVX
