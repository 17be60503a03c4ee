#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Animator;
} // namespace engine

namespace TVX {

class VeduzoEntity;
class VeduzoMirageSingle;
class VfxPlayOnEnableDisable;
using engine::Animator;

/// The rabbit's trick: decoys of her at all but one of eight places across the arena, and she herself at the last.
/// Place i and place 7 - i face each other across the floor.
class RabbitMirageLocationController : public Component {
public:
    static constexpr int kLocations = 8;

    static void Describe(Type<RabbitMirageLocationController>& type);

    /// Shows the decoys and puts her at the chosen place; nothing while they are shown.
    void DoTeleportIn(Ref<VeduzoEntity> inVeduzo, bool bRandomize);
    void DoTeleportIn();
    void DoTeleportOut();
    void RandomizeLocaiton();
    Vec3 GetPositionOfSelectedLocation() const;
    /// Towards the chosen place's partner across the arena.
    Vec3 GetVelocityOfSelectedLocation() const;
    bool IsShown() const { return bTeleportIn; }
    void SetSelectedLocation(int index) { mSelectedLocation = index; }
    const std::vector<Ref<VeduzoMirageSingle>>& Decoys() const { return mAllVeduzoMirageSingle; }

private:
    void Start() override;
    void Check() override;
    bool InBounds() const;

    bool bTeleportIn = false;
    std::string sfx_hologram_begin;
    std::string sfx_hologram_disappear;
    std::vector<Ref<VeduzoMirageSingle>> mAllVeduzoMirageSingle;
    int mSelectedLocation = -1;
};

/// One decoy: it phases in, idles with a shimmer, and switches itself off once it has faded out.
class VeduzoMirageSingle : public Component {
public:
    static void Describe(Type<VeduzoMirageSingle>& type);

    void StartTeleportIn();
    void StartTeleportOut();
    void PlayAnimation(std::string_view animName, float time);
    bool IsAnimFinished() const;
    void VfxPlayWithIdle(bool bEnable);
    Vec3 GetPosition() const { return Position(); }

private:
    void Awake() override;
    void FixedUpdate() override;

    bool bTeleportIn = false;
    Ref<VfxPlayOnEnableDisable> _VFXWhileIdle;
    std::vector<Ref<VfxPlayOnEnableDisable>> _vfxPlayWithIdle;
    Ref<SceneObject> _shadow;
    Ref<Animator> Animator;
    std::string CurrentAnimName;
    int CurrentAnimLayer = 0;
};

} // namespace TVX
