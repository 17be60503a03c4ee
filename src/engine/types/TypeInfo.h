#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AnyFunction.h"
#include "engine/types/ValueType.h"

namespace engine {

class TypeInfo;

/// An object whose class is registered and described: a scene object, a component or an asset.
class DescribedObject : public Object {
public:
    const TypeInfo& GetType() const { return _type ? *_type : LookUpType(); }

private:
    const TypeInfo& LookUpType() const;

    mutable const TypeInfo* _type = nullptr;
};

/// Whatever has described fields: an object or a plain record.
class Instance {
public:
    Instance(Object& object) : _address(&object) {}
    static Instance OfRecord(void* record) { return Instance(record); }

    template <class T>
    T& As() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T&>(*static_cast<Object*>(_address));
        } else {
            return *static_cast<T*>(_address);
        }
    }

private:
    explicit Instance(void* address) : _address(address) {}

    void* _address;
};

/// A named member, or a getter and setter pair.
struct Field {
    Value Get(Instance owner) const;
    /// The value is of exactly this field's type. Nothing is allocated.
    void Set(Instance owner, ValueView value) const;
    void Read(Instance owner, const Node& node, const ReadContext& context) const;
    void Copy(Instance from, Instance to, const CopyMap& copies) const;

    std::string_view name;
    const ValueType* type = nullptr;
    /// A member has `address`, and keeps its pointer in `getter`; a property has `get` and `set`.
    void* (*address)(const Field&, Instance) = nullptr;
    void (*get)(const Field&, Instance, void* result) = nullptr;
    void (*set)(const Field&, Instance, const void* value) = nullptr;
    AnyFunction getter{};
    AnyFunction setter{};
};

/// A method that content can call by name. Overloads are separate entries with one name.
struct Method {
    static constexpr size_t kMostParameters = 4;

    bool Accepts(std::span<const ValueType* const> argumentTypes) const;
    /// The arguments are of types that it accepts.
    void Invoke(Object& target, std::span<const ValueView> arguments = {}) const;

    std::string_view name;
    std::vector<const ValueType*> parameters;
    void (*call)(const Method&, Instance, const void* const* arguments) = nullptr;
    AnyFunction function;
};

/// What a class said about itself in its Describe, together with what its bases said.
class TypeInfo {
public:
    /// Null when no such class is registered.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    /// Throws when the class is not registered.
    static const TypeInfo& Of(const std::type_info& id);
    /// In order of name.
    static std::vector<const TypeInfo*> All();

    bool DerivesFrom(const TypeInfo& other) const;
    const Field* FindField(std::string_view fieldName) const;
    /// Fails at `where`, naming the nearest field.
    const Field& RequireField(std::string_view fieldName, const Node& where) const;
    const Method* FindMethod(std::string_view methodName, std::span<const ValueType* const> argumentTypes = {}) const;

    /// Reads a map of fields, passing over `otherKeys`. Fields that it does not name keep their values.
    void ReadFields(Instance owner, const Node& node, const ReadContext& context,
                    std::initializer_list<std::string_view> otherKeys = {}) const;
    void CopyFields(Instance from, Instance to, const CopyMap& copies) const;
    void RebindFields(Instance record, const CopyMap& copies) const;

    std::string name;
    const TypeInfo* base = nullptr;
    /// Counts up from 0, for tables by class.
    size_t index = 0;
    /// Null for an abstract class.
    std::unique_ptr<Object> (*create)() = nullptr;
    /// Components of lower order get each hook first.
    int order = 0;
    /// The Hook bits that a component class overrides.
    uint32_t hooks = 0;
    std::vector<Field> fields;
    std::vector<Method> methods;
};

/// Announces a class before main starts; see REGISTER_TYPE. Its description is built on first use.
struct TypeRegistration {
    TypeRegistration(std::string_view name, const std::type_info& id, const std::type_info* base,
                     void (*describe)(TypeInfo&));
};

/// Notes that content or code creates objects of a class, so that the content check can list those that nothing does.
bool MarkPlaced(const std::type_info& id);
bool IsPlaced(const TypeInfo& type);

template <class T>
inline const bool kPlacedByCode = MarkPlaced(typeid(T));

} // namespace engine
