/*
 * Measures how long a face button or the touch control is held and allows the skip once the time
 * reaches m_SkipHoldEndTime. Update picks the button to follow, raises or lowers the hold time,
 * and passes the result to the animator and the fill image. Once m_IsSkipComplete is set, Update
 * stops measuring until ResetKeyValues clears it. The skip event itself fires in
 * ActivateSkipEvent, which has to be called separately.
 */
#include "game/hud/cinematics/UI_HoldSkipSystem.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "game/core/input/GlobalInput.h"

namespace TVX {
namespace {

using Buttons = GlobalInput::Buttons;
using ControllerId = GlobalInput::ControllerId;

// The order decides which button wins when several match in the same frame: A before B, B before
// X, X before Y.
constexpr std::array kFaceButtons{Buttons::A, Buttons::B, Buttons::X, Buttons::Y};

template <class Query>
int FirstFaceButton(Query query) {
    for (const Buttons button : kFaceButtons) {
        if (query(button)) return static_cast<int>(button);
    }
    return UI_HoldSkipSystem::NoButtonPressedShorthand;
}

} // namespace

REGISTER_TYPE(UI_HoldSkipSystem);

void UI_HoldSkipSystem::Describe(Type<UI_HoldSkipSystem>& type) {
    type.Field("m_OnSkipEvent", &UI_HoldSkipSystem::m_OnSkipEvent)
        .Field("m_SkipBobbingCurve", &UI_HoldSkipSystem::m_SkipBobbingCurve)
        .Field("m_SkipFillImage", &UI_HoldSkipSystem::m_SkipFillImage)
        .Field("m_SkipHoldEndTime", &UI_HoldSkipSystem::m_SkipHoldEndTime)
        .Field("m_DestroyOnSkip", &UI_HoldSkipSystem::m_DestroyOnSkip)
        .Field("m_IgnoreTimeScale", &UI_HoldSkipSystem::m_IgnoreTimeScale)
        .Method("ResetHoldTime", &UI_HoldSkipSystem::ResetHoldTime)
        .Method("SetIsTapping", &UI_HoldSkipSystem::SetIsTapping)
        .Method("ActivateSkipEvent", &UI_HoldSkipSystem::ActivateSkipEvent)
        .Method("ResetKeyValues", &UI_HoldSkipSystem::ResetKeyValues);
}

void UI_HoldSkipSystem::Awake() {
    ResetKeyValues();
    m_SkipAnimator = GetComponent<Animator>();
}

// Drops the time and the touch, but leaves m_IsSkipComplete and the followed button alone;
// ResetKeyValues handles those two and in turn leaves m_IsTapping as it is.
void UI_HoldSkipSystem::ResetHoldTime() {
    m_CurrentHoldTime = 0;
    m_IsTapping = false;
}

void UI_HoldSkipSystem::ResetKeyValues() {
    m_IsSkipComplete = false;
    m_HeldButtonID = NoButtonPressedShorthand;
    m_CurrentHoldTime = 0;
}

int UI_HoldSkipSystem::GetFaceButtonDown() const {
    const GlobalInput& input = *GlobalInput::instance();
    return FirstFaceButton([&](Buttons button) { return input.ButtonDown(button, ControllerId::Any); });
}

int UI_HoldSkipSystem::GetFaceButtonUp() const {
    const GlobalInput& input = *GlobalInput::instance();
    return FirstFaceButton([&](Buttons button) { return input.ButtonUp(button, ControllerId::Any); });
}

int UI_HoldSkipSystem::GetFaceButtonHeld() const {
    const GlobalInput& input = *GlobalInput::instance();
    return FirstFaceButton([&](Buttons button) {
        // Counts a fresh press as held too, so that Update doesn't drop a button it has just
        // picked up in a frame where only ButtonDown reports it.
        return input.ButtonHeld(button, ControllerId::Any) || input.ButtonDown(button, ControllerId::Any);
    });
}

void UI_HoldSkipSystem::Update() {
    if (m_IsSkipComplete) {
        if (m_SkipFillImage) m_SkipFillImage->SetFillAmount(0);
        return;
    }
    if (IsNoButtonPressed()) {
        m_HeldButtonID = GetFaceButtonDown();
    } else if (m_HeldButtonID != NoButtonPressedShorthand && m_HeldButtonID == GetFaceButtonUp()) {
        // When the followed button is let go, another one that is still down takes over and the
        // gauge keeps filling; with none down this gives NoButtonPressedShorthand.
        m_HeldButtonID = GetFaceButtonHeld();
    }

    const float dt = m_IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const bool buttonHeld = GetFaceButtonHeld() != NoButtonPressedShorthand;
    if (!buttonHeld || m_HeldButtonID == NoButtonPressedShorthand) {
        m_HeldButtonID = NoButtonPressedShorthand;
        // Without a button the time drains as fast as it fills, unless the touch control is held:
        // 0.6 s of holding followed by 0.2 s of nothing leaves 0.4 s.
        m_CurrentHoldTime += m_IsTapping ? dt : -dt;
    } else {
        m_CurrentHoldTime += dt;
    }

    // The clamp stops a long release from building up a negative time that the next hold would
    // first have to make up.
    m_CurrentHoldTime = std::clamp(m_CurrentHoldTime, 0.0f, m_SkipHoldEndTime);
    if (m_SkipAnimator)
        m_SkipAnimator->SetBool("IsActive", m_CurrentHoldTime > 0 && m_CurrentHoldTime < m_SkipHoldEndTime);
    // A hold time of zero would divide by zero, so the gauge shows full, and the comparison below
    // completes the skip on the first Update.
    if (m_SkipFillImage)
        m_SkipFillImage->SetFillAmount(m_SkipHoldEndTime > 0 ? m_CurrentHoldTime / m_SkipHoldEndTime : 1);
    m_IsSkipComplete = m_CurrentHoldTime >= m_SkipHoldEndTime;
}

void UI_HoldSkipSystem::ActivateSkipEvent() {
    if (!m_IsSkipComplete) return;
    // The event goes out before the parent is destroyed or the state is reset, so its listeners
    // still find the control in place.
    m_OnSkipEvent.Invoke();
    if (m_DestroyOnSkip) {
        if (const Ref<SceneObject> parent = GetObject().Parent()) parent->Destroy();
    } else {
        ResetKeyValues();
    }
}

} // namespace TVX
