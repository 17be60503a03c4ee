/*
 * Reads and writes described fields by name, using a cast from the interface to DescribedObject to
 * reach the type's field list. A write is converted, checked against the field's type and only
 * then stored; a table update repeats this for each listed property.
 */
#include "game/core/IDebuggable.h"

#include "engine/types/Codec.h"

namespace TVX {
namespace {

const Field* FindProperty(const DescribedObject& owner, std::string_view name) {
    const Field* field = owner.GetType().FindField(name);
    if (!field) Log::Error("{} has no property '{}'", owner.GetType().name, name);
    return field;
}

// An int 3 becomes 3.0 for a float field, and a float 2.8 becomes 3 for an int field. Other values
// pass unchanged and are left to the caller's type check.
Value ConvertedTo(const ValueType& type, const Value& value) {
    if (value.As<int>() && type.id == typeid(float)) return ValueOf(static_cast<float>(*value.As<int>()));
    if (value.As<float>() && type.id == typeid(int)) return ValueOf(RoundToInt(*value.As<float>()));
    return value;
}

} // namespace

Value IDebuggable::GetPropertyValue(std::string_view name, std::string_view nestedName) {
    auto* owner = dynamic_cast<DescribedObject*>(this);
    if (!nestedName.empty()) {
        // The nested name is read first, on this object; `name` is then looked up on the object it
        // refers to.
        const Value nested = GetPropertyValue(nestedName);
        const ValueView view = nested;
        owner =
            nested && view.type->toObject ? dynamic_cast<DescribedObject*>(view.type->toObject(view.data)) : nullptr;
    }
    const Field* field = owner ? FindProperty(*owner, name) : nullptr;
    return field ? field->Get(*owner) : Value();
}

void IDebuggable::SetPropertyValue(std::string_view name, const Value& value) {
    auto& self = dynamic_cast<DescribedObject&>(*this);
    const Field* field = FindProperty(self, name);
    if (!field) return;
    const Value converted = ConvertedTo(*field->type, value);
    if (ValueView(converted).type != field->type) return Log::Error("'{}' cannot hold a value of that kind", name);
    field->Set(self, converted);
}

void IDebuggable::UpdatePropertyValues(const ValueTable& data) {
    if (!data.contains(_debugDataKey)) return;
    // The two lists run in parallel. A missing hash key or table entry makes `at` throw, with the
    // earlier properties already set.
    for (size_t i = 0; i < _debugProperties.size(); ++i)
        SetPropertyValue(_debugProperties[i], data.at(_debugHashKeys.at(i)));
    OnDebugPropertiesUpdated();
}

} // namespace TVX
