/*
 * Converts C++ values to and from the flat object list of an ObjectGraph, with the work for a type
 * chosen at compile time. In the encoder, Encode turns a value into a graph value; records, lists
 * and arrays go through Add, which calls Encode again for their parts and yields a Link. The
 * decoder follows those links back and checks the recorded types on the way. SavedTypeName ties
 * the two together: the name written for a type is the name demanded when it is read. Finish
 * consumes the encoder, so it comes last.
 */
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/serialization/ObjectGraph.h"
#include "engine/serialization/SavedTypes.h"

namespace engine {

/// A record lists its members, in order, in `static void SavedMembers(auto& self, auto member)`.
template <class T>
concept SavedRecord = requires { T::kSavedName; };

template <class T>
concept SavedPrimitive =
    std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, uint32_t> || std::same_as<T, float>;

/// A value of any enumeration.
struct SavedEnum {
    std::string type;
    int32_t number = 0;
};

/// The name under which a stream records a type. An enumeration gives its own through a function `SavedName(E)`.
template <class T>
std::string SavedTypeName() {
    if constexpr (std::same_as<T, bool>) {
        return std::string(ObjectGraph::kBoolean);
    } else if constexpr (std::same_as<T, int32_t>) {
        return std::string(ObjectGraph::kInt32);
    } else if constexpr (std::same_as<T, uint32_t>) {
        return std::string(ObjectGraph::kUInt32);
    } else if constexpr (std::same_as<T, float>) {
        return std::string(ObjectGraph::kSingle);
    } else if constexpr (std::convertible_to<T, std::optional<std::string>>) {
        // Strings must be caught before the tests on value_type: std::optional<std::string> has
        // one too and would otherwise be named "String[]".
        return std::string(ObjectGraph::kString);
    } else if constexpr (std::is_enum_v<T>) {
        return std::string(SavedName(T{}));
    } else if constexpr (SavedRecord<T>) {
        return std::string(T::kSavedName);
    } else if constexpr (requires { typename T::element_type; }) {
        // A smart pointer is recorded under the name of what it points to, so a shared_ptr to a
        // vector of int32_t is "ListOfInt32", the same as the vector itself.
        return SavedTypeName<typename T::element_type>();
    } else if constexpr (std::same_as<T, std::vector<typename T::value_type>>) {
        return "ListOf" + SavedTypeName<typename T::value_type>();
    } else {
        // ArrayElements ends up here, as it has a value_type but is not std::vector itself:
        // ArrayElements<float> gives "Single[]".
        return SavedTypeName<typename T::value_type>().append(ObjectGraph::kArraySuffix);
    }
}

/// Turns C++ values into the objects of a graph. What is shared in memory becomes one object.
class GraphEncoder {
public:
    using Value = ObjectGraph::Value;

    /// Ends the work, with a table as the root.
    ObjectGraph Finish(std::vector<Value> keys, std::vector<Value> values) &&;

    Value Encode(std::monostate) { return {}; }
    Value Encode(SavedPrimitive auto number) { return number; }
    Value Encode(const std::string& text);
    Value Encode(const std::optional<std::string>& text) { return text ? Encode(*text) : Value(); }
    Value Encode(const SavedEnum& value);

    template <class E>
        requires std::is_enum_v<E>
    Value Encode(E value) {
        return Encode(SavedEnum{SavedTypeName<E>(), static_cast<int32_t>(value)});
    }

    template <SavedRecord R>
    Value Encode(const R& record) {
        // A record held by value has no identity to share, so encoding it twice adds two objects.
        // One behind a shared_ptr skips Embedded and may be linked to many times.
        return Embedded(Add(record));
    }

    template <class T>
    Value Encode(const std::shared_ptr<T>& shared) {
        if (!shared) return {};
        // Identity is the address alone. A pointee must stay alive until encoding ends, or a new
        // one at the same address would be taken for it.
        if (!_shared.contains(shared.get())) _shared.emplace(shared.get(), Add(*shared));
        return _shared.at(shared.get());
    }

private:
    using Link = ObjectGraph::Link;

    template <SavedRecord R>
    Link Add(const R& record) {
        ObjectGraph::Layout layout{SavedTypeName<R>(), {}};
        std::vector<Value> values;
        // One pass fills both vectors, which keeps values[i] matched to members[i]. The type name
        // comes from the member's C++ type and not from its value, so a null pointer still records
        // what it could have pointed to.
        R::SavedMembers(record, [&]<class T>(std::string_view name, const T& member) {
            layout.members.push_back({std::string(name), SavedTypeName<T>()});
            values.push_back(Encode(member));
        });
        return AddObject(std::move(layout), std::move(values));
    }

    template <class T>
    Link Add(const ArrayElements<T>& array) {
        return AddArray(SavedTypeName<T>(), EncodeEach(array));
    }

