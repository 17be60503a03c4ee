/*
 * Applies a directional press to a switch, a list index or a volume, changing the caller's value
 * in place and returning what came of it.
 */
#include "game/menus/settings/SettingsRules.h"

#include <algorithm>

#include "game/menus/UI_InputSelectable.h"

namespace TVX::SettingsRules {
namespace {

constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

} // namespace

bool ChangeSwitch(bool& value, Vec2 direction) {
    const bool before = value;
    if (SameDirection(direction, kLeft)) value = true;
    if (SameDirection(direction, kRight)) value = false;
    return value != before;
}

int StepIndex(int& index, int count, Vec2 direction) {
    if (SameDirection(direction, kLeft) && index > 0) {
        --index;
        return -1;
    }
    // In an empty list index 0 fails this test too, since 0 is not below -1, so the index stays
    // put.
    if (SameDirection(direction, kRight) && index < count - 1) {
        ++index;
        return 1;
    }
    return 0;
}

bool StepVolume(float& volume, float step) {
    volume = std::clamp(volume + step, 0.0f, 1.0f);
    return step != 0 && volume != 0 && volume != 1;
}

int LanguageIndex(const std::vector<LocalizationLanguages>& offered, LocalizationLanguages language) {
    int index = 0;
    for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
        if (offered[i] == language) index = i;
    }
    return index;
}

} // namespace TVX::SettingsRules
