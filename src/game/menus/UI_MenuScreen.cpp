/*
 * Answers a router's events for one menu screen: moves walk from item to item along each item's
 * own navigation, and presses are handed to the item itself. The router comes from the screen
 * manager on first need and is cached, and the subscriptions made in OnEnable last until OnDisable
 * or OnDestroy. Touch handlers enter through the same virtual select and deselect methods as
 * player 0, so a screen that overrides those changes both kinds of play. The free functions at the
 * end turn a screen's name or reference into its list index.
 */
#include "game/menus/UI_MenuScreen.h"

#include <algorithm>
#include <exception>

#include "engine/base/Unicode.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/variables/BoolVariable.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"

namespace TVX {

REGISTER_TYPE(UI_MenuScreen);

void UI_MenuScreen::Describe(Type<UI_MenuScreen>& type) {
    type.Field("_screenManager", &UI_MenuScreen::_screenManager)
        .Field("_isGamepadActive", &UI_MenuScreen::_isGamepadActive)
        .Field("_screenName", &UI_MenuScreen::_screenName)
        .Field("_screenObject", &UI_MenuScreen::_screenObject)
        .Field("_startSelectable", &UI_MenuScreen::_startSelectable)
        .Field("_nextScreen", &UI_MenuScreen::_nextScreen)
        .Field("_nextScreenKey", &UI_MenuScreen::_nextScreenKey)
        .Field("_selectables", &UI_MenuScreen::_selectables)
        .Field("_totalPlayerInputs", &UI_MenuScreen::_totalPlayerInputs)
        .Field("_allowMultipleInputs", &UI_MenuScreen::_allowMultipleInputs)
        .Field("_localizedTexts", &UI_MenuScreen::_localizedTexts)
        .Field("_inputSystem", &UI_MenuScreen::_inputSystem)
        .Method("OnTouchPressed", &UI_MenuScreen::OnTouchPressed)
        .Method("OnTouchDeselect", &UI_MenuScreen::OnTouchDeselect)
        .Method("OnTouchMoved", &UI_MenuScreen::OnTouchMoved);
}

// A router wired in the field wins over the manager's. The result is null while there is neither,
// so callers test it before use.
Ref<UI_InputSystem> UI_MenuScreen::InputSystem() {
    if (!_inputSystem && _screenManager) _inputSystem = _screenManager->InputSystem();
    return _inputSystem;
}

// A screen with no variable wired counts as gamepad play.
bool UI_MenuScreen::IsGamepadActive() const {
    return !_isGamepadActive || _isGamepadActive->Value();
}

void UI_MenuScreen::OnEnable() {
    if (const Ref<UI_InputSystem> router = InputSystem()) {
        router->OnPlayerSelected.Add(this, &UI_MenuScreen::OnPlayerSelected);
        router->OnPlayerDeselect.Add(this, &UI_MenuScreen::OnPlayerDeselected);
        router->OnPlayerXPress.Add(this, &UI_MenuScreen::OnPlayerXPress);
        router->OnPlayerYPress.Add(this, &UI_MenuScreen::OnPlayerYPress);
        router->OnPlayerMovedDoubleCheck.Add(this, &UI_MenuScreen::OnPlayerMovedDoubleCheck);
        router->OnPlayerMoved.Add(this, &UI_MenuScreen::OnPlayerMoved);
    }
    if (_isGamepadActive) _isGamepadActive->OnValueChanged.Add(this, &UI_MenuScreen::OnIsGamepadActiveChanged);
    CheckStartSelection();
    // A screen enabled before the assets have loaded, or before there is a localizer, skips this
    // and keeps its texts as they are until LocalizeStaticTexts is called again.
    if (LoadRequiredAssets::HasLoaded() && Localizer::instance()) {
        Localizer::instance()->FindAllLocalizeables();
        LocalizeStaticTexts();
    }
}

void UI_MenuScreen::OnDisable() {
    Unsubscribe();
}

void UI_MenuScreen::OnDestroy() {
    Unsubscribe();
}

void UI_MenuScreen::Start() {
    InputSystem();
}

// Mirrors OnEnable: a handler added there needs its removal here, or the router would go on
// calling a disabled screen. Disabling and then destroying a screen runs this twice, so it must
// stay harmless when nothing is subscribed.
void UI_MenuScreen::Unsubscribe() {
    if (const Ref<UI_InputSystem> router = InputSystem()) {
        router->OnPlayerSelected.Remove(this, &UI_MenuScreen::OnPlayerSelected);
        router->OnPlayerDeselect.Remove(this, &UI_MenuScreen::OnPlayerDeselected);
        router->OnPlayerXPress.Remove(this, &UI_MenuScreen::OnPlayerXPress);
        router->OnPlayerYPress.Remove(this, &UI_MenuScreen::OnPlayerYPress);
        router->OnPlayerMovedDoubleCheck.Remove(this, &UI_MenuScreen::OnPlayerMovedDoubleCheck);
        router->OnPlayerMoved.Remove(this, &UI_MenuScreen::OnPlayerMoved);
    }
    if (_isGamepadActive) _isGamepadActive->OnValueChanged.Remove(this, &UI_MenuScreen::OnIsGamepadActiveChanged);
}

void UI_MenuScreen::LocalizeStaticTexts() {
    const Ref<Localizer> localizer = Localizer::instance();
    if (!localizer) return;
    for (const LocalizationStaticLiveText& text : _localizedTexts) {
        if (!text.TextField) continue;
        // A text that throws is logged and the loop goes on, so one bad entry does not leave the
        // later ones untranslated.
        try {
            text.Localize();
        } catch (const std::exception&) {
            Log::Warning("Something broke here thanks game");
        }
        if (const Ref<Text> uiText = text.TextField.As<Text>()) uiText->GetRect().RebuildLayout();
    }
}

// A result of 0 can mean the first item or an absent one, so a caller that must tell them apart
// has to check the list itself.
int UI_MenuScreen::GetSelectableIndex(const Ref<UI_InputSelectable>& selectable) const {
    const auto found = std::ranges::find(_selectables, selectable);
    return found == _selectables.end() ? 0 : static_cast<int>(found - _selectables.begin());
}

void UI_MenuScreen::HighlightStoreItem(int /*_player*/, Vec2 /*_dir*/, Ref<UI_InputSelectable> /*_selectable*/,
                                       bool& /*_makeSound*/) {}

// A null item puts out the whole list, because null entries are skipped and no real item equals
// null.
void UI_MenuScreen::HandleSelectableHover(int _player, Ref<UI_InputSelectable> _selectable) {
    for (const Ref<UI_InputSelectable>& item : _selectables) {
        if (item) item->ToggleHover(_player, item == _selectable);
    }
}

void UI_MenuScreen::CheckStartSelection() {
    const Ref<UI_InputSystem> router = InputSystem();
    if (IsGamepadActive()) {
        if (!router) return;
        // The router returns one entry per slot, by value, so setting items inside the loop cannot
        // disturb it. With the start item held by slot 0 but not by slot 1 it gives {0, -1}, and
        // only slot 0 is set again.
        for (const int slot : router->CheckStartSelection(_startSelectable)) {
            if (slot != -1) router->SetPlayerSelectable(slot, _startSelectable, false);
        }
        return;
    }
    for (const Ref<UI_InputSelectable>& item : _selectables) {
        if (item) item->ToggleHover(0, true);
    }
}

// The argument is ignored because CheckStartSelection reads the variable itself, which must
// therefore hold its new value before it raises the event.
void UI_MenuScreen::OnIsGamepadActiveChanged(bool /*_isGamepadActive*/) {
    CheckStartSelection();
}

void UI_MenuScreen::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& /*_makeSound*/) {
    if (_selectable) _selectable->Select(_player);
}

