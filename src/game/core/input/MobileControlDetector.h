#pragma once

#include "game/core/Game.h"
#include "game/core/boot/IAssetable.h"

namespace engine {
struct InputActivity;
} // namespace engine

namespace TVX {

class BoolVariable;

/// Chooses between gamepad and touch mode by what player 0 last used. Two players always play in gamepad mode.
class MobileControlDetector : public Component, public IAssetable {
public:
    static void Describe(Type<MobileControlDetector>& type);

private:
    void Awake() override;
    void Update() override;
    void OnActivity(const InputActivity& activity);
    void OnMultiplayerChanged(bool active);

    Ref<BoolVariable> m_gamepadActive;
    Ref<BoolVariable> m_isMultiplayerActive;
};

} // namespace TVX
