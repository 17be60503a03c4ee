#pragma once

#include "game/space/entity/Sprites.h"

namespace TVX {

class CombatEntity;
class Weapon;

/// Flashes a fighter's held weapon red while its next landed hit would break it.
class SpriteFlashOnWeaponOnLastHit : public Component {
public:
    static void Describe(Type<SpriteFlashOnWeaponOnLastHit>& type);

    void SetWeapon(Ref<Weapon> inWeapon, CombatEntity& myCombatEntity);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<Weapon> _CurrentWeapon;
    Ref<CombatEntity> _MyCombatEntity;
    Ref<SpriteComponent> _SpriteComponent;
    /// How long it stays white, and how long red.
    float _FlashInterval = 0.5f;
    float _FlashDuration = 0.1f;
    float _TimePassed = 0;
    bool _isRed = false;
};

/// Colours compared and set without their opacity.
namespace Extension {
inline bool IsEqualToNonAlpha(Color color, Color other) {
    return color.r == other.r && color.g == other.g && color.b == other.b;
}
inline Color SetColorNonAlpha(Color color, Color other) {
    return other.WithAlpha(color.a);
}
} // namespace Extension

} // namespace TVX