    template <class T>
    Link Add(const std::vector<T>& list) {
        // A list takes two objects: the array with the elements, and a list object that links to
        // it. For int32_t they are named "Int32[]" and "ListOfInt32".
        return AddList(SavedTypeName<std::vector<T>>(), AddArray(SavedTypeName<T>(), EncodeEach(list)));
    }

    template <class T>
    std::vector<Value> EncodeEach(const std::vector<T>& elements) {
        std::vector<Value> values;
        values.reserve(elements.size());
        for (const T& element : elements) values.push_back(Encode(element));
        return values;
    }

    Link AddObject(ObjectGraph::Layout layout, std::vector<Value> values);
    Link AddArray(std::string_view elementType, std::vector<Value> elements);
    Link AddList(std::string type, Link array);
    Link Embedded(Link record);
    const std::string& TypeOf(Link link) const;

    ObjectGraph _graph;
    /// Not by name alone: an enumeration read from a damaged file may be called anything, and must still be saved.
    std::map<ObjectGraph::Layout, size_t> _layouts;
    std::map<const void*, Link> _shared;
};

/// Turns a graph's objects into C++ values of the types asked for, or throws SaveError. An object that is referred to
/// twice becomes one shared value.
class GraphDecoder {
public:
    using Value = ObjectGraph::Value;

    struct Table {
        const std::vector<Value>& keys;
        const std::vector<Value>& values;
    };

    explicit GraphDecoder(std::string_view bytes);

    Table RootTable() const;
    /// "null" for null.
    std::string_view TypeOf(const Value& value) const;
    bool IsEnum(const Value& value) const;
    [[noreturn]] void FailType(const Value& found, std::string_view expected) const;

    template <SavedPrimitive T>
    void Decode(const Value& value, T& number) {
        // The kind must match exactly, with no conversion: a saved int32_t is refused where a
        // uint32_t or float is asked for, even if the number would fit.
        if (!std::holds_alternative<T>(value)) FailType(value, SavedTypeName<T>());
        number = std::get<T>(value);
    }

    void Decode(const Value& value, std::string& text);
    void Decode(const Value& value, std::optional<std::string>& text);
    void Decode(const Value& value, SavedEnum& result);

    template <class E>
        requires std::is_enum_v<E>
    void Decode(const Value& value, E& result) {
        result = static_cast<E>(EnumNumber(value));
    }

    template <SavedRecord R>
    void Decode(const Value& value, R& record) {
        const ObjectGraph::Item& object = Expect(value, R::kSavedName);
        size_t index = 0;
        Descend();
        // The index ends as the number of members the C++ type lists, say 3, and that total is
        // what ExpectMemberCount is given to hold the saved object to.
        R::SavedMembers(record,
                        [&](std::string_view name, auto& member) { Decode(MemberOf(object, index++, name), member); });
        Ascend();
        ExpectMemberCount(object, index);
    }

    template <class T>
    void Decode(const Value& value, std::shared_ptr<T>& shared) {
        if (std::holds_alternative<std::monostate>(value)) return shared.reset();
        // This reference is written to after the nested Decode below, so _shared must not be
        // resized while values are being decoded.
        std::any& known = SharedValueOf(value, SavedTypeName<T>());
        // Null both for an object with no value kept yet and for one kept under another pointer
        // type; a new value is then built.
        if (const auto* earlier = std::any_cast<std::shared_ptr<T>>(&known)) {
            shared = *earlier;
            return;
        }
        shared = std::make_shared<T>();
        Decode(value, *shared);
        // Only now, so that a cycle runs into the depth limit and is never built.
        known = shared;
    }

private:
    template <class T>
    void Decode(const Value& value, ArrayElements<T>& array) {
        DecodeEach<T>(value, array);
    }

    template <class T>
    void Decode(const Value& value, std::vector<T>& list) {
        DecodeEach(ArrayOfList(value, SavedTypeName<std::vector<T>>()), list);
    }

    template <class T>
    void DecodeEach(const Value& array, std::vector<T>& elements) {
        const std::vector<Value>& values = Expect(array, SavedTypeName<ArrayElements<T>>()).values;
        // Charged before the memory is taken: 1000 elements of int32_t cost 4000 bytes of the
        // budget.
        Spend(values.size() * sizeof(T));
        elements.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) Decode(values[i], elements[i]);
    }

    const ObjectGraph::Item& Expect(const Value& value, std::string_view type) const;
    const Value& MemberOf(const ObjectGraph::Item& record, size_t index, std::string_view name) const;
    void ExpectMemberCount(const ObjectGraph::Item& record, size_t count) const;
    const Value& ArrayOfList(const Value& list, std::string_view type) const;
    int32_t EnumNumber(const Value& value) const;
    std::any& SharedValueOf(const Value& value, std::string_view type);
    void Descend();
    void Ascend() { --_depth; }
    /// Strings and value records are copied for each reference to them, which a small file could multiply.
    void Spend(size_t bytes);

    ObjectGraph _graph;
    std::vector<std::any> _shared;
    size_t _bytesLeft;
    int _depth = 0;
};

} // namespace engine
