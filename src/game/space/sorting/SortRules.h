#pragma once

#include "game/space/sorting/Sortable.h"

/// Which of two overlapping things is in front. Each answer is +1 when the second is, and -1 when the first is.
/// Each prism is taken where it was last worked out (`Shape::World`): the sort does that once for each in a pass.
namespace TwoP5::Sorter {

int Compare(const Sortable::NodeProperties& first, const Sortable::NodeProperties& second);
/// Decided by the face that the point is furthest outside of.
int Compare(Vec3 pos, const Shape& shape);
/// Decided by the face that separates the two best.
int Compare(const Shape& a, const Shape& b);

struct Separation {
    /// Negative when the shapes cut into each other.
    float dist = 0;
    /// In the world.
    Vec3 normal;
};

/// Whether the viewer sees a face with this normal, given in the world, edge-on.
bool IsEdgeOn(Vec3 normal);

/// The face of `a` that best separates `b` from it, among those that the viewer does not see edge-on.
Separation LowerSupportMax(const Shape& a, const Shape& b);

} // namespace TwoP5::Sorter
