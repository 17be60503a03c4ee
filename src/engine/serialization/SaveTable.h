#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/serialization/GraphCoding.h"

namespace engine {

/// Values by key, read and written as one MS-NRBF stream. It holds bool, int32_t, uint32_t, float, strings,
/// enumerations and null, and the lists, arrays and records named as `Kinds`. Storing anything else does not compile,
/// so what was written can be read.
template <class... Kinds>
class SaveTable {
public:
    /// Any bytes give a table or a SaveError, in time and memory proportional to their number.
    static SaveTable FromBytes(std::string_view bytes) {
        GraphDecoder decoder(bytes);
        const auto [keys, values] = decoder.RootTable();
        SaveTable table;
        for (size_t i = 0; i < keys.size(); ++i) {
            std::optional<std::string> key;
            decoder.Decode(keys[i], key);
            if (!key || table.Has(*key)) throw SaveError("unreadable save: a key is null or repeated");
            table._entries.emplace(std::move(*key), DecodeEntry(decoder, values[i]));
        }
        return table;
    }

    /// Equal tables give equal bytes.
    std::string ToBytes() const {
        GraphEncoder encoder;
        std::vector<ObjectGraph::Value> keys, values;
        for (const auto& [key, entry] : _entries) {
            keys.push_back(encoder.Encode(key));
            values.push_back(std::visit([&](const auto& value) { return encoder.Encode(value); }, entry));
        }
        return std::move(encoder).Finish(std::move(keys), std::move(values)).ToBytes();
    }

    bool Has(std::string_view key) const { return _entries.contains(key); }

    /// `fallback` is for an absent key only. A value of another kind is a SaveError, except that any enumeration or
    /// int32_t reads as any enumeration, and null reads as any pointer or string.
    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        const auto found = _entries.find(key);
        if (found == _entries.end()) return fallback;
        const Entry& entry = found->second;
        if constexpr (std::is_enum_v<T>) {
            if (const auto* value = std::get_if<SavedEnum>(&entry)) return static_cast<T>(value->number);
            if (const auto* number = std::get_if<int32_t>(&entry)) return static_cast<T>(*number);
        } else {
            using Stored = std::conditional_t<std::same_as<T, std::optional<std::string>>, std::string, T>;
            if (const auto* value = std::get_if<Stored>(&entry)) return *value;
            if (!SavedPrimitive<T> && !SavedRecord<T> && std::holds_alternative<std::monostate>(entry)) return {};
        }
        throw SaveError("the saved value of " + found->first + " is not of type " + SavedTypeName<T>());
    }

    /// Shared lists, arrays and records are kept, not copied: later changes to them are saved too.
    template <class T>
    void Set(std::string_view key, const T& value) {
        _entries.insert_or_assign(std::string(key), ToEntry(value));
    }

    void Remove(std::string_view key) { _entries.erase(std::string(key)); }
    void Clear() { _entries.clear(); }

    /// Sorted.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, entry] : _entries) keys.push_back(key);
        return keys;
    }

private:
    using Entry = std::variant<std::monostate, bool, int32_t, uint32_t, float, std::string, SavedEnum, Kinds...>;

    template <class T>
    static Entry ToEntry(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return SavedEnum{SavedTypeName<T>(), static_cast<int32_t>(value)};
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(value);
        } else if constexpr (std::same_as<T, std::optional<std::string>>) {
            return value ? Entry(*value) : Entry();
        } else {
            if constexpr (requires { value == nullptr; }) {
                if (value == nullptr) return {};
            }
            return Entry(std::in_place_type<T>, value);
        }
    }

    static Entry DecodeEntry(GraphDecoder& decoder, const ObjectGraph::Value& value) {
        Entry entry;
        if (std::holds_alternative<std::monostate>(value)) return entry;
        if (!DecodeAsOneOf<bool, int32_t, uint32_t, float, std::string, Kinds...>(decoder, value, entry)) {
            if (!decoder.IsEnum(value)) decoder.FailType(value, "a kind of value that is saved");
            decoder.Decode(value, entry.template emplace<SavedEnum>());
        }
        return entry;
    }

    template <class... T>
    static bool DecodeAsOneOf(GraphDecoder& decoder, const ObjectGraph::Value& value, Entry& entry) {
        const auto decodeAs = [&]<class Kind>(std::type_identity<Kind>) {
            if (decoder.TypeOf(value) != SavedTypeName<Kind>()) return false;
            decoder.Decode(value, entry.template emplace<Kind>());
            return true;
        };
        return (decodeAs(std::type_identity<T>()) || ...);
    }

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace engine
