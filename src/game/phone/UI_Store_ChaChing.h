#pragma once

#include "game/core/Game.h"

namespace engine {
class Text;
} // namespace engine

namespace TVX {

/// A floating money label at a store row: what a purchase cost, or that there was not enough money.
class UI_Store_ChaChing : public Component {
public:
    static void Describe(Type<UI_Store_ChaChing>& type);

    /// "$" and the amount, "-$" below 0; white for exactly 0.
    void Init(float _amount);
    /// "No Money!"
    void Init();

private:
    void Awake() override;

    Color _negativeColor = kBlack;
    Color _positiveColor = kBlack;
    Ref<Text> _text;
};

} // namespace TVX
