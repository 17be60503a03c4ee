#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Opens and closes the players' phones.
class UI_PhoneManager : public Component {
public:
    static Ref<UI_PhoneManager> instance() { return _instance; }

    void ClosePhones() {} // UNBUILT

    bool CanOpenPhones = true;
    bool _open = false;
    bool _currentlyAnimatingPhone = false;

    // What the pause button asks of the phones.
    void OpenPhones() {} // UNBUILT
    /// The page that the phones open on next, set by whoever posts a notice about it.
    static inline int LastNotificationScreen = 0; // UNBUILT
    /// Keeps the next phone screen from showing its tutorial card.
    static void ToggleSkipNextTutorial(bool /*skip*/) {} // UNBUILT

private:
    void OnEnable() override { _instance = this; } // UNBUILT

    static inline Ref<UI_PhoneManager> _instance;
};

} // namespace TVX
