/*
 * Keeps enabled renderers registered with the render system and settles which material each one
 * uses. A private copy, once OwnMaterial has made it, wins over the shared material until
 * SetMaterial brings a different one.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/internal/RenderSystem.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Renderer);

void Renderer::Describe(Type<Renderer>& type) {
    type.Order(kEngineOrder)
        .Property("material", &Renderer::_material, &Renderer::SetMaterial)
        .Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("maskInteraction", &Renderer::maskInteraction);
}

void Renderer::OnEnable() {
    RenderSystem::Get().renderers.Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Get().renderers.Remove(*this);
}

Ref<Material> Renderer::GetMaterial() const {
    return _ownMaterial ? Ref(_ownMaterial.get()) : SharedMaterial();
}

void Renderer::SetMaterial(Ref<Material> material) {
    // Passing the shared material again keeps the private copy and its changes; only a material
    // that is neither of the two drops it.
    if (material == GetMaterial() || material == SharedMaterial()) return;
    _material = material;
    _ownMaterial.reset();
}

Material& Renderer::OwnMaterial() {
    if (!_ownMaterial) {
        // The copy is taken once, so later changes to the shared material do not reach it.
        _ownMaterial = Assets::Copy(*SharedMaterial());
        _ownMaterial->SetName(SharedMaterial()->Name() + " (Instance)");
    }
    return *_ownMaterial;
}

} // namespace engine
