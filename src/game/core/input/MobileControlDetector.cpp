/*
 * Keeps a shared gamepad flag in step with the device last used. Activity on player 0 from
 * anything but touch raises the flag, and a held mouse button or a touch, polled in Update, lowers
 * it. While multiplayer is active the polling is skipped, so the flag raised by
 * OnMultiplayerChanged stays up.
 */
#include "game/core/input/MobileControlDetector.h"

#include "engine/input/Input.h"
#include "engine/types/Type.h"
#include "game/core/variables/BoolVariable.h"

namespace TVX {

REGISTER_TYPE(MobileControlDetector);

void MobileControlDetector::Describe(Type<MobileControlDetector>& type) {
    type.Field("m_gamepadActive", &MobileControlDetector::m_gamepadActive)
        .Field("m_isMultiplayerActive", &MobileControlDetector::m_isMultiplayerActive);
}

void MobileControlDetector::Awake() {
    GetObject().KeepAcrossSceneLoads();
    Input::Player(0).OnActivity.Add(this, &MobileControlDetector::OnActivity);
    m_isMultiplayerActive->OnValueChanged.Add(this, &MobileControlDetector::OnMultiplayerChanged);
    // Touch mode is the starting point, whatever value the variable held before.
    m_gamepadActive->SetValue(false);
}

void MobileControlDetector::Update() {
    if (!m_gamepadActive->Value() || m_isMultiplayerActive->Value()) return;
    if (Input::IsMouseHeld() || Input::TouchCount() > 0) m_gamepadActive->SetValue(false);
}

void MobileControlDetector::OnActivity(const InputActivity& activity) {
    // A pushed stick is active in every frame, and each write would refresh all who listen.
    if (activity.source != InputDevice::Touch && !m_gamepadActive->Value()) m_gamepadActive->SetValue(true);
}

void MobileControlDetector::OnMultiplayerChanged(bool active) {
    if (active) m_gamepadActive->SetValue(true);
}

} // namespace TVX
