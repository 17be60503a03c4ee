#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace TVX {

/// Hold a face button, or the touch control, to fill a gauge; a full gauge makes the skip available, and the
/// control's animation acts on it through ActivateSkipEvent.
class UI_HoldSkipSystem : public Component {
public:
    static constexpr int NoButtonPressedShorthand = -1;

    static void Describe(Type<UI_HoldSkipSystem>& type);

    void ResetHoldTime();
    void SetIsTapping(bool _isTapping) { m_IsTapping = _isTapping; }
    /// Skips, but only once the gauge is full.
    void ActivateSkipEvent();
    void ResetKeyValues();

    /// Each the first of A, B, X and Y on any controller, or NoButtonPressedShorthand.
    int GetFaceButtonDown() const;
    int GetFaceButtonUp() const;
    int GetFaceButtonHeld() const;

    bool IsNoButtonPressed() const { return m_HeldButtonID == NoButtonPressedShorthand && !m_IsTapping; }

private:
    void Awake() override;
    void OnEnable() override { ResetHoldTime(); }
    void Update() override;

    SceneEvent m_OnSkipEvent;
    Curve m_SkipBobbingCurve;
    Ref<Image> m_SkipFillImage;
    float m_SkipHoldEndTime = 1;
    bool m_DestroyOnSkip = false;
    bool m_IgnoreTimeScale = true;
    Ref<Animator> m_SkipAnimator;

    int m_HeldButtonID = NoButtonPressedShorthand;
    float m_CurrentHoldTime = 0;
    bool m_IsSkipComplete = false;
    bool m_IsTapping = false;
};

} // namespace TVX
