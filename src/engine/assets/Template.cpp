/*
 * Keeps a template's description as a node, builds the tree when Root first needs it, and makes
 * copies of trees. Instantiate and Duplicate both end in Place, which copies, renames and
 * attaches.
 */
#include "engine/assets/Template.h"

#include "engine/scene/internal/ObjectBuilder.h"
#include "engine/scene/internal/SceneManager.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

Ref<SceneObject> Place(SceneObject& original, SceneObject* parent, const auto& arrange) {
    auto copy = ObjectBuilder::Copy(original);
    copy->SetName(original.Name() + "(Clone)");
    return ObjectBuilder::Attach(std::move(copy), parent ? *parent : SceneManager::Get().ActiveRoot(), arrange);
}

} // namespace

REGISTER_TYPE(Template);

SceneObject& Template::Root() {
    // If the build throws, _root stays empty and the next call tries again.
    if (!_root) _root = ObjectBuilder::BuildTemplate(Name(), _description, SourceContext().file);
    return *_root;
}

void Template::Check() {
    ObjectBuilder::Check(Root());
}

void Template::Read(const Node& node, const ReadContext&) {
    _description = node;
}

Ref<SceneObject> Instantiate(Ref<Template> original, SceneObject* parent) {
    return Duplicate(original->Root(), parent);
}

Ref<SceneObject> Instantiate(Ref<Template> original, Vec3 position, Vec3 rotation, SceneObject* parent) {
    // The placement goes in through Attach, because an active copy has already had Awake and
    // OnEnable once Place returns.
    return Place(original->Root(), parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

Ref<SceneObject> Duplicate(SceneObject& original, SceneObject* parent) {
    return Place(original, parent, nullptr);
}

} // namespace engine
