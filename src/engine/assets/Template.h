#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// An authored tree of objects that the game copies with Instantiate.
class Template : public Asset {
public:
    /// The original, to look at. It is in no scene and gets no hooks. Built on first use, so that naming a template
    /// does not load all that it names; a fault in it throws a ContentError.
    SceneObject& Root();

    void Check() override;

protected:
    void Read(const Node& node, const ReadContext& context) override;

private:
    Node _description;
    std::unique_ptr<SceneObject> _root;
};

/// Copies a template into the active scene, or under `parent` with its authored local placement. If the copy is
/// active, Awake and OnEnable have run by the time this returns, and Start has not. It is named like the original
/// with "(Clone)" appended.
Ref<SceneObject> Instantiate(Ref<Template> original, SceneObject* parent = nullptr);
/// The same at a position and rotation in the world.
Ref<SceneObject> Instantiate(Ref<Template> original, Vec3 position, Vec3 rotation = {}, SceneObject* parent = nullptr);

/// The same for a live object, whose described fields are copied as they now stand.
Ref<SceneObject> Duplicate(SceneObject& original, SceneObject* parent = nullptr);

} // namespace engine
