#pragma once

namespace TVX {

/// The factors that apply on the Hard difficulty.
struct DifficultySettings {
    static constexpr float EnemyStaminaBoostPct = 1.2f;
    static constexpr float PlayerDamageIncreasePct = 1.2f;
    static constexpr float PlayerMoneyDecreasePct = 0.75f;
};

} // namespace TVX
