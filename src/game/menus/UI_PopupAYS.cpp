/*
 * Puts a yes or no question to one player and passes the answer to a callback. ShowPopup stores
 * the question, highlights yes and subscribes to the given router; sideways moves then flip the
 * highlight, select gives the highlighted answer and back gives no. Both presses end in Answer,
 * which closes the popup before calling back. There is one set of state, so a new question
 * replaces an open one.
 */
#include "game/menus/UI_PopupAYS.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextField.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"

namespace TVX {

REGISTER_TYPE(UI_PopupAYS);

void UI_PopupAYS::Describe(Type<UI_PopupAYS>& type) {
    type.Field("_holder", &UI_PopupAYS::_holder)
        .Field("_titleText", &UI_PopupAYS::_titleText)
        .Field("_yesButton", &UI_PopupAYS::_yesButton)
        .Field("_noButton", &UI_PopupAYS::_noButton)
        .Field("_yesPositionTwoButtons", &UI_PopupAYS::_yesPositionTwoButtons)
        .Field("_noPositionTwoButtons", &UI_PopupAYS::_noPositionTwoButtons)
        .Field("_yesPositionOneButton", &UI_PopupAYS::_yesPositionOneButton)
        .Field("_selectedSprite", &UI_PopupAYS::_selectedSprite)
        .Field("_unselectedSprite", &UI_PopupAYS::_unselectedSprite)
        .Field("_selectedTextColor", &UI_PopupAYS::_selectedTextColor)
        .Field("_selectedBackgroundColor", &UI_PopupAYS::_selectedBackgroundColor)
        .Field("_unselectedBackgroundColor", &UI_PopupAYS::_unselectedBackgroundColor)
        .Field("_unselectedTextColor", &UI_PopupAYS::_unselectedTextColor)
        .Method("ClosePopup", &UI_PopupAYS::ClosePopup);
}

// ShowPopup hands _inputSelectable to the router, so Start must have run before the first
// question.
void UI_PopupAYS::Start() {
    _instance = this;
    _inputSelectable = GetComponent<UI_InputSelectable>();
}

// A buttonAmount of 1 shows yes alone, centred on its own position; other values show both
// buttons. The router must not be null, since it is used without a test.
void UI_PopupAYS::ShowPopup(const std::string& title, int buttonAmount, std::function<void(bool)> callback, int player,
                            Ref<UI_InputSystem> currentSystem) {
    _holder->SetActive(true);
    _titleText->SetText(title);
    _yesSelected = true;
    _startPlayer = player;
    _buttonCount = buttonAmount;
    ToggleOption();
    _callback = std::move(callback);
    const bool oneAnswer = buttonAmount == 1;
    _noButton->GetObject().SetActive(!oneAnswer);
    if (!oneAnswer) _noButton->GetRect().SetAnchoredPosition(_noPositionTwoButtons);
    _yesButton->GetRect().SetAnchoredPosition(oneAnswer ? _yesPositionOneButton : _yesPositionTwoButtons);
    // Asked again while open: the earlier question's answers go, or one press would answer twice.
    Subscribe(false);
    // Assigned only after the unsubscribing above, which had to reach the earlier question's
    // router; that may be a different one.
    _inputSystem = currentSystem;
    Open = true;
    _inputSystem->SetPlayerSelectable(_startPlayer, _inputSelectable, false);
    // The screen's own answers stay subscribed and run first.
    Subscribe(true);
}

// The label is expected as the button's first child. Without a child, or without a TextField on
// it, only the background changes.
void UI_PopupAYS::Paint(Image& answer, Ref<Sprite> sprite, Color background, Color text) {
    answer.SetSprite(sprite);
    answer.SetColor(background);
    if (answer.GetObject().ChildCount() == 0) return;
    if (const Ref<TextField> label = answer.GetObject().Child(0)->GetComponent<TextField>()) label->SetColor(text);
}

void UI_PopupAYS::ToggleOption() {
    Image& chosen = _yesSelected ? *_yesButton : *_noButton;
    Image& other = _yesSelected ? *_noButton : *_yesButton;
    // Later siblings are drawn over earlier ones, so the chosen button goes last: under a parent
    // with 3 children it gets index 2.
    chosen.GetObject().SetSiblingIndex(chosen.GetObject().Parent()->ChildCount() - 1);
    Paint(chosen, _selectedSprite, _selectedBackgroundColor, _selectedTextColor);
    Paint(other, _unselectedSprite, _unselectedBackgroundColor, _unselectedTextColor);
}

// Presses by other players leave the question open.
void UI_PopupAYS::OnPlayerSelected(int player, Ref<UI_InputSelectable> /*selectable*/, bool& makeSound) {
    if (player != _startPlayer) return;
    Answer(_yesSelected);
    makeSound = true;
}

void UI_PopupAYS::OnPlayerDeselected(int player, Ref<UI_InputSelectable> /*selectable*/, bool& makeSound) {
    if (player != _startPlayer) return;
    // Back means no whichever button is highlighted, even when yes is the only one shown.
    Answer(false);
    makeSound = true;
}

void UI_PopupAYS::OnPlayerMovedDoubleCheck(int player, Vec2 direction, Ref<UI_InputSelectable>& /*selectable*/,
                                           bool& makeSound, bool& internalMove) {
    // With one button there is nothing to flip, so yes stays highlighted and select answers true.
    if (player != _startPlayer || _buttonCount < 2) return;
    if (!SameDirection(direction, {1, 0}) && !SameDirection(direction, {-1, 0})) return;
    // The reference stays as it was: the router refuses the move and keeps repeating it while held.
    _yesSelected = !_yesSelected;
    ToggleOption();
    makeSound = true;
    internalMove = true;
}

void UI_PopupAYS::Answer(bool yes) {
    // Closed before the answer is heard, so that a listener may ask the next question at once.
    const std::function<void(bool)> callback = std::exchange(_callback, nullptr);
    ClosePopup();
    if (callback) callback(yes);
}

// Calls no callback, so closing the popup directly leaves the question unanswered.
void UI_PopupAYS::ClosePopup() {
    _holder->SetActive(false);
    Subscribe(false);
    Open = false;
}

void UI_PopupAYS::Subscribe(bool subscribe) {
    // Before the first question there is no router, and so nothing to remove.
    if (!_inputSystem) return;
    UI_InputSystem& router = *_inputSystem;
    if (subscribe) {
        router.OnPlayerSelected.Add(this, &UI_PopupAYS::OnPlayerSelected);
        router.OnPlayerDeselect.Add(this, &UI_PopupAYS::OnPlayerDeselected);
        router.OnPlayerMovedDoubleCheck.Add(this, &UI_PopupAYS::OnPlayerMovedDoubleCheck);
        router.OnPlayerMoved.Add(this, &UI_PopupAYS::OnPlayerMoved);
    } else {
        router.OnPlayerSelected.Remove(this, &UI_PopupAYS::OnPlayerSelected);
        router.OnPlayerDeselect.Remove(this, &UI_PopupAYS::OnPlayerDeselected);
        router.OnPlayerMovedDoubleCheck.Remove(this, &UI_PopupAYS::OnPlayerMovedDoubleCheck);
        router.OnPlayerMoved.Remove(this, &UI_PopupAYS::OnPlayerMoved);
    }
}

} // namespace TVX
