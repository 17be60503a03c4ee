/*
 * Three small components change an effect's look from within its copy. The fader lowers the start
 * opacity of the copy's particle systems frame by frame and undoes this when the copy is switched
 * off. The material swap acts on each call, and the collection text is written on each enabling.
 */
#include "game/space/effects/VfxLooks.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/types/Type.h"
#include "engine/ui/WorldText.h"
#include "game/persistence/flags/EventManager.h"

namespace TVX {

REGISTER_TYPE(VfxFader);

void VfxFader::Describe(Type<VfxFader>& type) {
    type.Field("_speed", &VfxFader::_speed);
}

void VfxFader::Start() {
    allParticleSystem = GetComponentsInChildren<ParticleSystem>();
}

void VfxFader::Update() {
    _CurrentAlpha = std::max(0.0f, _CurrentAlpha - Time::DeltaTime() * _speed);
    SetColors(_CurrentAlpha);
}

void VfxFader::OnDisable() {
    // A pool switches each new copy off before its first use.
    if (allParticleSystem.empty()) return;
    // The copy goes back to its pool, and RestoreSettings in the manager does not reset colours,
    // so full opacity has to be restored here.
    SetColors(1);
    DestroyComponent();
}

// With a fadeTime of 2 the speed is 0.5, so a frame of 0.1 seconds takes 0.05 off the opacity. It
// divides, so fadeTime must be above zero.
void VfxFader::StartFade(float fadeTime) {
    _speed = 1 / fadeTime;
    _CurrentAlpha = 1;
}

void VfxFader::SetColors(float alpha) {
    for (const Ref<ParticleSystem>& system : allParticleSystem) system->startColor.a = alpha;
}

REGISTER_TYPE(VfxMaterialSwap);

void VfxMaterialSwap::Describe(Type<VfxMaterialSwap>& type) {
    type.Field("_particleSystems", &VfxMaterialSwap::_particleSystems);
}

void VfxMaterialSwap::SetMaterial(Ref<Material> material) {
    for (const Ref<ParticleSystem>& system : _particleSystems) SetRendererMaterial(*system, material);
}

void VfxMaterialSwap::SetRendererMaterial(Renderer& renderer, Ref<Material> material) {
    renderer.SetMaterial(material);
}

REGISTER_TYPE(VfxCollectionIndicator);

void VfxCollectionIndicator::Describe(Type<VfxCollectionIndicator>& type) {
    type.Field("collectionEvent", &VfxCollectionIndicator::collectionEvent)
        .Field("textMesh", &VfxCollectionIndicator::textMesh);
}

void VfxCollectionIndicator::OnEnable() {
    if (!collectionEvent) return;
    textMesh->SetText(
        fmt::format("{}/{}", EventManager::instance()->GetEventTimesFired(collectionEvent), collectionEvent->MaxFires));
}

} // namespace TVX
