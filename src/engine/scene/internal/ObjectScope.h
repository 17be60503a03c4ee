#pragma once

#include <functional>
#include <list>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// An object of a file that is being built, under the keys that the file gave it and its components. References
/// in content are resolved here.
class ObjectScope {
public:
    struct KeyedComponent {
        std::string_view key;
        Component* component;
        Node fields;
    };

    /// Whether a reference leads to an object, as opposed to an asset or nothing.
    bool Knows(std::string_view reference) const;
    /// The object or component that `reference` leads to and that suits. Fails at `where` if there is none.
    DescribedObject& Find(std::string_view reference, const Node& where, std::string_view wanted,
                          const std::function<bool(DescribedObject&)>& suits) const;
    /// All that suit, of the one object that `reference` leads to.
    std::vector<DescribedObject*> FindAll(std::string_view reference, const Node& where,
                                          const std::function<bool(DescribedObject&)>& suits) const;

    std::string_view key;
    Node description;
    SceneObject* object = nullptr;
    const ObjectScope* parent = nullptr;
    std::list<ObjectScope> children;
    std::vector<KeyedComponent> components;

private:
    const ObjectScope* Follow(std::string_view path) const;
    const ObjectScope* Nearest(std::string_view name) const;
    const ObjectScope* Child(std::string_view name) const;
    void ListPaths(const std::string& prefix, std::vector<std::string>& paths) const;
    std::vector<DescribedObject*> Members(std::string_view componentKey,
                                          const std::function<bool(DescribedObject&)>& suits) const;
};

} // namespace engine
