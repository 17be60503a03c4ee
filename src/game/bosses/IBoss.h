#pragma once

namespace TVX {

/// What every boss fighter shows on the boss bar.
class IBoss {
public:
    virtual ~IBoss() = default;
    /// The bar's value from 1 to 0, kept by the boss through its health phases.
    virtual float BossStaminaPercentage() const = 0;
    virtual void SetBossStaminaPercentage(float value) = 0;
};

} // namespace TVX
