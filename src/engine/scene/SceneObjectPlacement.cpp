/*
 * Keeps each object's local placement and works out its world placement only when asked. A local
 * setter that changes a value flags the subtree through MarkMoved, and the next Placed() call runs
 * Place(), which places the parent first and caches the result in _world. The world setters
 * convert into the parent's space and end in the local setters, so they flag and notify in the
 * same way.
 */
#include <utility>

#include <glm/matrix.hpp>

#include "engine/scene/ObjectWatcher.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Vec3 degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Vec3 SceneObject::Rotation() const {
    // Under an unturned parent the local angles are the answer and are returned as written; a trip
    // through a matrix would lose whole turns, so 370 degrees would not come back as 370.
    const bool parentIsTurned = _parent && _parent->Placed().rotation != Mat3(1);
    return parentIsTurned ? EulerFromRotation(Placed().rotation) : _localRotation;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent && !_parent->_isScene ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Vec3 degrees) {
    const Mat3 inherited = _parent ? _parent->Placed().rotation : Mat3(1);
    if (inherited == Mat3(1)) return SetLocalRotation(degrees);
    // The inherited matrix is a pure rotation, so its transpose is its inverse. Under a parent
    // turned 90 degrees about Y, a world rotation of 90 about Y leaves a local one of zero.
    SetLocalRotation(EulerFromRotation(glm::transpose(inherited) * RotationFromEuler(degrees)));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undone level by level, so that an axis scaled to nothing spoils only itself.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::transpose(RotationFromEuler(_localRotation)) * (inParent - _localPosition);
    // A local offset of (4, 3, 5) with scale (2, 0, 1) gives (2, 0, 5): the flattened axis yields
    // 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

const SceneObject::WorldPlacement& SceneObject::Place() const {
    static const WorldPlacement kOrigin;
    const WorldPlacement& parent = _parent ? _parent->Placed() : kOrigin;
    _world.position = parent.position + parent.basis * _localPosition;
    _world.scale = parent.scale * _localScale;
    _world.rotation = parent.rotation;
    _world.basis = parent.basis;
    if (_localRotation != Vec3{}) {
        const Mat3 turn = RotationFromEuler(_localRotation);
        _world.rotation = parent.rotation * turn;
        _world.basis = parent.basis * turn;
    }
    // Scales the columns after the turn, so that the scale acts along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) _world.basis[axis] *= _localScale[axis];
    ++_world.version;
    _moved = false;
    return _world;
}

void SceneObject::MarkMoved() {
    // A flagged object has a flagged subtree already, because placing a child places its parents
    // first. Watchers therefore hear of the first move only, until the object is placed again.
    if (std::exchange(_moved, true)) return;
    for (ObjectWatcher* watcher : _watchers) watcher->OnObjectMoved();
    for (const auto& child : _children) child->MarkMoved();
}

void SceneObject::MarkReparented() {
    for (ObjectWatcher* watcher : _watchers) watcher->OnObjectRegrouped();
    for (const auto& child : _children) child->MarkReparented();
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) == layer) return;
    // Children keep their own layer, so only this object's watchers are told.
    for (ObjectWatcher* watcher : _watchers) watcher->OnObjectRegrouped();
}

} // namespace engine
