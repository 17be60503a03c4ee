#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Enum.h"

namespace TVX::EnumExtensions {

/// Case matters. Without such a member `returnValue` becomes the default.
template <class T>
bool TryParse(std::string_view valueToParse, T& returnValue) {
    const std::optional<T> member = engine::ParseEnum<T>(valueToParse);
    returnValue = member.value_or(T{});
    return member.has_value();
}

} // namespace TVX::EnumExtensions
