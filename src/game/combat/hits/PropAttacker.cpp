/*
 * Writes the prop into the shared record itself, not into a copy.
 */
#include "game/combat/hits/PropAttacker.h"

namespace TVX {

SharedDamageInfo PropAttacker::Offer(const SharedDamageInfo& record) {
    if (!record) return nullptr;
    record->Attacker = Ref<IAttacking>(this);
    return record;
}

} // namespace TVX
