/*
 * Builds the fallback object for a Singleton whose search found nothing, adding the component by
 * its runtime type, since only a type_info is passed in.
 */
#include "game/core/Singleton.h"

#include "engine/base/TypeName.h"

namespace TVX {

Component* CreateMissingSingleton(const std::type_info& type) {
    if (Scenes::IsTearingDown()) return nullptr;
    Log::Error("Instance didn't exist! Creating one now!");
    const Ref<SceneObject> object = SceneObject::Create("Singleton:" + QualifiedName(type));
    Component& component = object->AddComponent(TypeInfo::Of(type));
    Log::Error("Singleton Created: {}", object->Name());
    return &component;
}

} // namespace TVX
