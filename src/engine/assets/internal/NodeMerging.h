#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/base/Node.h"

namespace engine {

/// `over` laid on `base`. Keys tagged !remove stay in the result, since a base that is not merged in yet may
/// still have them.
Node Merge(const Node& base, const Node& over);
/// Drops the keys tagged !remove, except inside maps that still have something to extend.
Node DropRemoved(const Node& node);
/// Replaces each `$(Name)` that `values` has, and leaves the others.
Node Substitute(const Node& node, const Node& values);
Node WithoutKeys(const Node& map, std::initializer_list<std::string_view> keys);

} // namespace engine
