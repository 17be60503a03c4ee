#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades all the graphics at and below its object. Nested groups multiply, and one at 0 cannot be tapped either.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// Without this, pointers pass through all that is in the group.
    bool blocksRaycasts = true;

private:
    float _alpha = 1;
};

} // namespace engine
