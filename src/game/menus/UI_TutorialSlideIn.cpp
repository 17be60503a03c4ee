/*
 * Runs the tutorial card as a small state machine stepped by Update: slide in, stay, slide out,
 * rest. Init writes the texts and SlideIn starts the movement, so callers use them in that order;
 * while a card is busy, Init stores the message instead, and the end of the slide-out lays it out
 * and starts it. The card stops game time while it shows, so its movement and waits run on
 * unscaled time. The game's former state and time scale are kept by SlideIn and put back by a
 * routine shortly after the slide-out begins. Scene loads, taps and pad presses all leave through
 * SlideOut.
 */
#include "game/menus/UI_TutorialSlideIn.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextField.h"
#include "game/core/input/GlobalInput.h"
#include "game/core/input/Rumble.h"
#include "game/core/input/RumbleDefs.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr float kRestoreDelay = 0.1f;
constexpr float kForceCloseTime = 2.5f;
constexpr float kDarkenAlpha = 0.5f;
constexpr std::string_view kMobileSuffix = "_MOBILE";

} // namespace

REGISTER_TYPE(UI_TutorialSlideIn);

void UI_TutorialSlideIn::Describe(Type<UI_TutorialSlideIn>& type) {
    type.Field("_slideInRect", &UI_TutorialSlideIn::_slideInRect)
        .Field("_headerText", &UI_TutorialSlideIn::_headerText)
        .Field("_bodyText", &UI_TutorialSlideIn::_bodyText)
        .Field("_buttonRect", &UI_TutorialSlideIn::_buttonRect)
        .Field("_backgroundImage", &UI_TutorialSlideIn::_backgroundImage)
        .Field("_buttonPrompt", &UI_TutorialSlideIn::_buttonPrompt)
        .Field("_buttonText", &UI_TutorialSlideIn::_buttonText)
        .Field("_backgroundDarkenImage", &UI_TutorialSlideIn::_backgroundDarkenImage)
        .Field("_headerTextPositionLeft", &UI_TutorialSlideIn::_headerTextPositionLeft)
        .Field("_headerTextPositionRight", &UI_TutorialSlideIn::_headerTextPositionRight)
        .Field("_bodyTextPositionLeft", &UI_TutorialSlideIn::_bodyTextPositionLeft)
        .Field("_bodyTextPositionRight", &UI_TutorialSlideIn::_bodyTextPositionRight)
        .Field("_slideInSFX", &UI_TutorialSlideIn::_slideInSFX)
        .Field("_slideOutSFX", &UI_TutorialSlideIn::_slideOutSFX)
        .Field("_slideInTime", &UI_TutorialSlideIn::_slideInTime)
        .Field("_slideInCurve", &UI_TutorialSlideIn::_slideInCurve)
        .Field("_slideInStartPosition", &UI_TutorialSlideIn::_slideInStartPosition)
        .Field("_slideInEndPosition", &UI_TutorialSlideIn::_slideInEndPosition)
        .Field("_showInputCloseTime", &UI_TutorialSlideIn::_showInputCloseTime)
        .Field("_slideOutTime", &UI_TutorialSlideIn::_slideOutTime)
        .Field("_slideOutCurve", &UI_TutorialSlideIn::_slideOutCurve)
        .Field("_slideOutEndPosition", &UI_TutorialSlideIn::_slideOutEndPosition)
        .Field("_timeInSprite", &UI_TutorialSlideIn::_timeInSprite)
        .Field("_backgroundSprites", &UI_TutorialSlideIn::_backgroundSprites)
        .Field("_tapScreenObj", &UI_TutorialSlideIn::_tapScreenObj)
        .Field("_isGamepadActive", &UI_TutorialSlideIn::_isGamepadActive)
        .Method("OnScreenTap", &UI_TutorialSlideIn::OnScreenTap)
        .Method("SlideIn", &UI_TutorialSlideIn::SlideIn);
}

// These parts are used further down without a null test, so a card lacking one must fail here. The
// button prompt, its text field and the gamepad variable may be absent and are tested where they
// are used.
void UI_TutorialSlideIn::Check() {
    const Node& source = GetObject().Source();
    if (!_slideInRect || !_headerText || !_bodyText || !_buttonRect || !_tapScreenObj || !_backgroundDarkenImage)
        source.Fail("the tutorial card needs its panel, texts, close button, darkening and tap catcher");
    if (_backgroundSprites.empty() || !_backgroundImage) source.Fail("the tutorial card needs a background picture");
    // The restore step runs 0.1 s into the slide-out; a shorter slide would let a pending card start with time on.
    if (_slideOutTime <= kRestoreDelay || _slideInTime <= 0) source.Fail("the card's slide-out must last over 0.1 s");
}

