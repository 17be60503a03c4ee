#include "game/phone/UI_StoreScreenOpener.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/core/variables/GameState.h"
#include "game/phone/UI_StoreScreen.h"
#include "game/player/Player.h"

namespace TVX {

REGISTER_TYPE(UI_StoreScreenOpener);

void UI_StoreScreenOpener::Describe(Type<UI_StoreScreenOpener>& type) {
    type.Field("_storeScreen", &UI_StoreScreenOpener::_storeScreen)
        .Field("_store", &UI_StoreScreenOpener::_store)
        .Method("Open", &UI_StoreScreenOpener::Open);
}

void UI_StoreScreenOpener::Open(int slot) {
    if (!_storeScreen || _storeScreen->IsShowing() || GameState::CurrentState != GameStates::Playing) return;
    if (_store) _storeScreen->StoreDisplayData = _store;
    _storeScreen->ShowStore(slot);
    Time::SetScale(0);
    GameState::CurrentState = GameStates::Paused;
}

void UI_StoreScreenOpener::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = other.GetComponent<Player>();
    if (!player || Contains(_players, player) || player->IsDead) return;
    _players.push_back(player);
    Open(player->PlayerID());
}

void UI_StoreScreenOpener::OnTriggerExit(Collider& other) {
    if (const Ref<Player> player = other.GetComponent<Player>()) std::erase(_players, player);
}

void UI_StoreScreenOpener::Check() {
    if (!_storeScreen) GetObject().Source().Fail("a shop front needs the store screen that it opens");
}

} // namespace TVX
