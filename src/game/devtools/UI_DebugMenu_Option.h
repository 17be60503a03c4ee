#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"
#include "game/core/scenes/SceneLoader.h"

namespace engine {
class Template;
class Text;
} // namespace engine

namespace TVX {

class IDebuggable;
class UI_DebugMenu_InputSelectable;
class UI_DebugMenu_ValueHolder;

/// One row of the debug menu: a debuggable object and an entry for each of its listed properties. A change of any
/// entry writes every entry's value back to the object.
class UI_DebugMenu_Option : public Component {
public:
    static void Describe(Type<UI_DebugMenu_Option>& type);

    /// `closeMenu` answers back on the row, `onDeselectAction` back on each entry.
    void Init(Ref<IDebuggable> debuggable, const std::function<void()>& closeMenu,
              const std::function<void()>& onDeselectAction);
    void OnValueChanged();

    Ref<UI_DebugMenu_InputSelectable> Selectable() const { return _selectable; }
    const std::vector<Ref<UI_DebugMenu_ValueHolder>>& ValueHolders() const { return _valueHolders; }

private:
    Ref<Text> _titleText;
    Ref<Template> _valueHolder;
    Ref<SceneObject> _valueHolderSpawnParent;
    Ref<UI_DebugMenu_InputSelectable> _selectable;
    std::vector<Ref<UI_DebugMenu_ValueHolder>> _valueHolders;
    Ref<IDebuggable> _debuggable;
};

/// One value of the debug menu: a switch that flips, a number that steps by a chosen amount, or a scene to load.
class UI_DebugMenu_ValueHolder : public Component {
public:
    enum class ValueHolderType { Boolean, Float, Scene };

    static void Describe(Type<UI_DebugMenu_ValueHolder>& type);

    /// Takes the kind from the value: a bool, a float or a scene row. Any other value leaves the authored kind.
    void Init(std::string parameterName, const Value& parameter);
    /// Loads the scene, adds the step or flips the switch, then tells the row.
    void SetValue();
    void ChangeFloatIncrementAmount(bool positive);
    void ToggleSelected(bool selected);
    void HandleBoolean() { _currentBooleanValue = !_currentBooleanValue; }
    void HandleFloat() { _currentFloatValue += _currentIncrement; }
    /// Empty for a scene entry.
    Value GetValue() const;

    ValueHolderType HolderType() const { return _holderType; }
    const std::string& ParameterName() const { return _parameterName; }
    float CurrentIncrement() const { return _currentIncrement; }
    std::string Label() const;

    Event<> OnValueChanged;

private:
    void Start() override;
    void Update() override;

    void UpdateDisplay();
    void ShowIncrement();
    void HandleScene();

    ValueHolderType _holderType = ValueHolderType::Boolean;
    std::string _parameterName;
    bool _currentBooleanValue = false;
    float _currentFloatValue = 0;
    SceneLoader::Row _currentSceneValue;
    Ref<Text> _valueNameText;
    Ref<Text> _incrementHolder;
    std::vector<float> _incrementAmounts{-1000, -100, -10, -1, -0.1f, -0.01f, 0.01f, 0.1f, 1, 10, 100, 1000};
    float _currentIncrement = 1;
    int _currentIncrementIndex = 0;
    bool _isBoolean = false;
    bool _isFloat = false;
    bool _isScene = false;
};

} // namespace TVX
