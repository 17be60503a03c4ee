/*
 * Throws a MissingReference whose message names the type of the reference.
 */
#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

namespace engine {

void MissingReference::Throw(const std::type_info& reference) {
    throw MissingReference("missing reference: " + ShortName(reference));
}

} // namespace engine
