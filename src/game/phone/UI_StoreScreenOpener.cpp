/*
 * Turns a held button at a shop front into an open store and a paused game. Interact lets the base
 * class judge the press, and on success plays the sound, opens the store for that player and
 * starts the routine that arms the front again. Open makes its own checks, since it is also
 * registered by name and can be reached without a hold.
 */
#include "game/phone/UI_StoreScreenOpener.h"

#include "engine/types/Type.h"
#include "game/core/variables/GameState.h"
#include "game/phone/UI_StoreScreen.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {

REGISTER_TYPE(UI_StoreScreenOpener, InteractEntity);

namespace {

constexpr float kHoldToShop = 0.6f;
/// In game time, which stands still while the store is open.
constexpr float kRearmDelay = 0.5f;

} // namespace

void UI_StoreScreenOpener::Describe(Type<UI_StoreScreenOpener>& type) {
    type.Field("_storeScreen", &UI_StoreScreenOpener::_storeScreen)
        .Field("_store", &UI_StoreScreenOpener::_store)
        .Method("Open", &UI_StoreScreenOpener::Open);
}

void UI_StoreScreenOpener::Start() {
    _howLongToHold = kHoldToShop;
    SetFillPercentage();
}

void UI_StoreScreenOpener::Update() {
    InteractEntity::Update();
    if (CanInteract()) Update_ButtonHold();
}

void UI_StoreScreenOpener::Interact(int player, bool& successfulInteract) {
    InteractEntity::Interact(player, successfulInteract);
    if (!successfulInteract) return;
    TVXAudio::PlayOneShot(_onInteractSound, GetObject().Position());
    Open(player);
    StartRoutine(RearmAfterClosing());
}

void UI_StoreScreenOpener::Open(int slot) {
    if (!_storeScreen || _storeScreen->IsShowing() || GameState::CurrentState != GameStates::Playing) return;
    // Set before ShowStore, so that the store opens with this stall's data. A front without a
    // _store leaves whatever the screen already holds.
    if (_store) _storeScreen->StoreDisplayData = _store;
    _storeScreen->ShowStore(slot);
    Time::SetScale(0);
    GameState::CurrentState = GameStates::Paused;
}

Routine UI_StoreScreenOpener::RearmAfterClosing() {
    co_await Seconds(kRearmDelay);
    ResetInteract();
}

void UI_StoreScreenOpener::Check() {
    if (!_storeScreen) GetObject().Source().Fail("a shop front needs the store screen that it opens");
}

} // namespace TVX
