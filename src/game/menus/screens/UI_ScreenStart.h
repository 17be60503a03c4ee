#pragma once

#include <string>

#include "game/menus/UI_MenuScreen.h"

namespace engine {
class TextField;
} // namespace engine

namespace TVX {

class ButtonPromptText;

/// The title: the title effect, a start line that names the button of the device in use, and the menu music. A
/// press of select or Start moves on; a long silence hands back to the intro, which plays its last clip again.
class UI_ScreenStart : public UI_MenuScreen {
public:
    static void Describe(Type<UI_ScreenStart>& type);

    void Reset() override;
    /// The start line is written by the screen, so a language change writes it again.
    void LocalizeStaticTexts() override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerXPress(int /*_player*/, Ref<UI_InputSelectable> /*_selectable*/, bool& /*_makeSound*/) override {}
    void OnPlayerHitStart(int player, bool& makeSound);
    void OnGamepadActiveChanged(bool isActive);

    /// False while the fader fades and while the intro is still current.
    bool CanDoInput() const;
    void OnPressStart(int player);
    void OnMusicEnded();
    void TranslateStartText();
    void ShowTitleVfx();
    void DisableTitleVfx();
    void HoverStart() {}
    void HoverQuit() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    Ref<ButtonPromptText> _buttonPrompt;
    Ref<TextField> _startText;
    Ref<SceneObject> _titleFX;
    Ref<SceneObject> _titleFX_JP;
    bool _japaneseBuild = false;
    Ref<SceneObject> _pcOnly;
    Ref<SceneObject> _nonPCOnly;
    std::string _locStartGamepad = "LBL_PRESS_TO_START";
    std::string _locStartTouch = "LBL_PRESS_TO_START_MOBILE";
    std::string _MenuMusicEventAudio = "event:/Music/menu01";
    /// Frames in a row without music.
    int _musicTimer = 0;
    /// The hand-back to the intro has been asked for since the last reset.
    bool _musicEndHandled = false;
};

/// An entry of the title menu, with an arrow while hovered.
class UI_StartOption : public Component {
public:
    static void Describe(Type<UI_StartOption>& type);

    void OnHover();
    void OnUnHover();

    Ref<SceneObject> HoveredArrow;
};

/// A console profile label, which never shows on this platform.
class UI_XboxOneProfile : public Component {
public:
    static void Describe(Type<UI_XboxOneProfile>& type);

private:
    void OnEnable() override { GetObject().SetActive(false); }
};

} // namespace TVX
