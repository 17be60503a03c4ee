#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Game.h"
#include "game/core/localization/ILocalizeable.h"
#include "game/core/localization/LocalizedText.h"

namespace TVX {

class BoolVariable;
class UI_InputSelectable;
class UI_InputSystem;
class UI_ScreenManager;

/// The base of every menu screen. While enabled it answers its router's events: by default moves go to the
/// neighbouring item, select and back go to the item itself, and the hover follows the players' current items.
class UI_MenuScreen : public Component, public ILocalizeable {
public:
    static void Describe(Type<UI_MenuScreen>& type);

    const std::string& ScreenName() const { return _screenName; }
    Ref<SceneObject> ScreenObject() const { return _screenObject; }
    Ref<UI_InputSelectable> StartSelectable() const { return _startSelectable; }
    const std::string& NextScreen() const { return _nextScreen; }
    const std::string& NextScreenKey() const { return _nextScreenKey; }
    int PlayerCount() const { return _totalPlayerInputs; }
    bool AllowMultipleInputs() const { return _allowMultipleInputs; }
    Ref<UI_ScreenManager> ScreenManager() const { return _screenManager; }
    /// The item's place in the screen's list, 0 when it is not there.
    int GetSelectableIndex(const Ref<UI_InputSelectable>& selectable) const;

    /// When the screen becomes current.
    virtual void Reset() {}
    void LocalizeStaticTexts() override;
    virtual void HighlightStoreItem(int _player, Vec2 _dir, Ref<UI_InputSelectable> _selectable, bool& _makeSound);
    /// Lights the given item and puts out every other one, whoever's it is.
    virtual void HandleSelectableHover(int _player, Ref<UI_InputSelectable> _selectable);
    /// Refreshes the slots that rest on the start item; in touch play, lights every item.
    virtual void CheckStartSelection();

    virtual void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound);
    virtual void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound);
    virtual void OnPlayerXPress(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound);
    virtual void OnPlayerYPress(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound);
    /// The probe: writes the item a move would reach, or leaves the reference alone to refuse.
    virtual void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                          bool& _makeSound, bool& _internalMove);
    virtual void OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                               bool& _internalMove);
    virtual void OnIsGamepadActiveChanged(bool _isGamepadActive);

    // Wired to on-screen buttons. Their sounds come from the router's tap sounds.

    virtual void OnTouchPressed(Ref<UI_InputSelectable> _selectable);
    virtual void OnTouchDeselect(Ref<UI_InputSelectable> _selectable);
    virtual void OnTouchMoved(Ref<UI_InputSelectable> /*_selectable*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

    Ref<UI_InputSystem> InputSystem();
    UI_ScreenManager& Manager() const { return *_screenManager; }
    bool IsGamepadActive() const;
    /// The neighbour in that direction of the slot's item, or of the start item when the slot is empty.
    Ref<UI_InputSelectable> NextFrom(const Ref<UI_InputSelectable>& current, Vec2 direction) const;
    /// Moves on to a screen by name and puts the player on its start item.
    void GotoScreenAndSelect(const std::string& name, int player);
    /// Returns to the last screen and puts the player on its start item.
    void PopScreenAndSelect(int player);

    Ref<UI_ScreenManager> _screenManager;
    Ref<BoolVariable> _isGamepadActive;
    std::string _screenName;
    Ref<SceneObject> _screenObject;
    Ref<UI_InputSelectable> _startSelectable;
    std::string _nextScreen;
    std::string _nextScreenKey;
    std::vector<Ref<UI_InputSelectable>> _selectables;
    int _totalPlayerInputs = 1;
    bool _allowMultipleInputs = false;
    std::vector<LocalizationStaticLiveText> _localizedTexts;
    Ref<UI_InputSystem> _inputSystem;

private:
    void Unsubscribe();
};

/// The place in a menu's list of the screen of that name, matched regardless of case; 0 when none has it.
int ScreenIndexByName(const std::vector<Ref<UI_MenuScreen>>& screens, std::string_view name);
/// The place of that screen in a menu's list; 0 when it is not there.
int ScreenIndexOf(const std::vector<Ref<UI_MenuScreen>>& screens, const Ref<UI_MenuScreen>& screen);

} // namespace TVX
