#pragma once

#include "game/core/Game.h"

/// Changes to one axis of a placement, or to a whole hierarchy.
namespace TVX::TransformExtensions {

void SetX(SceneObject& object, float value);
void SetY(SceneObject& object, float value);
void SetZ(SceneObject& object, float value);

void SetLocalX(SceneObject& object, float value);
void SetLocalY(SceneObject& object, float value);
void SetLocalZ(SceneObject& object, float value);

void SetScaleX(SceneObject& object, float value);
void SetScaleY(SceneObject& object, float value);
void SetScaleZ(SceneObject& object, float value);

// These reach the object and its active descendants.
void ChangeLayerInChildren(SceneObject& object, Layer layer);
void SetScaleOfChildrenAndParent(SceneObject& object, Vec3 scale);

} // namespace TVX::TransformExtensions
