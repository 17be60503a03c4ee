/*
 * Demangles type names and joins their scopes with dots; a name that cannot be demangled is used
 * as it stands.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/Strings.h"

namespace engine {

std::string QualifiedName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string ShortName(const std::type_info& type) {
    const std::string name = QualifiedName(type);
    // The search runs backwards from the first '<', so "A.Box<B.C>" gives "Box<B.C>".
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

} // namespace engine
