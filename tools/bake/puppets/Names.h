#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/Node.h"
#include "engine/base/Strings.h"

namespace bake {

/// The member of an enumeration that a node names; `names` lists the members in order.
template <class Enum, size_t Count>
Enum ReadNamed(const engine::Node& node, std::string_view kind, const std::array<std::string_view, Count>& names) {
    const auto found = std::ranges::find(names, node.Text());
    if (found == names.end()) node.Fail(engine::UnknownName(kind, node.Text(), names));
    return static_cast<Enum>(found - names.begin());
}

/// What `name` stands for in a table of definitions.
template <class Map>
const typename Map::mapped_type& FindNamed(const engine::Node& name, std::string_view kind, const Map& table) {
    const auto found = table.find(name.Text());
    if (found == table.end()) name.Fail(engine::UnknownName(kind, name.Text(), engine::KeysOf(table)));
    return found->second;
}

} // namespace bake
