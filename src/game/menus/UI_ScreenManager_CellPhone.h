#pragma once

#include <stack>
#include <string>
#include <vector>

#include "game/core/Game.h"

namespace TVX {

class UI_InputSelectable;
class UI_InputSystem;
class UI_MenuScreen;
class UI_SceneTransitioner;

/// A plainer manager of a menu's screens: it switches behind the fader's own fade and keeps a back stack, without
/// fade-time overrides, tutorials or screen resets. The new screen is current as soon as a switch is asked for.
class UI_ScreenManager_CellPhone : public Component {
public:
    using ScreenChangeEvent = Event<>;

    static void Describe(Type<UI_ScreenManager_CellPhone>& type);

    void GotoScreen(int idx);
    /// Names are matched regardless of case; an unknown one means screen 0.
    void GotoScreen(const std::string& name);
    void GotoScreenNoRecord(int idx);
    void GotoScreenNoRecord(const std::string& name);
    /// Returns to the screen on top of the back stack, and gives it; none when the stack is empty.
    Ref<UI_MenuScreen> PopScreen();
    Ref<UI_MenuScreen> GetNextScreen(const std::string& name) const;
    int CurrentScreenIdx() const;

    void SetCurrentSelectable(Ref<UI_InputSelectable> selectable);
    void ToggleLoadingScreen(bool on);
    virtual void GetScreenTransitioner();

    Ref<UI_MenuScreen> CurrentScreen() const { return _currentScreen; }
    bool MainMenu() const { return _mainMenu; }
    int BackStackDepth() const { return static_cast<int>(_screenQueue.size()); }

    ScreenChangeEvent OnScreenChanged;

private:
    void Awake() override { GetScreenTransitioner(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Check() override;

    void FadeOutAndSwitch();
    void ShowCurrentScreen();
    void OnSwitchScreen();
    void OnFadedIn();
    void OnHitSelect(int /*player*/, bool& /*makeSound*/) {}

    Ref<UI_SceneTransitioner> _transitioner;
    Ref<UI_InputSystem> _inputSystem;
    bool _mainMenu = false;
    int _startScreen = 0;
    bool _startDisabled = false;
    std::vector<Ref<UI_MenuScreen>> _screens;
    std::stack<Ref<UI_MenuScreen>> _screenQueue;
    Ref<UI_MenuScreen> _currentScreen;
    bool _poppingScreen = false;
};

} // namespace TVX
