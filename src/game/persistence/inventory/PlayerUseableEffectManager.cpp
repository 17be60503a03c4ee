/*
 * Tells whether a useable's effect is active for a character. Held effects are worked out from the
 * carried items at each call, while special effects are read from the running list in
 * PlayerAttributes, to which new ones are passed on. One instance survives scene loads and takes
 * its PlayerAttributes from its own object.
 */
#include "game/persistence/inventory/PlayerUseableEffectManager.h"

#include "engine/types/Type.h"
#include "game/core/RegisteredInstance.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/PlayerAttributes.h"

namespace TVX {

REGISTER_TYPE(PlayerUseableEffectManager);

Ref<PlayerUseableEffectManager> PlayerUseableEffectManager::Instance() {
    return RegisteredInstance(s_instance, "PlayerUseableEffectManager");
}

void PlayerUseableEffectManager::Awake() {
    // A later duplicate destroys its own object and returns before touching `s_instance`, so the
    // first one stays in charge.
    if (s_instance) {
        GetObject().Destroy();
        return Log::Info("A duplicate instance of PlayerUseableEffectManager was found.");
    }
    s_instance = this;
    GetObject().KeepAcrossSceneLoads();
    _playerAttributes = GetComponent<PlayerAttributes>();
}

void PlayerUseableEffectManager::Check() {
    if (!GetComponent<PlayerAttributes>()) GetObject().Source().Fail("the PlayerAttributes must be on the same object");
}

bool PlayerUseableEffectManager::IsInEffectHeld(PlayerCharacters inPlayerID, UseableHeldEffect inEffect) const {
    const PlayerInventory& carried = *PlayerGlobalInventory::instance()->Of(inPlayerID).UseablesInventory;
    // Nothing is stored or timed here: the effect ends as soon as the last item that grants it
    // leaves the slots. Empty slots fail the cast and are passed over.
    return std::ranges::any_of(carried.Items(), [&](const Ref<Data_Item>& item) {
        const auto useable = item.As<Data_InventoryItem>();
        return useable && useable->HeldEffect() == inEffect;
    });
}

bool PlayerUseableEffectManager::IsInEffectSpecial(PlayerCharacters inPlayerID, UseableSpecialEffect inEffect) const {
    const int index = static_cast<int>(inPlayerID);
    if (!HasIndex(_playerAttributes->Players, index)) {
        Log::Error("playerAttributes is null PlayerID = {0}", EnumName(inPlayerID));
        return false;
    }
    // Being in the list is the whole test. The duration isn't looked at, so an effect counts until
    // its entry is gone.
    return std::ranges::any_of(_playerAttributes->Players[index].SpecialEffects,
                               [&](const auto& running) { return running.effect == inEffect; });
}

void PlayerUseableEffectManager::AddUseableSpecialEffect(PlayerCharacters inPlayerID, UseableSpecialEffect effect,
                                                         float duration) {
    // Without a PlayerAttributes the request is dropped silently.
    if (_playerAttributes) _playerAttributes->AddUseableSpecialEffect(inPlayerID, effect, duration);
}

} // namespace TVX
