#pragma once

#include <optional>
#include <string>

#include "engine/input/VirtualDevices.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTest.h"
#include "game/core/variables/GameState.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_ScreenManager.h"

namespace TVX {

/// The real main menu, driven as a player would, by one kind of device.
class MenuTest : public GameTest {
public:
    enum class Device { Gamepad, Keyboard, Touch };

protected:
    /// To the main menu, paused as it leaves itself.
    void Boot() {
        GameTest::Boot();
        GameState::CurrentState = GameStates::Paused;
    }

    /// The main menu's, not a phone's or a store's.
    UI_ScreenManager& Menu() const { return *Scenes::FindObject("Menu")->GetComponent<UI_ScreenManager>(); }
    UI_InputSystem& Router() const { return *Menu().InputSystem(); }
    std::string Screen() const { return Menu().CurrentScreen()->ScreenName(); }
    Ref<UI_InputSelectable> Cursor() const { return Router().CurrentSelectable(0); }
    template <class T>
    T& ScreenOf(std::string_view name) const {
        return *Menu().GetNextScreen(std::string(name)).As<T>();
    }

    /// Until the screen is current and wholly shown.
    [[nodiscard]] bool ReachScreen(std::string_view name, float seconds = 20) {
        return RunUntil(
            [&] {
                return Screen() == name && !Menu().Transitioner()->Fading && !Menu().Transitioner()->IsFadeRunning();
            },
            seconds);
    }

    void Press(Device device, InputAction action, Key key) {
        if (device == Device::Gamepad) {
            Pad().Press(action);
        } else {
            VirtualKeys::Press(key);
        }
        RunFrames(3);
    }

    void Accept(Device device) { Press(device, "Jump", Key::Space); }
    void Back(Device device) { Press(device, "SpecialAttack", Key::H); }
    void Start(Device device) { Press(device, "Start", Key::Enter); }

    /// One step of the cursor; the stick is let go again at once.
    void Step(Device device, Vec2 direction) {
        if (device == Device::Gamepad) {
            Pad().Move(direction);
            RunFrames(2);
            Pad().Move({});
        } else {
            const Key key = direction.x > 0 ? Key::D : direction.x < 0 ? Key::A : direction.y > 0 ? Key::W : Key::S;
            VirtualKeys::Hold(key);
            RunFrames(2);
            VirtualKeys::Release(key);
        }
        RunFrames(3);
    }

    /// Taps the middle of an object's rectangle.
    void Tap(SceneObject& object) {
        RectTransform& rect = RectTransform::Of(object);
        VirtualFinger().Tap(rect.LocalToScreen(rect.Area().Center()));
        RunFrames(3);
    }
    void Tap(std::string_view path) { Tap(*Scenes::FindObject(path)); }

    VirtualPad& Pad() {
        if (!_pad) _pad.emplace(0);
        return *_pad;
    }
    /// Pulls the pad out; the next press plugs in another.
    void UnplugPad() { _pad.reset(); }

    void TearDown() override {
        _pad.reset();
        GameTest::TearDown();
    }

private:
    std::optional<VirtualPad> _pad;
};

} // namespace TVX
