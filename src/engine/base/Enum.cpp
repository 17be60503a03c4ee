/*
 * Recovers the names of an enum's members from the text of a template signature, then translates
 * between names and values. The constructor pairs the signature's arguments with the values by
 * position. Read uses Parse for content, where a list of names stands for combined flags.
 */
#include "engine/base/Enum.h"

#include <cctype>

#include "engine/base/Node.h"
#include "engine/base/Strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view signature, std::span<const int> values) {
    // A member prints as "Color::Red" and any other value as "(Color)7".
    const auto arguments = Split(signature.substr(0, signature.find_last_not_of("]>}") + 1), ',');
    for (size_t i = 0; i < values.size() && i < arguments.size(); ++i) {
        // Cutting after the last ':' or ')' leaves "Red" or "7", and also drops whatever precedes
        // the first argument.
        const std::string_view name = arguments[i].substr(arguments[i].find_last_of(":)") + 1);
        const bool isName = name.starts_with('_') || (!name.empty() && std::isalpha(name.front()));
        // A name seen before keeps its first value.
        if (isName && !Parse(name)) _members.push_back({name, values[i]});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(_members, value, &Member::value);
    // Where members share a value the first is named. Combined flags that match no member print as
    // a number.
    return member == _members.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member == _members.end() ? std::nullopt : std::optional(member->value);
}

int EnumTable::Read(const Node& node) const {
    if (node.IsList()) {
        int flags = 0;
        // Names worth 1 and 4 give 5, and an empty list gives 0.
        for (const Node& item : node.Items()) flags |= Read(item);
        return flags;
    }
    if (const auto value = Parse(node.Text())) return *value;
    std::vector<std::string_view> names;
    for (const Member& member : _members) names.push_back(member.name);
    node.Fail(UnknownName("value", node.Text(), names));
}

} // namespace engine
