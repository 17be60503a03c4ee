/*
 * Turns authored trees of nodes into finished ones by building new nodes and leaving the given
 * ones as they were. Merge lays one tree on another and carries !remove tags along, so DropRemoved
 * has to come after the merges that need them. Substitute and DropRemoved both walk a tree through
 * MapChildren, which hands back an untouched node as it is.
 */
#include "engine/assets/internal/NodeMerging.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

/// Applies `change` to every item, key and value. Returns the node itself when nothing changed, so that what
/// files share stays shared.
Node MapChildren(const Node& node, const auto& change) {
    bool changed = false;
    const auto apply = [&](Node& child) {
        Node result = change(child);
        // Identity is compared, not content: a child that `change` rebuilt counts as changed even
        // if it reads the same.
        changed |= result.Identity() != child.Identity();
        child = std::move(result);
    };
    if (node.IsList()) {
        std::vector<Node> items(node.Items().begin(), node.Items().end());
        std::ranges::for_each(items, apply);
        if (changed) return node.WithItems(std::move(items));
    } else if (node.IsMap()) {
        std::vector<NodeEntry> entries(node.Entries().begin(), node.Entries().end());
        for (NodeEntry& entry : entries) {
            apply(entry.key);
            apply(entry.value);
        }
        if (changed) return node.WithEntries(std::move(entries));
    }
    return node;
}

// Returns `map` itself when nothing is dropped, so that MapChildren sees no change in the parent
// either.
Node Filter(const Node& map, const auto& isDropped) {
    if (std::ranges::none_of(map.Entries(), isDropped)) return map;
    std::vector<NodeEntry> entries(map.Entries().begin(), map.Entries().end());
    std::erase_if(entries, isDropped);
    return map.WithEntries(std::move(entries));
}

Node SubstituteText(const Node& scalar, const Node& values) {
    if (!Contains(scalar.Text(), "$(")) return scalar;
    std::string text = scalar.Text();
    for (const NodeEntry& parameter : values.Entries()) {
        const std::string marker = "$(" + parameter.Name() + ")";
        // A scalar that is nothing but one marker takes the parameter's node whole, so a list or
        // map can stand there. Otherwise the value is spliced in as text: with N = 3,
        // "run_$(N).png" becomes "run_3.png".
        if (scalar.Text() == marker) return parameter.value;
        if (Contains(text, marker)) text = ReplaceAll(text, marker, parameter.value.Text(""));
    }
    return scalar.WithText(std::move(text));
}

} // namespace

Node Merge(const Node& base, const Node& over) {
    // Onto anything but a list, an !append falls through to the next test and is returned as it
    // is.
    if (base.IsList() && over.Tag() == "!append") {
        std::vector<Node> items(base.Items().begin(), base.Items().end());
        items.insert(items.end(), over.Items().begin(), over.Items().end());
        return base.WithItems(std::move(items));
    }
    if (!base.IsMap() || !over.IsMap() || over.Tag() == "!replace") return over;
    std::vector<NodeEntry> entries(base.Entries().begin(), base.Entries().end());
    for (const NodeEntry& entry : over.Entries()) {
        const auto inherited = std::ranges::find(entries, entry.Name(), &NodeEntry::Name);
        if (inherited == entries.end()) {
            entries.push_back(entry);
        } else {
            *inherited = {entry.key, Merge(inherited->value, entry.value)};
        }
    }
    return (base.Tag().empty() ? over : base).WithEntries(std::move(entries));
}

Node DropRemoved(const Node& node) {
    const std::string_view tag = node.Tag();
    if (!tag.empty() && tag != "!append" && tag != "!replace" && tag != "!remove") {
        node.Fail(UnknownName("tag", tag, std::array{"!append", "!remove", "!replace"}));
    }
    if (!node.IsMap()) return MapChildren(node, DropRemoved);
    // Returned before its children are visited, so nothing below it is dropped or has its tag
    // checked yet.
    if (node.Has("extends")) return node;
    return MapChildren(Filter(node, [](const NodeEntry& entry) { return entry.value.Tag() == "!remove"; }),
                       DropRemoved);
}

// Keys are substituted as well as values. A node put in for a marker is not walked again, so
// markers inside it stay.
Node Substitute(const Node& node, const Node& values) {
    if (values.Entries().empty()) return node;
    if (node.IsScalar()) return SubstituteText(node, values);
    return MapChildren(node, [&](const Node& child) { return Substitute(child, values); });
}

// Looks at the top level only; keys that `map` lacks are ignored.
Node WithoutKeys(const Node& map, std::initializer_list<std::string_view> keys) {
    return Filter(map, [&](const NodeEntry& entry) { return std::ranges::find(keys, entry.Name()) != keys.end(); });
}

} // namespace engine
