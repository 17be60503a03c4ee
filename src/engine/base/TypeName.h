#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name with its namespaces, joined by dots: "TVX.Player".
std::string QualifiedName(const std::type_info& type);
/// A class's name alone: "Player".
std::string ShortName(const std::type_info& type);

} // namespace engine
