#pragma once

#include <string>
#include <vector>

#include "game/space/effects/VfxObject.h"

// What animation events name to play an effect. Each keeps its settings in a RawData, for authoring tools to replace.

namespace kqExternals {

/// Takes new settings, and says whether they differ from the old.
template <class Settings>
class VfxSettings : public Asset, public Settings {
public:
    using RawData = Settings;

    bool AssignNewSettings(const RawData& data) { return std::exchange(static_cast<RawData&>(*this), data) != data; }
};

struct AttachedVfxSettings {
    bool operator==(const AttachedVfxSettings&) const = default;

    Ref<Template> vfx;
    bool inheritPosition = false;
    bool inheritRotation = false;
    bool inheritWorldRotation = false;
    bool updateRotation = false;
    /// Ends with the animation state, and is not played twice at once.
    bool playOnce = false;
    Vec3 offset;
    /// A path below the actor; empty for the actor itself.
    std::string boneName;
};

struct FlatVfxSettings {
    bool operator==(const FlatVfxSettings&) const = default;

    Ref<Template> vfx;
    bool playOnce = true;
    bool inheritPosition = true;
    bool inheritRotation = true;
    Vec3 spawnOffset;
    std::vector<VfxFrameOffset> frameOffsets;
};

struct SortedVfxSettings : FlatVfxSettings {
    bool operator==(const SortedVfxSettings&) const = default;

    /// Its order relative to the actor's sprite.
    int sortWithPriority = 0;
};

/// An effect on one of the actor's children.
class VfxData : public VfxSettings<AttachedVfxSettings> {
public:
    static void Describe(Type<VfxData>& type);
};

/// A flat effect that mirrors with the actor.
class VfxData2D : public VfxSettings<FlatVfxSettings> {
public:
    static void Describe(Type<VfxData2D>& type);
};

/// A flat effect that is also sorted with the actor's sprite.
class VfxData2DTVX : public VfxSettings<SortedVfxSettings> {
public:
    static void Describe(Type<VfxData2DTVX>& type);
};

} // namespace kqExternals