void UI_TutorialSlideIn::OnEnable() {
    _instance = this;
    _rect = GetComponent<RectTransform>();
    _state = SlideInState::OutsideIdle;
    _timer = 0;
    Scenes::OnLoaded.Add(this, &UI_TutorialSlideIn::OnSceneLoaded);
    if (_isGamepadActive) _isGamepadActive->OnValueChanged.Add(this, &UI_TutorialSlideIn::OnGamepadChanged);
    if (GlobalSettings::instance())
        GlobalSettings::instance()->OnSettingsChanged.Add(this, &UI_TutorialSlideIn::Rewrite);
}

void UI_TutorialSlideIn::OnDisable() {
    Scenes::OnLoaded.Remove(this, &UI_TutorialSlideIn::OnSceneLoaded);
    if (_isGamepadActive) _isGamepadActive->OnValueChanged.Remove(this, &UI_TutorialSlideIn::OnGamepadChanged);
    if (GlobalSettings::instance())
        GlobalSettings::instance()->OnSettingsChanged.Remove(this, &UI_TutorialSlideIn::Rewrite);
}

// Count is not busy either: it is where the card rests after a slide-out with nothing pending,
// while OutsideIdle is the rest state before the first card.
bool UI_TutorialSlideIn::Busy() const {
    return _state == SlideInState::In || _state == SlideInState::Stay || _state == SlideInState::Out;
}

void UI_TutorialSlideIn::Init(const std::string& header, const std::string& body, bool right) {
    if (Busy()) {
        // There is room for one message only, so a later request replaces one that is still
        // waiting.
        _nextTutorialBuffer = TutorialMessage{header, body, right};
        return;
    }
    // Before the first card this hides the panel until SlideIn activates it. After an earlier card
    // the state is Count, and the panel stays active where its slide-out left it.
    _slideInRect->GetObject().SetActive(_state != SlideInState::OutsideIdle);
    // The card is mirrored on the right, and its texts mirrored back so that they read normally.
    const float side = right ? -1.0f : 1.0f;
    // On the right the card's x scale is -1 and each text's is -1 too; the product is 1, so
    // letters read forwards while the card itself is flipped. On the left both are 1.
    const Vec3 mirrored{side, 1, 1};
    GetObject().SetLocalScale(mirrored);
    _headerText.As<Component>()->GetObject().SetLocalPosition(right ? _headerTextPositionRight
                                                                    : _headerTextPositionLeft);
    _bodyText.As<Component>()->GetObject().SetLocalPosition(right ? _bodyTextPositionRight : _bodyTextPositionLeft);
    for (SceneObject* part : {&_headerText.As<Component>()->GetObject(), &_bodyText.As<Component>()->GetObject(),
                              &_buttonRect->GetObject()}) {
        part->SetLocalScale(mirrored);
    }
    // The keys are kept, not the translated texts, so that Rewrite can look them up again after a
    // change of settings or device.
    _currentHeader = header;
    _currentBody = body;
    UpdateText(header, body);
    ButtonTextSetup();
}

// The index is cast straight to PromptType, so the order of that enumeration decides which glyph
// each placeholder in a translated body receives. Reordering it would change the glyphs in the
// texts.
std::string UI_TutorialSlideIn::GetPromptKey(int index) const {
    return ButtonPromptText::GetPromptKey(static_cast<PromptType>(index));
}

void UI_TutorialSlideIn::UpdateText(const std::string& header, const std::string& body) {
    const Localizer& localizer = *Localizer::instance();
    _headerText->SetText(localizer.GetTranslatedKey(header, FontType::KOMTITA, *_headerText));
    // Without a gamepad variable the card counts as played on a pad.
    const bool touch = _isGamepadActive && !_isGamepadActive->Value();
    const std::string mobile = body + std::string(kMobileSuffix);
    // A touch player gets the body's own mobile text where one exists: for a body key TUT_X that
    // is TUT_X_MOBILE. If the localizer lacks it, the ordinary key is used.
    const std::string& key = touch && localizer.HasKey(mobile) ? mobile : body;
    const std::string& pattern = localizer.GetTranslatedKey(key, FontType::KOMTXTB, *_bodyText);
    // {0} to {13} are the glyphs of A, B, X, Y, the triggers, Start, the four directions, both sticks and accept.
    _bodyText->SetText(FormatText(pattern, GetPromptKey(0), GetPromptKey(1), GetPromptKey(2), GetPromptKey(3),
                                  GetPromptKey(4), GetPromptKey(5), GetPromptKey(6), GetPromptKey(7), GetPromptKey(8),
                                  GetPromptKey(9), GetPromptKey(10), GetPromptKey(11), GetPromptKey(12),
                                  GetPromptKey(13)));
}

