#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Carries its object along a path at a steady speed, and straight across links.
class NavAgent final : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    /// False, and it stops, when there is no path at all.
    bool SetDestination(Vec3 destination);
    void ResetPath() { _corners.clear(); }
    bool HasPath() const { return _nextCorner < _corners.size(); }

    void Update() override;

private:
    float _speed = 3.5f;
    std::vector<Vec3> _corners;
    size_t _nextCorner = 0;
};

} // namespace engine
