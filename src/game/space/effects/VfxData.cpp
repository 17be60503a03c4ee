/*
 * Registers the three effect assets and binds their field names to the settings they inherit. The
 * two flat kinds share one list of fields, while the attached kind has its own, because it places
 * effects by bone and offset rather than by spawn and frame offsets.
 */
#include "game/space/effects/VfxData.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"

namespace kqExternals {
namespace {

// A template, so that one list serves each flat asset type. It returns `type` to let the caller
// chain further fields, as VfxData2DTVX does.
template <class Data>
Type<Data>& DescribeFlat(Type<Data>& type) {
    return type.Field("vfx", &Data::vfx)
        .Field("playOnce", &Data::playOnce)
        .Field("inheritPosition", &Data::inheritPosition)
        .Field("inheritRotation", &Data::inheritRotation)
        .Field("spawnOffset", &Data::spawnOffset)
        .Field("frameOffsets", &Data::frameOffsets);
}

} // namespace

REGISTER_TYPE(VfxData);

void VfxData::Describe(Type<VfxData>& type) {
    type.Field("vfx", &VfxData::vfx)
        .Field("inheritPosition", &VfxData::inheritPosition)
        .Field("inheritRotation", &VfxData::inheritRotation)
        .Field("inheritWorldRotation", &VfxData::inheritWorldRotation)
        .Field("updateRotation", &VfxData::updateRotation)
        .Field("playOnce", &VfxData::playOnce)
        .Field("offset", &VfxData::offset)
        .Field("boneName", &VfxData::boneName);
}

REGISTER_TYPE(VfxData2D);

void VfxData2D::Describe(Type<VfxData2D>& type) {
    DescribeFlat(type);
}

REGISTER_TYPE(VfxData2DTVX);

void VfxData2DTVX::Describe(Type<VfxData2DTVX>& type) {
    // The shared fields come first, followed by the one that SortedVfxSettings adds. A new field
    // common to both flat kinds belongs in DescribeFlat.
    DescribeFlat(type).Field("sortWithPriority", &VfxData2DTVX::sortWithPriority);
}

} // namespace kqExternals
