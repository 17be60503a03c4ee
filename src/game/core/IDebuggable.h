#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

/// A component whose described properties the debug menu lists and edits by name.
class IDebuggable {
public:
    using ValueTable = std::map<std::string, Value, std::less<>>;

    virtual ~IDebuggable() = default;

    /// With a `nestedName`, reads the property of the object that this one's property of that name refers to.
    Value GetPropertyValue(std::string_view name, std::string_view nestedName = {});
    /// A number is converted to the property's own kind of number.
    void SetPropertyValue(std::string_view name, const Value& value);
    /// Sets every listed property from a table that holds this object's key.
    void UpdatePropertyValues(const ValueTable& data);

    const std::string& DebugDataKey() const { return _debugDataKey; }
    /// For each of DebugProperties, its key in a ValueTable.
    const std::vector<std::string>& DebugHashKeys() const { return _debugHashKeys; }
    const std::vector<std::string>& DebugProperties() const { return _debugProperties; }

protected:
    /// Called once a table has been applied.
    virtual void OnDebugPropertiesUpdated() {}

    /// An implementer's Describe calls this.
    template <class T>
    static Type<T>& DescribeDebugging(Type<T>& type) {
        return type.Field("_debugDataKey", &IDebuggable::_debugDataKey)
            .Field("_debugHashKeys", &IDebuggable::_debugHashKeys)
            .Field("_debugProperties", &IDebuggable::_debugProperties);
    }

private:
    std::string _debugDataKey;
    std::vector<std::string> _debugHashKeys;
    std::vector<std::string> _debugProperties;
};

} // namespace TVX
