#pragma once

#include "game/core/PlayerCharacters.h"
#include "game/persistence/items/Data_InventoryItem.h"

namespace TVX {

class PlayerAttributes;

/// Says whether a character is under the effect of a consumable, eaten or carried.
class PlayerUseableEffectManager : public Component {
public:
    static Ref<PlayerUseableEffectManager> Instance();

    bool IsInEffectHeld(PlayerCharacters inPlayerID, UseableHeldEffect inEffect) const;
    bool IsInEffectSpecial(PlayerCharacters inPlayerID, UseableSpecialEffect inEffect) const;
    /// An effect that is running starts over.
    void AddUseableSpecialEffect(PlayerCharacters inPlayerID, UseableSpecialEffect effect, float duration);

private:
    void Awake() override;
    void Check() override;

    static inline Ref<PlayerUseableEffectManager> s_instance;

    Ref<PlayerAttributes> _playerAttributes;
};

} // namespace TVX
