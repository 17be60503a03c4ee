#include "game/world/InteractEntity_Store.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/phone/Data_Store.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

/// Seconds of game time after the store closes before the counter can be used again.
constexpr float kRearmDelay = 0.5f;

} // namespace

REGISTER_TYPE(InteractEntity_Store, InteractEntity);

void InteractEntity_Store::Describe(Type<InteractEntity_Store>& type) {
    type.Field("_storeName", &InteractEntity_Store::_storeName)
        .Field("_storeToDisplay", &InteractEntity_Store::_storeToDisplay)
        .Field("_interactCollider", &InteractEntity_Store::_interactCollider);
}

void InteractEntity_Store::Start() {
    _storeScreen = UI_StoreScreenV2::Instance();
    _howLongToHold = kHoldToUse;
    SetFillPercentage();
}

bool InteractEntity_Store::CanInteract() const {
    return _canInteract && !ScreenLock::Instance();
}

void InteractEntity_Store::ToggleInteractSymbol(int player, bool enabled) {
    InteractEntity::ToggleInteractSymbol(player, enabled && CanInteract());
}

void InteractEntity_Store::Update() {
    InteractEntity::Update();
    const bool arena = ScreenLock::Instance() != nullptr;
    if (_interactCollider && _interactCollider->IsEnabled() == arena) _interactCollider->SetEnabled(!arena);
    if (CanInteract()) Update_ButtonHold();
}

void InteractEntity_Store::Interact(int player, bool& successfulInteract) {
    if (!_storeScreen) _storeScreen = UI_StoreScreenV2::Instance();
    InteractEntity::Interact(player, successfulInteract);
    // A counter that refuses opens nothing and stops nobody's game, as every refusal is silent.
    if (!successfulInteract) return;
    // Without a screen to show the shop on, the game goes on as it was rather than stop for nothing.
    if (!_storeScreen || !_storeToDisplay) {
        successfulInteract = false;
        _canInteract = true;
        return;
    }
    TVXAudio::PlayOneShot(_onInteractSound, GetObject().Position());
    _storeScreen->StoreDisplayData = _storeToDisplay;
    _storeScreen->ShowStore(player);
    Time::SetScale(0);
    GameState::CurrentState = GameStates::Paused;
    StartRoutine(RearmAfterClosing());
}

Routine InteractEntity_Store::RearmAfterClosing() {
    // Game time stands still while the store is open, so this ends only once it has closed.
    co_await Seconds(kRearmDelay);
    ResetInteract();
}

} // namespace TVX
