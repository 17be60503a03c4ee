#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// Answers for either player's buttons in screens that go through no fighter's PlayerInput.
class GlobalInput : public Singleton<GlobalInput>, public IAssetable {
public:
    /// Back has no action and is never pressed.
    enum class Buttons { A, B, X, Y, Back, Start, ShoulderLeft, ShoulderRight, FaceAccept, FaceBack };
    enum class ControllerId { One, Two, Any };

    static void Describe(Type<GlobalInput>& type);

    bool ButtonDown(Buttons button, ControllerId controllerId) const;
    bool ButtonUp(Buttons button, ControllerId controllerId) const;
    bool ButtonHeld(Buttons button, ControllerId controllerId) const;

    /// Switch every controller, for testing.
    void ToggleOn();
    void ToggleOff();

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); }
};

} // namespace TVX
