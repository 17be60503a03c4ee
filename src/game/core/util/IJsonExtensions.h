#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

/// Reads loosely typed JSON values: a number may stand for a text, a text for a number, and null for anything.
namespace TVX::IJsonExtensions {

/// Empty for null.
std::string TextOf(const nlohmann::json& input);
/// Of a number, a boolean, or a text that spells one.
double NumberOf(const nlohmann::json& input);

/// Throws for a number that does not parse or fit, and for a name that the enumeration lacks.
template <class T>
T Convert(const nlohmann::json& input) {
    T result{};
    if (input.is_null()) return result;

    if constexpr (std::is_same_v<T, std::string>) {
        result = TextOf(input);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        result = input;
    } else if constexpr (std::is_enum_v<T>) {
        result = engine::ParseEnum<T>(TextOf(input)).value();
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>) {
        result = static_cast<T>(NumberOf(input));
    } else if constexpr (std::is_integral_v<T>) {
        const double whole = std::nearbyint(NumberOf(input));
        const bool fits =
            whole >= std::numeric_limits<T>::min() && whole < std::ldexp(1, std::numeric_limits<T>::digits);
        if (!fits) throw std::out_of_range(TextOf(input) + " is out of range");
        result = static_cast<T>(whole);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [key, value] : input.get_ref<const nlohmann::json::object_t&>()) {
            result.emplace(Convert<typename T::key_type>(key), Convert<typename T::mapped_type>(value));
        }
    } else if constexpr (requires { result.emplace_back(); }) {
        for (const nlohmann::json& element : input.get_ref<const nlohmann::json::array_t&>()) {
            result.push_back(Convert<typename T::value_type>(element));
        }
    } else {
        engine::Log::Error("Could not convert object {0} to type {1}", TextOf(input), engine::ShortName(typeid(T)));
    }
    return result;
}

/// The default when there is no such key.
template <class T>
T Pull(const nlohmann::json& inData, const std::string& key) {
    return inData.contains(key) ? Convert<T>(inData[key]) : T{};
}

} // namespace TVX::IJsonExtensions
