/*
 * Setters for a single axis read the whole vector, change one component and write it back, so the
 * other two axes keep their values. The hierarchy functions share one recursive walk that takes
 * the change as a callable.
 */
#include "game/core/util/TransformExtensions.h"

namespace TVX::TransformExtensions {
namespace {

// The vector is taken by value, so the caller's copy is untouched. Axes 0, 1 and 2 are x, y and z.
Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

/// Calls `change` on the object and then on each active object below it, parents before children.
template <class Change>
void ForActiveHierarchy(SceneObject& object, const Change& change) {
    // The starting object is changed even when it is inactive. An inactive child is skipped along
    // with everything below it.
    change(object);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->ActiveSelf()) ForActiveHierarchy(*child, change);
    }
}

} // namespace

void SetX(SceneObject& object, float value) {
    object.SetPosition(WithAxis(object.Position(), 0, value));
}

void SetY(SceneObject& object, float value) {
    object.SetPosition(WithAxis(object.Position(), 1, value));
}

void SetZ(SceneObject& object, float value) {
    object.SetPosition(WithAxis(object.Position(), 2, value));
}

void SetLocalX(SceneObject& object, float value) {
    object.SetLocalPosition(WithAxis(object.LocalPosition(), 0, value));
}

void SetLocalY(SceneObject& object, float value) {
    object.SetLocalPosition(WithAxis(object.LocalPosition(), 1, value));
}

void SetLocalZ(SceneObject& object, float value) {
    object.SetLocalPosition(WithAxis(object.LocalPosition(), 2, value));
}

void SetScaleX(SceneObject& object, float value) {
    object.SetLocalScale(WithAxis(object.LocalScale(), 0, value));
}

void SetScaleY(SceneObject& object, float value) {
    object.SetLocalScale(WithAxis(object.LocalScale(), 1, value));
}

void SetScaleZ(SceneObject& object, float value) {
    object.SetLocalScale(WithAxis(object.LocalScale(), 2, value));
}

void ChangeLayerInChildren(SceneObject& object, Layer layer) {
    ForActiveHierarchy(object, [layer](SceneObject& each) { each.SetLayer(layer); });
}

void SetScaleOfChildrenAndParent(SceneObject& object, Vec3 scale) {
    // Each level gets the same local scale, so the effect compounds: with 2, a child directly
    // below the object ends up 4 times its size relative to the object's parent.
    ForActiveHierarchy(object, [scale](SceneObject& each) { each.SetLocalScale(scale); });
}

} // namespace TVX::TransformExtensions
