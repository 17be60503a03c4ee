#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace TVX {

class UI_PhoneDisplayManager;

/// The pause menu: one phone per player slot. It opens and closes them, stops and restarts time around them,
/// darkens the game behind them, dresses each in its character's frame, and lets one phone unfold the world map
/// while the other folds away.
class UI_PhoneManager : public Component {
public:
    static void Describe(Type<UI_PhoneManager>& type);
    static Ref<UI_PhoneManager> instance() { return _instance; }

    /// Opens the phone of every player who can pause. The caller has already paused the game and the music.
    void OpenPhones();
    void ClosePhones();
    void TogglePhones(bool _open);
    void OpenClosePhone(int _playerID, bool _open);

    void OnPhoneCloseAnimationFinish_Callback();
    void FirePhoneClose_IncludingID();
    void FadeBackgroundToClear() { _fadingBackground = false; }

    /// Opens only that player's phone, straight on the map, to show the rooms that the map notification names.
    void ShowMapIndicators(int _player);
    void CloseMapIndicators();

    void OpenExtendedMap(bool _left);
    void CloseExtendedMap();
    void ToggleSkipNextTutorial(bool _skipIt);
    void ExitGameplay();

    bool Open() const { return _open; }
    bool CurrentlyAnimatingPhone() const { return _currentlyAnimatingPhone; }
    Ref<UI_PhoneDisplayManager> Phone(int slot) const;

    /// The page that the next opened phone shows: the dialog ticker sets the quest log when a quest arrives. -1 keeps
    /// each phone's own page.
    static inline int LastNotificationScreen = 0;

    /// Whether the pause button may open the phones; a reward pop-up keeps them shut.
    bool CanOpenPhones = true;
    bool _open = false;
    /// From the start of a close until its animation has finished; time still stands still meanwhile.
    bool _currentlyAnimatingPhone = false;

    /// Raised when the phones have closed, with the slot of the phone closed last.
    Event<int> OnPhoneCloseFinish;

private:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void Check() override;

    void ShowFrames(int onlySlot);
    /// Opens the phone of each player who is in the game and standing.
    void OpenPlayersPhones();
    /// Closes every phone that is up, whatever has become of its player since it opened; gives how many.
    int CloseOpenPhones();
    bool IsStanding(int slot) const;
    bool AnyPhoneOpen() const;
    /// A player who leaves the game, by the settings page or otherwise, takes the phone away with them.
    void PutAwayPhonesOfLeavers();
    Routine CoReopenFoldedPhone();

    static inline Ref<UI_PhoneManager> _instance;

    std::vector<Ref<UI_PhoneDisplayManager>> _phones;
    Ref<Image> _darkenBackgroundImage;
    Color _targetFadeColor = Color(0, 0, 0, 0.6f);
    float _fadeBackgroundTime = 0.25f;
    std::vector<Ref<Sprite>> _phoneFrames;
    std::string _rotateAudioEvent;
    std::string _pauseAudioEvent;
    std::string _unpauseAudioEvent;

    bool _fadingBackground = false;
    float _fadeBackgroundTimer = 0;
    bool _leftMapOpened = false;
    int _LastPhoneCloseID = -1;
};

} // namespace TVX
