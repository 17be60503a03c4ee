/*
 * Reduces loosely typed JSON values to a text or a double for Convert.
 */
#include "game/core/util/IJsonExtensions.h"

namespace TVX::IJsonExtensions {

std::string TextOf(const nlohmann::json& input) {
    if (input.is_null()) return {};
    return input.is_string() ? input.get<std::string>() : input.dump();
}

double NumberOf(const nlohmann::json& input) {
    const nlohmann::json value = input.is_string() ? nlohmann::json::parse(input.get<std::string>()) : input;
    // The text "true" parses to a boolean and gives 1; get<double> would throw on it.
    return value.is_boolean() ? value.get<bool>() : value.get<double>();
}

} // namespace TVX::IJsonExtensions
