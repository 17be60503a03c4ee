#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/Object.h"

namespace engine {

class Node;
class ObjectScope;

/// Where a value is being read: what its references are relative to.
struct ReadContext {
    /// The asset file whose entries go by their bare names, without its extension.
    std::string_view file{};
    /// The object that the value belongs to, if any.
    const ObjectScope* scope = nullptr;
};

/// Leads from each original to its copy while a tree of objects is copied.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// What the engine can do with values of one C++ type without knowing it. There is one for each type, so they
/// compare by address: see kValueType in Codec.h.
struct ValueType {
    const std::type_info& id;
    std::shared_ptr<void> (*create)();
    void (*assign)(void* to, const void* from);
    void (*read)(void* value, const Node& node, const ReadContext& context);
    /// Turns an assigned value into a copy of its own that points at the copied objects. Null if there is no need.
    void (*rebind)(void* value, const CopyMap& copies);
    /// Both null unless the type is a Ref.
    Object* (*toObject)(const void* value);
    void (*fromObject)(void* value, Object* object);

    /// References convert to one another when the call is made.
    bool Accepts(const ValueType& other) const { return this == &other || (fromObject && other.toObject); }
};

/// A value of any type, lent for the length of a call.
struct ValueView {
    const ValueType* type = nullptr;
    const void* data = nullptr;
};

/// An immutable value of any type: a parsed argument, a clip's key, a property in the debug menu.
class Value {
public:
    Value() = default;
    Value(const ValueType& type, std::shared_ptr<const void> data) : _type(&type), _data(std::move(data)) {}
    static Value Read(const ValueType& type, const Node& node, const ReadContext& context);

    explicit operator bool() const { return _type != nullptr; }
    operator ValueView() const { return {_type, _data.get()}; }

    /// Null if it holds another type.
    template <class V>
    const V* As() const {
        return _type && _type->id == typeid(V) ? static_cast<const V*>(_data.get()) : nullptr;
    }

    Value Rebound(const CopyMap& copies) const;

private:
    const ValueType* _type = nullptr;
    std::shared_ptr<const void> _data;
};

} // namespace engine
