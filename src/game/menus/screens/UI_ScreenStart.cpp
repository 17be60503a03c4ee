/*
 * Drives the title screen: it shows the title effect and the start line, waits for a press and
 * then opens the next screen. Reset prepares a visit, including the music, and Update then watches
 * for two things: a change of button glyphs and music that has stopped. Presses pass through
 * CanDoInput, which holds them back during fades and while the intro is still the current screen.
 * If the music stays silent long enough, the player is sent back to the intro.
 */
#include "game/menus/screens/UI_ScreenStart.h"

#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/variables/BoolVariable.h"
#include "game/devtools/AnalyticsApi.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/screens/UI_ScreenIntro.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {
namespace {

/// The title gives up on silence after this many frames in a row.
constexpr int kMostSilentFrames = 24;
constexpr float kMenuMusicDelay = 0.25f;
constexpr std::string_view kIntroScreen = "Intro";

} // namespace

REGISTER_TYPE(UI_ScreenStart, UI_MenuScreen);

// The strings are separate from the C++ names they are bound to, so renaming a member does not
// change the name it is registered under.
void UI_ScreenStart::Describe(Type<UI_ScreenStart>& type) {
    type.Field("_buttonPrompt", &UI_ScreenStart::_buttonPrompt)
        .Field("_startText", &UI_ScreenStart::_startText)
        .Field("_titleFX", &UI_ScreenStart::_titleFX)
        .Field("_titleFX_JP", &UI_ScreenStart::_titleFX_JP)
        .Field("_japaneseBuild", &UI_ScreenStart::_japaneseBuild)
        .Field("_pcOnly", &UI_ScreenStart::_pcOnly)
        .Field("_nonPCOnly", &UI_ScreenStart::_nonPCOnly)
        .Field("_locStartGamepad", &UI_ScreenStart::_locStartGamepad)
        .Field("_locStartTouch", &UI_ScreenStart::_locStartTouch)
        .Field("_MenuMusicEventAudio", &UI_ScreenStart::_MenuMusicEventAudio)
        .Method("HoverStart", &UI_ScreenStart::HoverStart)
        .Method("HoverQuit", &UI_ScreenStart::HoverQuit)
        .Method("OnPressStart", &UI_ScreenStart::OnPressStart);
}

void UI_ScreenStart::Start() {
    UI_MenuScreen::Start();
    if (const Ref<AnalyticsApi> analytics = AnalyticsApi::Instance())
        analytics->Screen(AnalyticsApi::Actions::GameOnboarding);
}

// Both subscriptions are undone in OnDisable with the same handlers, so showing the title
// repeatedly does not make one press count twice.
void UI_ScreenStart::OnEnable() {
    UI_MenuScreen::OnEnable();
    if (const Ref<UI_InputSystem> router = InputSystem())
        router->OnPlayerHitStart.Add(this, &UI_ScreenStart::OnPlayerHitStart);
    if (_isGamepadActive) _isGamepadActive->OnValueChanged.Add(this, &UI_ScreenStart::OnGamepadActiveChanged);
}

void UI_ScreenStart::OnDisable() {
    UI_MenuScreen::OnDisable();
    if (const Ref<UI_InputSystem> router = InputSystem())
        router->OnPlayerHitStart.Remove(this, &UI_ScreenStart::OnPlayerHitStart);
    if (_isGamepadActive) _isGamepadActive->OnValueChanged.Remove(this, &UI_ScreenStart::OnGamepadActiveChanged);
    DisableTitleVfx();
}

// Clears the silence counter and its flag, so each visit can send the player back to the intro
// once more.
void UI_ScreenStart::Reset() {
    _musicTimer = 0;
    _musicEndHandled = false;
    ShowTitleVfx();
    TranslateStartText();
    if (const Ref<MusicManager> music = MusicManager::instance()) {
        // The vocal intro track plays on under the title.
        if (ToLower(music->SongName()).find("vocals") == std::string::npos) {
            Log::Info("Switch music?");
            music->SwitchLevelMusic(_MenuMusicEventAudio, kMenuMusicDelay);
        }
    }
    if (_pcOnly) _pcOnly->SetActive(false);
    if (_nonPCOnly) _nonPCOnly->SetActive(true);
    if (const Ref<UI_InputSystem> router = InputSystem()) router->SetPlayerSelectable(0, _startSelectable, true);
}

void UI_ScreenStart::LocalizeStaticTexts() {
    UI_MenuScreen::LocalizeStaticTexts();
    TranslateStartText();
}

// Accepts input when no fade is running and the current screen is not the intro. Having no current
// screen at all counts as ready.
bool UI_ScreenStart::CanDoInput() const {
    const Ref<UI_SceneTransitioner> fader = Manager().Transitioner();
    if (fader && fader->Fading) return false;
    const Ref<UI_MenuScreen> current = Manager().CurrentScreen();
    return !current || !current.As<UI_ScreenIntro>();
}

