#include "game/combat/InteractEntity.h"

#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {

REGISTER_TYPE(InteractEntity);

void InteractEntity::Describe(Type<InteractEntity>& type) {
    type.Field("CanInteract", &InteractEntity::CanInteract)
        .Field("_onInteractEvents", &InteractEntity::_onInteractEvents)
        .Field("_onInteractSound", &InteractEntity::_onInteractSound)
        .Field("_avatar", &InteractEntity::_avatar)
        .Field("_interactSymbol", &InteractEntity::_interactSymbol)
        .Field("_noInteract", &InteractEntity::_noInteract)
        .Field("_singleInteract", &InteractEntity::_singleInteract)
        .Field("_fadeInteractSymbol", &InteractEntity::_fadeInteractSymbol)
        .Method("ResetInteract", &InteractEntity::ResetInteract);
}

void InteractEntity::Awake() {
    if (!_avatar) _avatar = GetObject();
}

void InteractEntity::Update() {
    if (_interactSymbol && !CanInteract) SetInteractSymbolColor(Color(1, 1, 1, 0));
}

void InteractEntity::Interact(int /*playerIndex*/, bool& success) {
    success = false;
    if (_noInteract || !CanInteract) return;
    CanInteract = false;
    SetInteractSymbolColor(Color(1, 1, 1, 0));
    success = true;
    if (const auto events = EventManager::instance()) events->CallEvents(_onInteractEvents);
    if (!_singleInteract) return;
    SetEnabled(false);
    if (_interactSymbol) _interactSymbol->GetObject().SetActive(false);
}

void InteractEntity::ResetInteract() {
    CanInteract = true;
}

void InteractEntity::SetInteractSymbolColor(Color color) const {
    if (!_interactSymbol) return;
    _interactSymbol->color = color;
    _interactSymbol->GetObject().SetActive(color.a > 0);
}

} // namespace TVX
