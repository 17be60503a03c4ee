#pragma once

#include "game/combat/hits/SmallShake.h"
#include "game/core/Game.h"
#include "game/space/effects/VfxObject.h"

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {
using TwoP5::SpriteComponent;

class CombatEntity;

/// The burst and shake of a fighter slamming into a wall. The fighter finds it among its children and plays it.
class WallHit_VFX : public Component {
public:
    static void Describe(Type<WallHit_VFX>& type);

    void Init(CombatEntity& fighter);
    /// Heavy when the fighter bounced off in its high-bounce form.
    void PlayVFXAndShake(bool playHeavy);

private:
    Ref<Template> _VFX_WallHit_Default;
    Ref<Template> _VFX_WallHit_Heavy;
    VfxObject _VFXObject;
    Ref<SpriteComponent> _SpriteComponent_Avatar;
    CameraShakeDesc _CameraShake_Default = kSmallShake;
};

} // namespace TVX
