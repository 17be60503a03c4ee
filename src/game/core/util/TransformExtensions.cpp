#include "game/core/util/TransformExtensions.h"

namespace TVX::TransformExtensions {
namespace {

Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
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
    object.SetLayer(layer);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->ActiveSelf()) ChangeLayerInChildren(*child, layer);
    }
}

void SetScaleOfChildrenAndParent(SceneObject& object, Vec3 scale) {
    object.SetLocalScale(scale);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->ActiveSelf()) SetScaleOfChildrenAndParent(*child, scale);
    }
}

} // namespace TVX::TransformExtensions