void UI_TutorialSlideIn::ButtonTextSetup() {
    if (!_buttonPrompt) return;
    // The body's glyphs come from this sprite asset, so it is set again whenever the text is
    // rewritten for another device.
    _bodyText->SetSpriteAsset(_buttonPrompt->GetPlatformSpriteAsset());
    if (!_buttonText) return;
    const std::string& label =
        Localizer::instance()->GetTranslatedKey("LBL_OK_COOL", FontType::KOMTITA_BlackShadowR, *_buttonText);
    _buttonPrompt->Show(*_buttonText, {{PromptType::Accept, label}});
}

void UI_TutorialSlideIn::OnGamepadChanged(bool /*active*/) {
    Rewrite();
}

void UI_TutorialSlideIn::Rewrite() {
    // Settings and device changes can arrive before a card has ever been laid out; there is
    // nothing to write then.
    if (_currentBody.empty()) return;
    UpdateText(_currentHeader, _currentBody);
    ButtonTextSetup();
}

void UI_TutorialSlideIn::SlideIn() {
    // A caller may follow Init with SlideIn even when a card is showing: this call does nothing,
    // and the stored message is started by SwitchState later.
    if (_forceClosed || Busy()) return;
    _slideInRect->GetObject().SetActive(true);
    _state = SlideInState::In;
    _timer = 0;
    TVXAudio::PlayOneShot(_slideInSFX);
    if (const Ref<RumbleDefs> rumble = RumbleDefs::instance()) Rumble::RumbleAllControllers(rumble->UI_TutorialJingle);
    // A card that follows another keeps what the first one found.
    if (GameState::CurrentState != GameStates::Tutorial) {
        _preGameState = GameState::CurrentState;
        GameState::CurrentState = GameStates::Tutorial;
        // Saved together with the game state and under the same condition. Saving it while a card
        // already holds the game would record 0, and the restore would leave the game stopped.
        _preTimescale = Time::Scale();
        Time::SetScale(0);
    }
    _tapScreenObj->SetActive(true);
}

// Starts the leaving movement and, in parallel, the restore. With the default slide of 0.3 s the
// game runs again after 0.1 s, while the card is still on its way out.
void UI_TutorialSlideIn::SlideOut(bool playSound) {
    _state = SlideInState::Out;
    _timer = 0;
    if (playSound) TVXAudio::PlayOneShot(_slideOutSFX);
    StartRoutine(RestoreGameLater());
    _tapScreenObj->SetActive(false);
}

Routine UI_TutorialSlideIn::RestoreGameLater() {
    // The wait is in real time because the time scale is still 0 here.
    co_await RealSeconds(kRestoreDelay);
    // Another overlay may have ended meanwhile and put the game back itself; what it left stands.
    if (GameState::CurrentState == GameStates::Tutorial) GameState::CurrentState = _preGameState;
    // A scale other than 0 means something else has already set the time, so it is kept. Otherwise
    // the saved value returns, which need not be 1.
    if (Time::Scale() == 0) Time::SetScale(_preTimescale);
}

void UI_TutorialSlideIn::ForceClose() {
    _nextTutorialBuffer.reset();
    _forceClosed = true;
    StartRoutine(ReleaseForceClose());
}

Routine UI_TutorialSlideIn::ReleaseForceClose() {
    co_await RealSeconds(kForceCloseTime);
    _forceClosed = false;
}

// Relies on the order of the enumeration: In leads to Stay, and Out to Count. The step from Stay
// to Out is made by SlideOut, which also starts the restore.
void UI_TutorialSlideIn::NextState() {
    SwitchState(static_cast<SlideInState>(static_cast<int>(_state) + 1));
}

void UI_TutorialSlideIn::SwitchState(SlideInState state) {
    if (state == SlideInState::Count && _state == SlideInState::Out && _nextTutorialBuffer) {
        // The buffer is emptied before the message is used, so the same card cannot start a second
        // time when its own slide-out ends.
        const TutorialMessage next = *std::exchange(_nextTutorialBuffer, std::nullopt);
        // The state must leave Out first. While it still counted as busy, Init would put the
        // message back into the buffer and SlideIn would return at once.
        _state = SlideInState::OutsideIdle;
        _timer = 0;
        Init(next.Header, next.Body, next.Right);
        SlideIn();
        return;
    }
    _state = state;
    _timer = 0;
}

