/*
 * Resolves the references that content uses, such as "Door/Hinge@Spring", against a tree of scopes
 * linked by parent and children. A reference is split into a path and a component key; the path is
 * walked to one scope, and Members then picks what suits there. Only the path "^" searches by
 * suitability, climbing outward until a scope has a match. Failures are reported at the node that
 * held the reference.
 */
#include "engine/scene/internal/ObjectScope.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kNearestThatSuits = "^";

/// Splits "Path@Component"; either may be empty.
std::pair<std::string_view, std::string_view> SplitReference(std::string_view reference) {
    // "Door@Lock" gives "Door" and "Lock"; "Door" gives an empty key, and "@Lock" an empty path,
    // which Follow resolves to the scope itself.
    const size_t at = reference.find('@');
    return {reference.substr(0, at), at == std::string_view::npos ? "" : reference.substr(at + 1)};
}

} // namespace

bool ObjectScope::Knows(std::string_view reference) const {
    const std::string_view path = SplitReference(reference).first;
    // "^" counts as known without a search, so FindAll may still come back empty for it.
    return path == kNearestThatSuits || Follow(path);
}

DescribedObject& ObjectScope::Find(std::string_view reference, const Node& where, std::string_view wanted,
                                   const std::function<bool(DescribedObject&)>& suits) const {
    const auto found = FindAll(reference, where, suits);
    if (found.empty()) where.Fail(fmt::format("'{}' has no {}", reference, wanted));
    return *found.front();
}

std::vector<DescribedObject*> ObjectScope::FindAll(std::string_view reference, const Node& where,
                                                   const std::function<bool(DescribedObject&)>& suits) const {
    const auto [path, componentKey] = SplitReference(reference);
    if (path == kNearestThatSuits) {
        // The outermost scope returns its empty result, and it is left to Find to fail.
        auto found = Members(componentKey, suits);
        return found.empty() && parent ? parent->FindAll(reference, where, suits) : found;
    }
    if (const ObjectScope* scope = Follow(path)) return scope->Members(componentKey, suits);
    std::vector<std::string> paths;
    for (const ObjectScope* scope = this; scope; scope = scope->parent) scope->ListPaths("", paths);
    where.Fail(UnknownName("object", path, paths));
}

const ObjectScope* ObjectScope::Follow(std::string_view path) const {
    const ObjectScope* scope = this;
    bool first = true;
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..") {
            scope = scope->parent;
        } else if (!name.empty() && name != ".") {
            // Only the first step may climb: "Door" is also sought among the ancestors' children,
            // but "./Door" only among this scope's own.
            scope = first ? Nearest(name) : scope->Child(name);
        }
        if (!scope) return nullptr;
        first = false;
    }
    return scope;
}

const ObjectScope* ObjectScope::Nearest(std::string_view name) const {
    const ObjectScope* child = Child(name);
    return child || !parent ? child : parent->Nearest(name);
}

const ObjectScope* ObjectScope::Child(std::string_view name) const {
    const auto child = std::ranges::find(children, name, &ObjectScope::key);
    return child == children.end() ? nullptr : &*child;
}

void ObjectScope::ListPaths(const std::string& prefix, std::vector<std::string>& paths) const {
    for (const ObjectScope& child : children) {
        paths.push_back(prefix + std::string(child.key));
        // The prefix is a new string made before the call, so it survives the growth of `paths`.
        child.ListPaths(paths.back() + "/", paths);
    }
}

std::vector<DescribedObject*> ObjectScope::Members(std::string_view componentKey,
                                                   const std::function<bool(DescribedObject&)>& suits) const {
    std::vector<DescribedObject*> found;
    // The object comes before its components, so Find prefers it. With a key given, only
    // components can match.
    if (componentKey.empty() && suits(*object)) found.push_back(object);
    for (const KeyedComponent& member : components) {
        const bool isNamed = componentKey.empty() || member.key == componentKey;
        if (isNamed && suits(*member.component)) found.push_back(member.component);
    }
    return found;
}

} // namespace engine