void UI_ScreenStart::OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                              bool& _makeSound, bool& _internalMove) {
    if (CanDoInput()) UI_MenuScreen::OnPlayerMovedDoubleCheck(_player, _dir, _selectable, _makeSound, _internalMove);
}

// The selected item is ignored: any selection on the title means start.
void UI_ScreenStart::OnPlayerSelected(int _player, Ref<UI_InputSelectable> /*_selectable*/, bool& /*_makeSound*/) {
    if (CanDoInput()) OnPressStart(_player);
}

void UI_ScreenStart::OnPlayerHitStart(int player, bool& /*makeSound*/) {
    if (CanDoInput()) OnPressStart(player);
}

// Makes no check of its own; the two input handlers above ask CanDoInput before calling it.
void UI_ScreenStart::OnPressStart(int player) {
    GotoScreenAndSelect(_nextScreen, player);
    if (const Ref<UI_InputSystem> router = InputSystem()) router->PlayOneShot(router->SFXConfirm(), true);
}

void UI_ScreenStart::OnGamepadActiveChanged(bool /*isActive*/) {
    TranslateStartText();
}

// Sets the glyph sheet first, then the text that uses it. With a gamepad the translated line is a
// format string that receives the start button's prompt key; the touch line is used as it is.
// Returns early until the assets, the text field and the Localizer are all there.
void UI_ScreenStart::TranslateStartText() {
    if (!LoadRequiredAssets::HasLoaded() || !_startText || !Localizer::instance()) return;
    const Localizer& localizer = *Localizer::instance();
    // The glyph follows the device: a pad's button, a keyboard's key.
    if (_buttonPrompt) _startText->SetSpriteAsset(_buttonPrompt->GetPlatformSpriteAsset());
    if (IsGamepadActive()) {
        const std::string& line = localizer.GetTranslatedKey(_locStartGamepad, FontType::KOMTXTB, *_startText);
        _startText->SetText(FormatText(line, ButtonPromptText::GetPromptKey(PromptType::Start)));
    } else {
        _startText->SetText(localizer.GetTranslatedKey(_locStartTouch, FontType::KOMTXTB, *_startText));
    }
}

void UI_ScreenStart::ShowTitleVfx() {
    const Ref<SceneObject> effect = _japaneseBuild ? _titleFX_JP : _titleFX;
    if (effect) effect->SetActive(true);
}

void UI_ScreenStart::DisableTitleVfx() {
    // If the Japanese flag is set but that effect is not assigned, the regular one is switched off
    // instead.
    const Ref<SceneObject> effect = _japaneseBuild && _titleFX_JP ? _titleFX_JP : _titleFX;
    if (effect) effect->SetActive(false);
}

void UI_ScreenStart::Update() {
    // A pad and the keyboard share the gamepad flag, but not their glyphs.
    if (_startText && _buttonPrompt && _startText->GetSpriteAsset() != _buttonPrompt->GetPlatformSpriteAsset())
        TranslateStartText();
    // Silence is counted in frames in a row: a single frame with music sets the counter back to 0.
    // Without a music manager nothing is counted.
    const Ref<MusicManager> music = MusicManager::instance();
    if (!music) return;
    if (music->IsPlaying()) {
        _musicTimer = 0;
        return;
    }
    ++_musicTimer;
    Log::Info("Title without music for {} frames", _musicTimer);
    // The comparison is strict, so 24 silent frames are tolerated and the 25th triggers the
    // return, about 0.4 seconds at 60 frames per second. The flag stops the following frames from
    // triggering it again.
    if (_musicTimer > kMostSilentFrames && !_musicEndHandled) OnMusicEnded();
}

void UI_ScreenStart::OnMusicEnded() {
    // Once per visit: each request would push the title and fade again.
    _musicEndHandled = true;
    if (const Ref<UI_ScreenIntro> intro = Manager().GetNextScreen(std::string(kIntroScreen)).As<UI_ScreenIntro>())
        intro->SkipAllMovies = true;
    // The skip flag is set before this call so that the intro already has it when its sequence
    // starts. If the lookup finds no intro screen, the change of screen is requested all the same.
    Manager().GotoScreen(std::string(kIntroScreen), kAuthoredFadeTime);
}

REGISTER_TYPE(UI_StartOption);

// The two hover methods are registered by name, so they can be bound without a reference in code;
// both accept an unassigned arrow.
void UI_StartOption::Describe(Type<UI_StartOption>& type) {
    type.Field("HoveredArrow", &UI_StartOption::HoveredArrow)
        .Method("OnHover", &UI_StartOption::OnHover)
        .Method("OnUnHover", &UI_StartOption::OnUnHover);
}

void UI_StartOption::OnHover() {
    if (HoveredArrow) HoveredArrow->SetActive(true);
}

void UI_StartOption::OnUnHover() {
    if (HoveredArrow) HoveredArrow->SetActive(false);
}

REGISTER_TYPE(UI_XboxOneProfile);

// Registers the type with no fields or methods.
void UI_XboxOneProfile::Describe(Type<UI_XboxOneProfile>& /*type*/) {}

} // namespace TVX