void UI_TutorialSlideIn::OnScreenTap() {
    // A tap counts under the same rule as a button press: only on a resting card whose close
    // button has appeared.
    if (_state == SlideInState::Stay && _showingInputClose) SlideOut(true);
}

void UI_TutorialSlideIn::ToggleCloseInput(bool on) {
    _buttonRect->GetObject().SetActive(on);
}

void UI_TutorialSlideIn::OnSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) {
    // A card already sliding out is left alone, since a second SlideOut would restart its movement
    // and the restore. The new scene gets no slide-out sound.
    if (_state == SlideInState::In || _state == SlideInState::Stay) SlideOut(false);
}

void UI_TutorialSlideIn::Update() {
    HandleSlideInStates();
    HandleBackgroundAnimation();
}

void UI_TutorialSlideIn::HandleSlideInStates() {
    // Taken from the state as this update begins, so a change made below appears in Open at the
    // next update.
    Open = _state == SlideInState::Stay;
    _timer += Time::UnscaledDeltaTime();
    SceneObject& panel = _slideInRect->GetObject();
    switch (_state) {
        case SlideInState::In: {
            // A long frame can pass the end of the slide. With 0.3 s to go and the timer at 0.35,
            // the clamp gives 0.3, so t is exactly 1 and the panel stops at its end position.
            _timer = std::clamp(_timer, 0.0f, _slideInTime);
            const float t = _timer / _slideInTime;
            panel.SetLocalPosition(Lerp(_slideInStartPosition, _slideInEndPosition, _slideInCurve.Evaluate(t)));
            ToggleCloseInput(false);
            _showingInputClose = false;
            // The darkening follows time and not the curve: at t = 0.5 it is 0.25, and it ends at
            // 0.5.
            _backgroundDarkenImage->SetAlpha(std::clamp(t, 0.0f, 1.0f) * kDarkenAlpha);
            // Written on each update of the slide-in, so a state set by other code during the
            // movement does not last.
            GameState::CurrentState = GameStates::Tutorial;
            if (t >= 1) NextState();
            break;
        }
        case SlideInState::Stay:
            // The timer restarted on arrival, so presses during the first _showInputCloseTime
            // seconds, 0.5 by default, do not close the card.
            if (_timer < _showInputCloseTime) break;
            if (!_showingInputClose) {
                ToggleCloseInput(true);
                _showingInputClose = true;
            }
            CheckInputClose();
            break;
        case SlideInState::Out: {
            const float t = _timer / _slideOutTime;
            panel.SetLocalPosition(Lerp(_slideInEndPosition, _slideOutEndPosition, _slideOutCurve.Evaluate(t)));
            // The slide-in's darkening in reverse: from 0.5 through 0.25 at the halfway point to
            // 0.
            _backgroundDarkenImage->SetAlpha(kDarkenAlpha - kDarkenAlpha * std::clamp(t, 0.0f, 1.0f));
            if (t >= 1) NextState();
            break;
        }
        case SlideInState::OutsideIdle:
        case SlideInState::Count: break;
    }
}

void UI_TutorialSlideIn::CheckInputClose() {
    // The developers' menu drawn over the card reads the same pad: its presses are not the card's.
    if (UI_DebugMenu_Manager::HasControls()) return;
    const GlobalInput& input = *GlobalInput::instance();
    if (input.ButtonDown(GlobalInput::Buttons::A, GlobalInput::ControllerId::Any) ||
        input.ButtonDown(GlobalInput::Buttons::B, GlobalInput::ControllerId::Any)) {
        SlideOut(true);
    }
}

void UI_TutorialSlideIn::HandleBackgroundAnimation() {
    if (_backgroundSprites.empty() || !_backgroundImage) return;
    _timeInSpriteTimer += Time::UnscaledDeltaTime();
    if (_timeInSpriteTimer < _timeInSprite) return;
    // The index names the picture to show next and moves on afterwards, so the first change shows
    // picture 0. With three pictures the order is 0, 1, 2, 0.
    _backgroundImage->SetSprite(_backgroundSprites[_currentBackgroundSprite]);
    // The surplus is dropped, so a long frame advances the animation by one picture, not several.
    _timeInSpriteTimer = 0;
    _currentBackgroundSprite = (_currentBackgroundSprite + 1) % static_cast<int>(_backgroundSprites.size());
}

} // namespace TVX
