#pragma once

#include <array>
#include <string_view>

#include "game/core/Game.h"

namespace engine {
class Animator;
class AnimatorController;
} // namespace engine

namespace TVX {

/// Plays a fighter's common states from a shared controller, and the rest from its own.
class AnimatorControllerSwap : public Component {
public:
    static void Describe(Type<AnimatorControllerSwap>& type);

    void SetAnimatorControllerBaseOnAnimationName(std::string_view stateName, std::string_view className);
    std::array<Ref<AnimatorController>, 2> Controllers() const {
        return {m_AnimatorController_SharedOverride, m_AnimatorController_Specialize};
    }

private:
    void Start() override;
    void Check() override;

    void Use(Ref<AnimatorController> controller);

    Ref<AnimatorController> m_AnimatorController_SharedOverride;
    Ref<AnimatorController> m_AnimatorController_Specialize;
    Ref<Animator> mAnimator;
};

} // namespace TVX