void UI_MenuScreen::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& /*_makeSound*/) {
    if (_selectable) _selectable->Deselect(_player);
}

void UI_MenuScreen::OnPlayerXPress(int /*_player*/, Ref<UI_InputSelectable> /*_selectable*/, bool& /*_makeSound*/) {}

void UI_MenuScreen::OnPlayerYPress(int /*_player*/, Ref<UI_InputSelectable> /*_selectable*/, bool& /*_makeSound*/) {}

// An empty slot moves as if it stood on the start item: with start item A, pressing right gives
// A's right neighbour, not A. With neither item the result is null.
Ref<UI_InputSelectable> UI_MenuScreen::NextFrom(const Ref<UI_InputSelectable>& current, Vec2 direction) const {
    const Ref<UI_InputSelectable> from = current ? current : _startSelectable;
    return from ? from->GetNextNav(direction) : nullptr;
}

void UI_MenuScreen::OnPlayerMovedDoubleCheck(int /*_player*/, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                             bool& /*_makeSound*/, bool& /*_internalMove*/) {
    _selectable = NextFrom(_selectable, _dir);
}

void UI_MenuScreen::OnPlayerMoved(int /*_player*/, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& /*_internalMove*/) {
    // The reference is overwritten on the next line, so the old item is copied first. Going from A
    // to B asks for the sound; a move that ends on A again does not, and also clears a request
    // made by an earlier handler.
    const Ref<UI_InputSelectable> before = _selectable;
    _selectable = NextFrom(_selectable, _dir);
    _makeSound = _selectable != before;
}

// The flag exists only because the handler takes a reference; its value is dropped.
void UI_MenuScreen::OnTouchPressed(Ref<UI_InputSelectable> _selectable) {
    bool makeSound = true;
    OnPlayerSelected(0, _selectable, makeSound);
}

void UI_MenuScreen::OnTouchDeselect(Ref<UI_InputSelectable> _selectable) {
    bool makeSound = true;
    OnPlayerDeselected(0, _selectable, makeSound);
}

// The switch waits for the fade-out, so the start item is read from the target found by name, not
// from the current screen. Both calls resolve the name alike, so an unknown name leads to the
// first screen in each.
void UI_MenuScreen::GotoScreenAndSelect(const std::string& name, int player) {
    Manager().GotoScreen(name, kAuthoredFadeTime);
    if (const Ref<UI_InputSystem> router = InputSystem())
        router->SetPlayerSelectable(player, Manager().GetNextScreen(name)->StartSelectable(), true);
}

void UI_MenuScreen::PopScreenAndSelect(int player) {
    const Ref<UI_MenuScreen> previous = Manager().PopScreen();
    const Ref<UI_InputSystem> router = InputSystem();
    // With no history PopScreen returns null, and the player stays on the present item.
    if (previous && router) router->SetPlayerSelectable(player, previous->StartSelectable(), true);
}

// Null entries are skipped and the first match wins. With screens Main and Options, "OPTIONS"
// gives 1, while "Shop" gives 0 and so leads to Main.
int ScreenIndexByName(const std::vector<Ref<UI_MenuScreen>>& screens, std::string_view name) {
    const std::string wanted = ToLower(name);
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        if (screens[i] && ToLower(screens[i]->ScreenName()) == wanted) return i;
    }
    return 0;
}

int ScreenIndexOf(const std::vector<Ref<UI_MenuScreen>>& screens, const Ref<UI_MenuScreen>& screen) {
    const auto found = std::ranges::find(screens, screen);
    return found == screens.end() ? 0 : static_cast<int>(found - screens.begin());
}

} // namespace TVX
