#pragma once

#include <string>

#include "game/menus/UI_MenuScreen.h"

namespace TVX {

class UI_PhoneDisplayManager;

/// The base of every phone screen. To the menu screen it adds paging to the neighbouring screens with the shoulder
/// triggers or the on-screen tabs, and closing the phones with Start or back once the screen has been up for a
/// moment, so that the press that opened a page cannot close it.
class UI_MenuScreen_Phone : public UI_MenuScreen {
public:
    static void Describe(Type<UI_MenuScreen_Phone>& type);

    /// How long a screen must be up, in real seconds, before Start or back close the phones.
    static constexpr float kCloseGuardTime = 0.25f;

    void Reset() override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;

    virtual void OnPlayerHitTriggerLeft(int _player, bool& _makeSound);
    virtual void OnPlayerHitTriggerRight(int _player, bool& _makeSound);
    virtual void OnPlayerTapNextScreen();
    virtual void OnPlayerTapPreviousScreen();
    virtual void OnPlayerHitStart(int _player, bool& _makeSound);

    void GotoNextScreen(int _player);
    void GotoPreviousScreen(int _player);
    /// For an on-screen back button.
    void OnPlayerDeselectPublic(int _player, Ref<UI_InputSelectable> _selectable, bool _makeSound);
    void ReassignStartSelectable();
    /// Holds the screen's input back for a moment after a tutorial card has been asked for.
    Routine CoDelayStartInput();
    /// Starts the count of time on screen again, as when the phone opens on the screen; a tutorial already seen lets
    /// the screen be closed at once.
    void RestartTimeOnScreen();

    const std::string& PreviousScreen() const { return _previousScreen; }
    const std::string& PreviousScreenKey() const { return _previousScreenKey; }
    float TimeOnScreen() const { return m_timeOnScreen; }
    int PlayerID() const { return _playerID; }

protected:
    UI_MenuScreen_Phone() { _firstEnable = true; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

    /// Closes the phones, unless a close is already running or the screen has only just come up.
    void ClosePhonesFromScreen();
    /// Paging is refused while the world map is unfolded or a tutorial card is up.
    bool CanPage() const;
    /// While a tutorial card is up, a press on a phone screen does nothing and makes no sound. Says whether one is up.
    static bool SilencedByCard(bool& makeSound);
    /// As above for a move, which then does not repeat while it is held.
    static bool SilencedByCard(bool& makeSound, bool& internalMove);

    std::string _previousScreen;
    std::string _previousScreenKey;
    Ref<SceneObject> _overlayButtonContainer;
    Ref<UI_PhoneDisplayManager> _phoneDisplayManager;
    /// The slot of this phone's player: whatever a screen does, it does for this player.
    int _playerID = 0;
    /// Subclasses clear it on their first enabling, and skip work until then.
    bool _firstEnable = true;
    float m_timeOnScreen = 0;

private:
    RoutineHandle _timeOnScreenCount;

    void Subscribe();
    void Unsubscribe();
    Routine CountTimeOnScreen();
};

/// The scroll place that keeps a row of a page's list in view: 1 at the top, 0 once the last row is reached and for no
/// row at all.
float ScrollPlaceOf(int row, int count);

} // namespace TVX
