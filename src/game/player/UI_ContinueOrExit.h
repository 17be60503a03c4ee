#pragma once

#include <functional>
#include <string>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace engine {
class Animator;
} // namespace engine

namespace TVX {

class PlayerInput;
class UI_ContinueOrExit_Main;

/// The prompt after the last player's defeat: continue from the room, or quit to the main menu. Time stands still
/// while it is open; its closing animation runs in real time and calls `_Animation_FinishClosing` at its end.
class UI_ContinueOrExit : public Singleton<UI_ContinueOrExit>, public IAssetable {
public:
    static void Describe(Type<UI_ContinueOrExit>& type);

    void SetEnable(bool enable, std::function<void()> onFinishClosing = {}, int lastPlayerID = 0);
    bool IsEnabled() const { return _enabled; }
    bool IsContinueSelected() const;
    void ExitGameplay();
    /// The closing animation's end: time runs again, and the stored step follows, once per prompt.
    void _Animation_FinishClosing();
    /// A tap goes on at once, so the end of the closing animation must not run the stored step again.
    void ForgetClosingStep() { _OnFinishClosing = nullptr; }

private:
    void Awake() override;
    void Check() override;
    void RunClosingStep();

    Ref<Animator> _myAnimation;
    Ref<UI_ContinueOrExit_Main> _Main;
    std::function<void()> _OnFinishClosing;
    bool _enabled = false;
    std::string _sfx_WhenEnabled;
};

/// The prompt's two choices, chosen by the pad of the player who fell last or by a tap.
class UI_ContinueOrExit_Main : public Component {
public:
    static void Describe(Type<UI_ContinueOrExit_Main>& type);

    bool GetContinue() const { return _selected == 0; }
    void ChangeSelection(int selection);
    void SelectContinue();
    void SelectQuit();
    void OnContinueTapped();
    void OnQuitTapped();
    void RestartScene();
    void GoToMainMenu();

    int _LastDeathPlayerID = 0;
    bool bSelected = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Confirm(const std::string& sound);
    void Tapped(int selection);
    void ClearMenuInput() const;

    Ref<PlayerInput> _inputPlayer_0;
    Ref<PlayerInput> _inputPlayer_1;
    Ref<SceneObject> _Continue_Active;
    Ref<SceneObject> _Quit_Active;
    Ref<SceneObject> _Continue_NonActive;
    Ref<SceneObject> _Quit_NonActive;
    int _selected = -1;
    std::string _sfx_ToggleLeftRight;
    std::string _sfx_SelectYes;
    std::string _sfx_SelectNo;
};

} // namespace TVX
