/*
 * Fills a money label with either an amount, colored by its sign, or a fixed message in the
 * negative color. Both `Init` versions do nothing without a text, which `Awake` looks up on its
 * own object if none was set.
 */
#include "game/phone/UI_Store_ChaChing.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/types/Type.h"
#include "engine/ui/Text.h"

namespace TVX {

REGISTER_TYPE(UI_Store_ChaChing);

void UI_Store_ChaChing::Describe(Type<UI_Store_ChaChing>& type) {
    type.Field("_negativeColor", &UI_Store_ChaChing::_negativeColor)
        .Field("_positiveColor", &UI_Store_ChaChing::_positiveColor)
        .Field("_text", &UI_Store_ChaChing::_text);
}

void UI_Store_ChaChing::Awake() {
    if (!_text) _text = GetObject().GetComponent<Text>();
}

void UI_Store_ChaChing::Init(float amount) {
    if (!_text) return;
    Color color = amount > 0 ? _positiveColor : _negativeColor;
    if (amount == 0) color = kWhite;
    _text->SetColor(color);
    // The minus goes before the dollar sign, so the number itself is formatted without its sign.
    const float size = std::abs(amount);
    const bool whole = std::floor(size) == size;
    _text->SetText((amount >= 0 ? "$" : "-$") + FormatNumber(size, whole ? "" : "N2"));
}

void UI_Store_ChaChing::Init() {
    if (!_text) return;
    _text->SetColor(_negativeColor);
    _text->SetText("No Money!");
}

} // namespace TVX
