/*
 * Builds object trees from authored nodes or from an existing tree, in two passes. The first
 * creates every object and component; the second fills in the component fields, which may refer to
 * anything in the tree and so need all of it to exist. ObjectScope carries names and unread fields
 * between the passes when building, and CopyMap pairs originals with copies when copying. Attach
 * then hands a finished tree to its parent and activates it.
 */
#include "engine/scene/internal/ObjectBuilder.h"

#include <cctype>

#include "engine/assets/internal/AssetLibrary.h"
#include "engine/base/ContentError.h"
#include "engine/scene/internal/ObjectScope.h"

namespace engine {
namespace {

constexpr int kDeepestHierarchy = 64;

Documents& TheDocuments() {
    return AssetLibrary::Get().GetDocuments();
}

bool NamesComponent(const std::string& key) {
    // The cast matters because isupper is undefined for negative char values. An empty key yields
    // the terminating null and so names no component.
    return std::isupper(static_cast<unsigned char>(key[0]));
}

} // namespace

std::unique_ptr<SceneObject> ObjectBuilder::BuildTemplate(std::string_view name, const Node& node,
                                                          std::string_view file) {
    auto root = std::make_unique<SceneObject>();
    ObjectScope scope;
    scope.key = name;
    scope.description = node;
    scope.object = root.get();
    CreateMembers(scope, file, 0);
    ReadComponents(scope, file);
    return root;
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildScene(std::string_view file) {
    // Dereferenced unchecked, so the caller must pass a file that the documents contain.
    const Documents::Entry entry = *TheDocuments().Find(file);
    auto scene = EmptyScene(entry.Name());
    ObjectScope scope;
    scope.description = TheDocuments().Expand(entry);
    if (!scope.description.Has("objects")) throw ContentError(file, "a scene lists its roots under 'objects'");
    scope.description.AllowKeys({"objects"});
    scope.object = scene.get();
    CreateChildren(scope, scope.description["objects"], entry.file, 0);
    ReadComponents(scope, entry.file);
    return scene;
}

std::unique_ptr<SceneObject> ObjectBuilder::EmptyScene(std::string_view name) {
    auto scene = std::make_unique<SceneObject>();
    scene->_name = name;
    scene->_isScene = true;
    // A new object is switched on by default; a scene root has to start switched off.
    scene->_activeSelf = false;
    return scene;
}

void ObjectBuilder::CreateMembers(ObjectScope& scope, std::string_view file, int depth) {
    SceneObject& object = *scope.object;
    object._name = scope.key;
    object._source = scope.description;
    for (const NodeEntry& entry : scope.description.Entries()) {
        const std::string& key = entry.Name();
        if (NamesComponent(key)) {
            // Only the part before the first space names the class: "Sprite 2" attaches a Sprite.
            // The scope keeps the full key, so two components of one class can be told apart.
            const std::string_view className = std::string_view(key).substr(0, key.find(' '));
            Component& component = object.Attach(RequireClass(className, TypeInfo::Of(typeid(Component)), entry.key));
            MarkPlaced(typeid(component));
            // The fields are only stored here; ReadComponents reads them once the whole tree
            // exists.
            scope.components.push_back({key, &component, entry.value});
        } else if (key != "children") {
            // The object's own fields are read at once and with an empty context, so their values
            // cannot refer to other objects through the scope.
            object.GetType().RequireField(key, entry.key).Read(object, entry.value, {});
        }
    }
    CreateChildren(scope, scope.description["children"], file, depth);
}

void ObjectBuilder::CreateChildren(ObjectScope& scope, const Node& children, std::string_view file, int depth) {
    for (const NodeEntry& entry : children.Entries()) {
        // Depths 0 to 63 may add children, which allows 64 levels below the root. A template that
        // contains itself would otherwise expand without end.
        if (depth == kDeepestHierarchy) entry.key.Fail("this template includes itself");
        // The child's own children will store its address as their parent, so the container must
        // not move its elements as it grows.
        ObjectScope& child = scope.children.emplace_back();
        child.key = entry.Name();
        child.description = TheDocuments().Expand(entry.value, file);
        child.object = &scope.object->Adopt(std::make_unique<SceneObject>());
        child.parent = &scope;
        CreateMembers(child, file, depth + 1);
    }
}

void ObjectBuilder::ReadComponents(const ObjectScope& scope, std::string_view file) {
    for (const auto& [key, component, fields] : scope.components) {
        // Passing the scope lets a field, such as a wired call, find its target by name within
        // this tree.
        component->GetType().ReadFields(*component, fields, {file, &scope});
    }
    for (const ObjectScope& child : scope.children) ReadComponents(child, file);
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(SceneObject& original) {
    // The map must be complete before any field is copied, because a component may refer to an
    // object that comes later in the tree.
    CopyMap copies;
    auto copy = CopyStructure(original, copies);
    CopyComponents(original, *copy, copies);
    return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::CopyStructure(const SceneObject& original, CopyMap& copies) {
    auto copy = std::make_unique<SceneObject>();
    copy->_name = original._name;
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_source = original._source;
    copy->_activeSelf = original._activeSelf;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localScale = original._localScale;
    copies[&original] = copy.get();
    // Components, like the children below, are added in the original's order; CopyComponents pairs
    // them by index and depends on it.
    for (const auto& component : original._components) copies[component.get()] = &copy->Attach(component->GetType());
    for (const auto& child : original._children) copy->Adopt(CopyStructure(*child, copies));
    return copy;
}

void ObjectBuilder::CopyComponents(const SceneObject& original, SceneObject& copy, const CopyMap& copies) {
    for (size_t i = 0; i < original._components.size(); ++i) {
        original._components[i]->GetType().CopyFields(*original._components[i], *copy._components[i], copies);
    }
    for (size_t i = 0; i < original._children.size(); ++i) {
        CopyComponents(*original._children[i], *copy._children[i], copies);
    }
}

Ref<SceneObject> ObjectBuilder::Attach(std::unique_ptr<SceneObject> tree, SceneObject& parent,
                                       const std::function<void(SceneObject&)>& arrange) {
    // Ownership passes to the parent here, and the caller gets only a reference.
    SceneObject& object = parent.Adopt(std::move(tree));
    if (arrange) arrange(object);
    // Comes after `arrange`, so that Awake and OnEnable see the object where it was placed and not
    // at its authored position.
    object.RefreshActivation();
    return object;
}

void ObjectBuilder::Check(SceneObject& tree) {
    // Inactive objects are included because a tree that is not attached yet has not been
    // activated.
    for (const Ref<Component>& component : tree.GetComponentsInChildren<Component>(Inactive::Include)) {
        component->Guard("the content check", [&] { component->Check(); });
    }
}

} // namespace engine
