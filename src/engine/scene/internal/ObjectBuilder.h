#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Makes trees of objects from content or from other trees. What it returns is in no scene yet and has had no hook.
class ObjectBuilder {
public:
    static std::unique_ptr<SceneObject> BuildTemplate(std::string_view name, const Node& node, std::string_view file);
    /// The scene's hidden root, inactive.
    static std::unique_ptr<SceneObject> BuildScene(std::string_view file);
    static std::unique_ptr<SceneObject> EmptyScene(std::string_view name);
    static std::unique_ptr<SceneObject> Copy(SceneObject& original);

    /// Puts a tree under a parent, lets `arrange` place it, and then wakes it.
    static Ref<SceneObject> Attach(std::unique_ptr<SceneObject> tree, SceneObject& parent,
                                   const std::function<void(SceneObject&)>& arrange = nullptr);

    /// Runs every component's Check, logging the faults.
    static void Check(SceneObject& tree);

private:
    static void CreateMembers(ObjectScope& scope, std::string_view file, int depth);
    static void CreateChildren(ObjectScope& scope, const Node& children, std::string_view file, int depth);
    static void ReadComponents(const ObjectScope& scope, std::string_view file);
    static std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CopyMap& copies);
    static void CopyComponents(const SceneObject& original, SceneObject& copy, const CopyMap& copies);
};

} // namespace engine
