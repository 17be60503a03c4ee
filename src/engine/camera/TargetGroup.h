#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The class order of the camera rig: after the game's own LateUpdate, and before the effects.
inline constexpr int kCameraRigOrder = 10000;

/// Keeps its object at the centre of the box around its members, for a virtual camera to follow.
class TargetGroup : public Component {
public:
    struct Member {
        static void Describe(Type<Member>& type);

        /// A member without a target is passed over, whatever its weight.
        Ref<SceneObject> target{};
        /// As it falls toward 0, the member shrinks and is drawn in to the others.
        float weight = 1;
        float radius = 0;
    };

    static void Describe(Type<TargetGroup>& type);

    void LateUpdate() override;

    /// True while no member counts; the object then stays where it is.
    bool IsEmpty() const;

    std::vector<Member> members;
};

} // namespace engine
