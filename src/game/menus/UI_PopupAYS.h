#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "game/core/Game.h"

namespace engine {
class Image;
class Sprite;
class TextField;
} // namespace engine

namespace TVX {

class UI_InputSelectable;
class UI_InputSystem;

/// An "are you sure?" question with one or two answers. While open it answers one player on a router, and hands
/// the answer to a callback.
class UI_PopupAYS : public Component {
public:
    static void Describe(Type<UI_PopupAYS>& type);
    static Ref<UI_PopupAYS> Instance() { return _instance; }

    void ShowPopup(const std::string& title, int buttonAmount, std::function<void(bool)> callback, int player,
                   Ref<UI_InputSystem> currentSystem);
    /// Draws the highlighted answer on top, in the selected look.
    void ToggleOption();
    void ClosePopup();

    void OnPlayerSelected(int player, Ref<UI_InputSelectable> selectable, bool& makeSound);
    void OnPlayerDeselected(int player, Ref<UI_InputSelectable> selectable, bool& makeSound);
    void OnPlayerMovedDoubleCheck(int player, Vec2 direction, Ref<UI_InputSelectable>& selectable, bool& makeSound,
                                  bool& internalMove);
    void OnPlayerMoved(int /*player*/, Vec2 /*direction*/, Ref<UI_InputSelectable>& /*selectable*/, bool& /*makeSound*/,
                       bool& /*internalMove*/) {}

    bool Open = false;
    bool YesSelected() const { return _yesSelected; }

private:
    void Start() override;
    void Subscribe(bool subscribe);
    void Answer(bool yes);
    static void Paint(Image& answer, Ref<Sprite> sprite, Color background, Color text);

    static inline Ref<UI_PopupAYS> _instance;

    Ref<SceneObject> _holder;
    Ref<TextField> _titleText;
    Ref<Image> _yesButton;
    Ref<Image> _noButton;
    Vec2 _yesPositionTwoButtons{};
    Vec2 _noPositionTwoButtons{};
    Vec2 _yesPositionOneButton{};
    Ref<Sprite> _selectedSprite;
    Ref<Sprite> _unselectedSprite;
    Color _selectedTextColor{0, 0, 0, 1};
    Color _selectedBackgroundColor{0, 0, 0, 1};
    Color _unselectedBackgroundColor{0, 0, 0, 1};
    Color _unselectedTextColor{0, 0, 0, 1};
    std::function<void(bool)> _callback;
    Ref<UI_InputSelectable> _inputSelectable;
    Ref<UI_InputSystem> _inputSystem;
    int _startPlayer = 0;
    int _buttonCount = 2;
    bool _yesSelected = true;
};

} // namespace TVX
