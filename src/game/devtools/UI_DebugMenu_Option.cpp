/*
 * Shows a debuggable object as a row of editable values and carries edits back to it. The row's
 * Init makes one value holder for each listed property, listens to its change event and links it
 * under the row's selectable. SetValue on a holder changes the holder's own copy and then raises
 * the event, upon which the row gathers the copies of its holders into one table and hands that to
 * the object. A holder can also stand for a scene, in which case SetValue closes the menu and
 * starts the load before it raises the event.
 */
#include "game/devtools/UI_DebugMenu_Option.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "engine/ui/Text.h"
#include "game/core/IDebuggable.h"
#include "game/devtools/UI_DebugMenu_InputSystem.h"
#include "game/devtools/UI_DebugMenu_Manager.h"

namespace TVX {
namespace {

/// The step that a number entry starts from, and its place in the table of steps.
constexpr float kStartIncrement = 1;
constexpr int kStartIncrementIndex = 6;

/// The value under a table's own key, which marks the table as meant for its object.
constexpr int kDataKeyValue = -1;

// Used for the log line only. A float comes out in fmt's shortest form, so 0.5 reads "0.5" here
// but "0.50" in Label. An empty value, which is what a scene entry gives, reads "nothing".
std::string Shown(const Value& value) {
    if (const bool* flag = value.As<bool>()) return *flag ? "True" : "False";
    if (const float* number = value.As<float>()) return fmt::format("{}", *number);
    return "nothing";
}

} // namespace

REGISTER_TYPE(UI_DebugMenu_Option);

void UI_DebugMenu_Option::Describe(Type<UI_DebugMenu_Option>& type) {
    type.Field("_titleText", &UI_DebugMenu_Option::_titleText)
        .Field("_valueHolder", &UI_DebugMenu_Option::_valueHolder)
        .Field("_valueHolderSpawnParent", &UI_DebugMenu_Option::_valueHolderSpawnParent)
        .Field("_selectable", &UI_DebugMenu_Option::_selectable);
}

void UI_DebugMenu_Option::Init(Ref<IDebuggable> debuggable, const std::function<void()>& closeMenu,
                               const std::function<void()>& onDeselectAction) {
    _debuggable = debuggable;
    // The title is the scene object's name, so a debuggable has to be a Component as well: this
    // cast to a reference throws std::bad_cast when it is not.
    const auto& owner = dynamic_cast<Component&>(*debuggable);
    if (_titleText) _titleText->SetText(owner.GetObject().Name());
    _selectable->OnDeselect.Add(this, [closeMenu] { closeMenu(); });
    // Holders are kept in the order of DebugProperties. OnValueChanged pairs them with
    // DebugHashKeys by index alone, so a debuggable must give both lists in the same order.
    for (const std::string& name : debuggable->DebugProperties()) {
        const Ref<SceneObject> copy = Instantiate(_valueHolder, _valueHolderSpawnParent);
        const Ref<UI_DebugMenu_ValueHolder> entry = copy->GetComponent<UI_DebugMenu_ValueHolder>();
        _valueHolders.push_back(entry);
        // Init raises no change event, so building a row writes nothing back to the object.
        entry->Init(name, debuggable->GetPropertyValue(name));
        entry->OnValueChanged.Add(this, &UI_DebugMenu_Option::OnValueChanged);
        const Ref<UI_DebugMenu_InputSelectable> item = copy->GetComponent<UI_DebugMenu_InputSelectable>();
        item->OnDeselect.Add(this, [onDeselectAction] { onDeselectAction(); });
        _selectable->AddSelectable(item);
    }
}

// The event does not say which holder raised it, so the table is built anew from all of them. The
// values are the holders' copies, which were read from the object once, in Init, and are not read
// again here.
void UI_DebugMenu_Option::OnValueChanged() {
    if (!_debuggable) return;
    IDebuggable::ValueTable table;
    table[_debuggable->DebugDataKey()] = ValueOf(kDataKeyValue);
    const std::vector<std::string>& keys = _debuggable->DebugHashKeys();
    // The shorter list ends the loop: with three holders and two keys, the third value is neither
    // logged nor sent.
    for (size_t i = 0; i < _valueHolders.size() && i < keys.size(); ++i) {
        const Value value = _valueHolders[i]->GetValue();
        table[keys[i]] = value;
        Log::Info("{} = {}", keys[i], Shown(value));
    }
    _debuggable->UpdatePropertyValues(table);
}

REGISTER_TYPE(UI_DebugMenu_ValueHolder);

void UI_DebugMenu_ValueHolder::Describe(Type<UI_DebugMenu_ValueHolder>& type) {
    type.Field("_holderType", &UI_DebugMenu_ValueHolder::_holderType)
        .Field("_valueNameText", &UI_DebugMenu_ValueHolder::_valueNameText)
        .Field("_incrementHolder", &UI_DebugMenu_ValueHolder::_incrementHolder)
        .Field("_incrementAmounts", &UI_DebugMenu_ValueHolder::_incrementAmounts)
        .Method("SetValue", &UI_DebugMenu_ValueHolder::SetValue)
        .Method("ChangeFloatIncrementAmount", &UI_DebugMenu_ValueHolder::ChangeFloatIncrementAmount)
        .Method("ToggleSelected", &UI_DebugMenu_ValueHolder::ToggleSelected)
        .Method("HandleBoolean", &UI_DebugMenu_ValueHolder::HandleBoolean)
        .Method("HandleFloat", &UI_DebugMenu_ValueHolder::HandleFloat);
}

// Sets the kind and its matching copy together, because SetValue, GetValue and Label switch on the
// kind and then read just that copy. The display is refreshed last, when the name and the value
// are both in place.
void UI_DebugMenu_ValueHolder::Init(std::string parameterName, const Value& parameter) {
    _parameterName = std::move(parameterName);
    if (const bool* flag = parameter.As<bool>()) {
        _holderType = ValueHolderType::Boolean;
        _currentBooleanValue = *flag;
    } else if (const float* number = parameter.As<float>()) {
        _holderType = ValueHolderType::Float;
        _currentFloatValue = *number;
    } else if (const SceneLoader::Row* scene = parameter.As<SceneLoader::Row>()) {
        _holderType = ValueHolderType::Scene;
        _currentSceneValue = *scene;
    }
    UpdateDisplay();
}

void UI_DebugMenu_ValueHolder::Start() {
    if (_holderType == ValueHolderType::Float) ShowIncrement();
}

void UI_DebugMenu_ValueHolder::Update() {
    _isBoolean = _holderType == ValueHolderType::Boolean;
    _isFloat = _holderType == ValueHolderType::Float;
    _isScene = _holderType == ValueHolderType::Scene;
}

// The copy has to change before the event goes out, since the row's handler reads it back through
// GetValue. With a value of 2 and a step of 10, the handler already sees 12, and the label is
// written after that.
void UI_DebugMenu_ValueHolder::SetValue() {
    switch (_holderType) {
        case ValueHolderType::Scene: HandleScene(); break;
        case ValueHolderType::Float: HandleFloat(); break;
        case ValueHolderType::Boolean: HandleBoolean(); break;
    }
    OnValueChanged.Invoke();
    UpdateDisplay();
}

void UI_DebugMenu_ValueHolder::ChangeFloatIncrementAmount(bool positive) {
    if (_incrementAmounts.empty()) return;
    const int last = static_cast<int>(_incrementAmounts.size()) - 1;
    // Moves one place along the table and stops at its ends. In the default table of twelve steps,
    // going up from index 11 gives 12, which is clamped back to 11, so the step stays at 1000.
    _currentIncrementIndex = std::clamp(_currentIncrementIndex + (positive ? 1 : -1), 0, last);
    _currentIncrement = _incrementAmounts[_currentIncrementIndex];
    ShowIncrement();
}

// The step display is visible only on a selected number entry. Both selecting and deselecting put
// the step back to 1, so a step of 100 chosen on an earlier visit does not carry over to the next.
void UI_DebugMenu_ValueHolder::ToggleSelected(bool selected) {
    if (_holderType == ValueHolderType::Float) {
        if (_incrementHolder) _incrementHolder->GetObject().SetActive(selected);
        _currentIncrement = kStartIncrement;
        _currentIncrementIndex = kStartIncrementIndex;
    } else if (_incrementHolder) {
        _incrementHolder->GetObject().SetActive(false);
    }
    UpdateDisplay();
}

Value UI_DebugMenu_ValueHolder::GetValue() const {
    switch (_holderType) {
        case ValueHolderType::Boolean: return ValueOf(_currentBooleanValue);
        case ValueHolderType::Float: return ValueOf(_currentFloatValue);
        case ValueHolderType::Scene: break;
    }
    return {};
}

// The two decimals are for display only: a float of 0.001 reads "0.00" here, while GetValue still
// returns the full number.
std::string UI_DebugMenu_ValueHolder::Label() const {
    switch (_holderType) {
        case ValueHolderType::Boolean:
            return fmt::format("{}: {}", _parameterName, _currentBooleanValue ? "True" : "False");
        case ValueHolderType::Float: return fmt::format("{}: {:.2f}", _parameterName, _currentFloatValue);
        case ValueHolderType::Scene: break;
    }
    return _parameterName;
}

void UI_DebugMenu_ValueHolder::UpdateDisplay() {
    if (_valueNameText) _valueNameText->SetText(Label());
    if (_holderType == ValueHolderType::Float) ShowIncrement();
}

void UI_DebugMenu_ValueHolder::ShowIncrement() {
    if (_incrementHolder) _incrementHolder->SetText(fmt::format("{}", _currentIncrement));
}

// Without a scene row this does nothing, and the menu stays open. Otherwise the menu is closed
// first, because time stands still while it is open. ActiveScene must be set before
// LoadActiveScene, which is not told the scene through its arguments.
void UI_DebugMenu_ValueHolder::HandleScene() {
    if (!_currentSceneValue) return;
    if (const Ref<UI_DebugMenu_Manager> menu = UI_DebugMenu_Manager::Instance()) menu->CloseMenuForPlay();
    SceneLoader& loader = *SceneLoader::instance();
    loader.ActiveScene = _currentSceneValue;
    loader.LoadActiveScene(-1, false);
}

} // namespace TVX
