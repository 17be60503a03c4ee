/*
 * Chooses which of two controllers a fighter's Animator runs, judged by the state about to be
 * played. Both the default in Start and the choice by name go through Use, which looks up the
 * Animator on first need; a set mAnimator therefore also tells Start that a choice was already
 * made.
 */
#include "game/combat/fighter/AnimatorControllerSwap.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(AnimatorControllerSwap);

void AnimatorControllerSwap::Describe(Type<AnimatorControllerSwap>& type) {
    type.Field("m_AnimatorController_SharedOverride", &AnimatorControllerSwap::m_AnimatorController_SharedOverride)
        .Field("m_AnimatorController_Specialize", &AnimatorControllerSwap::m_AnimatorController_Specialize);
}

void AnimatorControllerSwap::Start() {
    // A fighter that has already asked for a state has chosen its controller.
    if (!mAnimator) Use(m_AnimatorController_SharedOverride);
}

void AnimatorControllerSwap::Check() {
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator || !m_AnimatorController_SharedOverride || !m_AnimatorController_Specialize) {
        GetObject().Source().Fail("swapping needs an Animator and both controllers");
    }
    animator->CheckController(*m_AnimatorController_SharedOverride);
    animator->CheckController(*m_AnimatorController_Specialize);
}

void AnimatorControllerSwap::SetAnimatorControllerBaseOnAnimationName(std::string_view stateName,
                                                                      std::string_view className) {
    const auto& layers = m_AnimatorController_SharedOverride->layers;
    // The first layer is searched by state name, while a layer anywhere in the controller counts
    // if its own name equals className. A state that matches neither way is taken to be the
    // fighter's own, with no lookup in that controller. There must be at least one layer for
    // front().
    const bool isShared = layers.front().indices.contains(stateName) ||
                          std::ranges::any_of(layers, [&](const auto& layer) { return layer.name == className; });
    Use(isShared ? m_AnimatorController_SharedOverride : m_AnimatorController_Specialize);
}

void AnimatorControllerSwap::Use(Ref<AnimatorController> controller) {
    if (!mAnimator) mAnimator = GetComponent<Animator>();
    if (mAnimator->Controller() != controller) mAnimator->SetController(controller);
}

} // namespace TVX
