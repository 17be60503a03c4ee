#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/core/variables/GameState.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class TextField;
enum class LoadMode;
} // namespace engine

namespace TVX {

class BoolVariable;
class ButtonPromptText;

/// The tutorial card: it slides in from one side with a header and a body full of button glyphs, darkens the
/// screen and stops the game until a confirm, a back or a tap sends it out again. A card asked for while another
/// shows waits, as the one pending card.
class UI_TutorialSlideIn : public Component {
public:
    enum class SlideInState { OutsideIdle, In, Stay, Out, Count };

    struct TutorialMessage {
        std::string Header;
        std::string Body;
        bool Right = false;
    };

    static void Describe(Type<UI_TutorialSlideIn>& type);
    static Ref<UI_TutorialSlideIn> Instance() { return _instance; }
    /// Whether a card is fully shown now; false while there is no card at all.
    static bool IsCardOpen() { return _instance && _instance->Open; }

    /// Lays a closed card out with these texts; a busy card keeps them as its pending card instead.
    void Init(const std::string& header, const std::string& body, bool right);
    void SlideIn();
    void SlideOut(bool playSound);
    /// Drops the pending card and refuses new ones for 2.5 s of real time; the card on screen stays.
    void ForceClose();
    void NextState();
    void OnScreenTap();
    std::string GetPromptKey(int index) const;
    void ToggleCloseInput(bool on);

    bool ForcedClosed() const { return _forceClosed; }
    SlideInState State() const { return _state; }

    /// Exactly while the card is fully shown.
    bool Open = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Check() override;

    bool Busy() const;
    void SwitchState(SlideInState state);
    void HandleSlideInStates();
    void HandleBackgroundAnimation();
    void CheckInputClose();
    void UpdateText(const std::string& header, const std::string& body);
    void ButtonTextSetup();
    void OnSceneLoaded(const std::string& scene, LoadMode mode);
    void OnGamepadChanged(bool /*active*/);
    /// Writes the shown card again, for the language or device now in use.
    void Rewrite();
    Routine RestoreGameLater();
    Routine ReleaseForceClose();

    static inline Ref<UI_TutorialSlideIn> _instance;

    Ref<RectTransform> _slideInRect;
    Ref<TextField> _headerText;
    Ref<TextField> _bodyText;
    Ref<RectTransform> _buttonRect;
    Ref<Image> _backgroundImage;
    Ref<ButtonPromptText> _buttonPrompt;
    Ref<TextField> _buttonText;
    Ref<Image> _backgroundDarkenImage;
    Vec3 _headerTextPositionLeft{};
    Vec3 _headerTextPositionRight{};
    Vec3 _bodyTextPositionLeft{};
    Vec3 _bodyTextPositionRight{};
    std::string _slideInSFX;
    std::string _slideOutSFX;
    float _slideInTime = 0.3f;
    Curve _slideInCurve;
    Vec3 _slideInStartPosition{};
    Vec3 _slideInEndPosition{};
    float _showInputCloseTime = 0.5f;
    float _slideOutTime = 0.3f;
    Curve _slideOutCurve;
    Vec3 _slideOutEndPosition{};
    float _timeInSprite = 0.5f;
    std::vector<Ref<Sprite>> _backgroundSprites;
    Ref<SceneObject> _tapScreenObj;
    Ref<BoolVariable> _isGamepadActive;

    Ref<RectTransform> _rect;
    SlideInState _state = SlideInState::OutsideIdle;
    float _timer = 0;
    float _timeInSpriteTimer = 0;
    int _currentBackgroundSprite = 0;
    float _preTimescale = 1;
    GameStates _preGameState = GameStates::Playing;
    bool _showingInputClose = false;
    std::optional<TutorialMessage> _nextTutorialBuffer;
    bool _forceClosed = false;
    std::string _currentHeader;
    std::string _currentBody;
};

} // namespace TVX
