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

/// One menu's screens. It shows one at a time, switches behind a fade of the global fader, and keeps a back stack.
class UI_ScreenManager : public Component {
public:
    enum class MenuTypes { MainMenu, Phone, Store };
    using ScreenChangeEvent = Event<>;

    static void Describe(Type<UI_ScreenManager>& type);

    /// Pushes the current screen, which stays current until the screen is covered, or until another fade takes
    /// over from this one. A fade time of 0 or less means the fader's own.
    void GotoScreen(int idx, float overrideFadeTime);
    /// Names are matched regardless of case; an unknown one means screen 0.
    void GotoScreen(const std::string& name, float overrideFadeTime);
    /// Makes the screen current at once, and pushes nothing.
    void GotoScreenNoRecord(int idx, float overrideFadeTime);
    void GotoScreenNoRecord(const std::string& name, float overrideFadeTime);
    /// Returns to the screen on top of the back stack, and gives it; none when the stack is empty.
    Ref<UI_MenuScreen> PopScreen();
    Ref<UI_MenuScreen> GetNextScreen(const std::string& name) const;
    int CurrentScreenIdx() const;

    void ResetCurrentSelectable();
    void SetCurrentSelectable(Ref<UI_InputSelectable> selectable);
    void ToggleLoadingScreen(bool on);
    void ForceLoadingScreenBlack();
    virtual void GetScreenTransitioner();

    Ref<UI_SceneTransitioner> Transitioner() const { return _transitioner; }
    Ref<UI_InputSystem> InputSystem() const { return _inputSystem; }
    Ref<UI_MenuScreen> CurrentScreen() const { return _currentScreen; }
    MenuTypes MenuType() const { return _menuType; }
    bool IsMainMenu() const { return _isMainMenu; }
    const std::vector<Ref<UI_MenuScreen>>& Screens() const { return _screens; }
    /// How many screens the back stack holds.
    int BackStackDepth() const { return static_cast<int>(_screenQueue.size()); }

    /// While set, phone screens are reached without their tutorial.
    bool SkipTutorial = false;
    ScreenChangeEvent OnScreenChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Check() override;

    void FadeOutAndSwitch(float overrideFadeTime);
    void ShowScreens(int idx);
    void StopAwaitingCover();
    void SwitchScreen();
    void OnSwitchScreen();
    void OnFadeTakenOver();
    void ShowPhoneTutorial();
    void OnFadedIn();
    void OnHitSelect(int /*player*/, bool& /*makeSound*/) {}
    Routine ShowScreensLater();

    Ref<UI_SceneTransitioner> _transitioner;
    Ref<UI_InputSystem> _inputSystem;
    MenuTypes _menuType = MenuTypes::MainMenu;
    int _startScreen = 0;
    bool _startDisabled = false;
    bool _delayedDisable = false;
    std::vector<Ref<UI_MenuScreen>> _screens;
    std::stack<Ref<UI_MenuScreen>> _screenQueue;
    Ref<UI_MenuScreen> _currentScreen;
    int _currentScreenIdx = 0;
    float _currentOverrideFadeTime = 0;
    bool _poppingScreen = false;
    bool _isMainMenu = false;
};

} // namespace TVX
