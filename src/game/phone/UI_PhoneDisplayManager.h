#pragma once

#include <string>

#include "game/core/Game.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace TVX {

class TVX_Event;
class UI_InputSystem;
class UI_PhoneManager;
class UI_PhoneScreen_ExtendedMap;
class UI_ScreenManager;

/// One player's phone: it opens on a page, closes, folds away while the other phone shows the world map, and unfolds
/// the world map itself. The phone object also carries the screen manager, the input router, the player's input and
/// the animator with the triggers "Open", "Close", "Close Map", "Open Map Left", "Open Map Right".
class UI_PhoneDisplayManager : public Component {
public:
    static void Describe(Type<UI_PhoneDisplayManager>& type);

    /// -1 keeps the page it showed last, and only refreshes it.
    void Open(int _startScreen);
    void Close();
    /// Shows a phone that was folded away for the world map, with nothing else set up.
    void OpenVisually();
    /// Folds the phone away without ending the pause.
    void CloseVisually();
    void ResetInputs();

    void OpenMap();
    void CloseMap();
    void OpenMapShowIndicators();
    void CloseMapShowIndicators();
    Routine CoOpenMapShowIndicators();
    Routine CoCloseMapShowIndicators();

    /// Relabels the tabs with the current page's neighbours.
    void OnScreenChanged();
    void OnTapNextScreen();
    void OnTapPreviousScreen();
    void CloseAllPhones();

    void PlayTabLeftAudio() const;
    void PlayTabRightAudio() const;
    void PlayBigSelectAudio() const;
    /// The position index is that of the frame among the characters' frames, which a phone does not need.
    void SetPhoneFrame(Ref<Sprite> _sprite, int _positionIndex);
    /// The end of the close animation calls it.
    void FireAction_OnCloseAnimationFinish();
    void ExitGameplay();

    int PlayerNumber() const { return _playerNumber; }
    /// Between `Open` and `Close`, folded away for the other phone's map or not.
    bool IsOpen() const { return _isOpen; }
    bool MapOpen() const { return _mapOpen; }
    Ref<UI_PhoneManager> PhoneManager() const { return _phoneManager; }
    Ref<UI_PhoneScreen_ExtendedMap> ExtendedMap() const { return _extendedMap; }
    UI_InputSystem& Router() const;

    /// The phone's screen manager, taken from its own object on the first frame.
    Ref<UI_ScreenManager> ScreenManager;
    Event<> OnCloseAnimationFinish;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Check() override;

    /// The animator, screen manager and manager are taken when first needed too, so that a phone opened on the
    /// frame it was created in works.
    void TakeParts();
    /// A phone answers a finger only while it shows: one being put away or folded away still fades out for a moment,
    /// and a tap on it then would act for a player who may already have left.
    void TakeTaps(bool taps);
    /// The map is open no more, on this phone or its map page, without any animation.
    void ForgetMap();

    int _playerNumber = 0;
    Ref<Text> _nextScreenNavText;
    Ref<Text> _previousScreenNavText;
    std::string _tabLeftAudioEvent;
    std::string _tabRightAudioEvent;
    std::string _bigConfirmAudioEvent;
    Ref<Image> _phoneFrame;
    std::string _openMapTrigger;
    Ref<UI_PhoneScreen_ExtendedMap> _extendedMap;
    Ref<TVX_Event> _firstOpenEvent;
    Ref<UI_PhoneManager> _phoneManager;
    Ref<Animator> _animator;
    Ref<CanvasGroup> _group;
    bool _mapOpen = false;
    bool _isOpen = false;
};

} // namespace TVX
