#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "game/core/Game.h"

/// Questions for an animator that may be missing.
namespace TVX::AnimatorExtenstions {

inline bool IsAnimFinished(Ref<Animator> animator, int layer = 0) {
    return animator && animator->IsFinished(layer);
}

inline float CurrentNormalizeTime(Ref<Animator> animator, int layer = 0) {
    return animator ? animator->NormalizedTime(layer) : 0;
}

/// The length of the current state, in seconds.
inline float CurrentTime(Ref<Animator> animator, int layer = 0) {
    return animator ? animator->StateLength(layer) : 0;
}

inline bool HasAnimParameter(Ref<Animator> animator, std::string_view paramName) {
    return animator && animator->IsEnabled() && animator->HasParameter(paramName);
}

} // namespace TVX::AnimatorExtenstions
