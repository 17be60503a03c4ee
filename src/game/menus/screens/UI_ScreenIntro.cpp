#include "game/menus/screens/UI_ScreenIntro.h"

#include "engine/animation/Animator.h"
#include "engine/base/Unicode.h"
#include "engine/camera/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Device.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextField.h"
#include "game/core/input/GlobalInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/screens/UI_ScreenFileSelect.h"
#include "game/persistence/save/PersistentData.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/movies/MoviePlayer.h"

namespace TVX {
namespace {

constexpr std::string_view kFadeIn = "Fade_In";
constexpr std::string_view kFadeOut = "Fade_Out";
constexpr std::string_view kMoviesBank = "movies";
constexpr std::string_view kLegalDisclaimerKey = "LBL_LEGAL_DISCLAIMER";
constexpr float kIntroMusicDelay = 0.1f;
constexpr float kSettingsPollInterval = 0.025f;
constexpr float kIntroScreenPollInterval = 0.075f;
constexpr std::string_view kIntroScreenObject = "Screen_Intro";

} // namespace

REGISTER_TYPE(BlackFaderCallbackEvents);

void BlackFaderCallbackEvents::Describe(Type<BlackFaderCallbackEvents>& type) {
    type.Method("OnFadedOut", &BlackFaderCallbackEvents::OnFadedOut)
        .Method("OnFadedIn", &BlackFaderCallbackEvents::OnFadedIn);
}

void UI_ScreenIntro::LegalScreenInformation::Describe(Type<LegalScreenInformation>& type) {
    type.Field("LegalScreenRoot", &LegalScreenInformation::LegalScreenRoot)
        .Field("WaitToFadeOut", &LegalScreenInformation::WaitToFadeOut);
}

REGISTER_TYPE(UI_ScreenIntro, UI_MenuScreen);

void UI_ScreenIntro::Describe(Type<UI_ScreenIntro>& type) {
    type.Field("_allVideoClips", &UI_ScreenIntro::_allVideoClips)
        .Field("_startFrame", &UI_ScreenIntro::_startFrame)
        .Field("_videoPlayer", &UI_ScreenIntro::_videoPlayer)
        .Field("_videoPlayerCamera", &UI_ScreenIntro::_videoPlayerCamera)
        .Field("_SkipCanvas", &UI_ScreenIntro::_SkipCanvas)
        .Field("_videoPlayerSkip", &UI_ScreenIntro::_videoPlayerSkip)
        .Field("_allLegalScreenRoots", &UI_ScreenIntro::_allLegalScreenRoots)
        .Field("_fadeToBlackCover", &UI_ScreenIntro::_fadeToBlackCover)
        .Field("_legalScreenAnimator", &UI_ScreenIntro::_legalScreenAnimator)
        .Field("_legalWaitToShowNext", &UI_ScreenIntro::_legalWaitToShowNext)
        .Field("_IntroMusicEventAudio", &UI_ScreenIntro::_IntroMusicEventAudio)
        .Field("_StartScreenFadeTime", &UI_ScreenIntro::_StartScreenFadeTime)
        .Field("_AllowOnePressStartSkip", &UI_ScreenIntro::_AllowOnePressStartSkip)
        .Field("_legalText", &UI_ScreenIntro::_legalText)
        .Field("_fileSelect", &UI_ScreenIntro::_fileSelect)
        .Method("OnFadeInBlackBG", &UI_ScreenIntro::OnFadeInBlackBG)
        .Method("OnPressSkip", &UI_ScreenIntro::OnPressSkip);
}

void UI_ScreenIntro::Check() {
    if (_allLegalScreenRoots.empty() || !_legalScreenAnimator || !_fadeToBlackCover || !_videoPlayer || !_fileSelect)
        GetObject().Source().Fail(
            "the intro needs a legal screen, its cover and animator, a movie player and the file select");
    if (_legalScreenAnimator &&
        (!_legalScreenAnimator->HasParameter(kFadeIn) || !_legalScreenAnimator->HasParameter(kFadeOut)))
        GetObject().Source().Fail("the legal screen's animator needs the triggers Fade_In and Fade_Out");
}

void UI_ScreenIntro::Awake() {
    m_CurrentLegalScreenIndex = m_CurrentVideoIndex = 0;
    SkipAllHack = SkipAllMovies;
    if (_SkipCanvas) _SkipCanvas->SetActive(false);
    // Only one legal screen is ever shown.
    if (_allLegalScreenRoots.size() > 1) _allLegalScreenRoots.resize(1);
    for (const LegalScreenInformation& legal : _allLegalScreenRoots) {
        if (legal.LegalScreenRoot) legal.LegalScreenRoot->SetActive(false);
    }
    if (_videoPlayerCamera) _videoPlayerCamera->SetEnabled(false);
    BlackFaderCallbackEvents::OnFadeInComplete.Add(this, &UI_ScreenIntro::OnItemChange);
    BlackFaderCallbackEvents::OnFadeOutComplete.Add(this, &UI_ScreenIntro::ShowBlackFaderOnDelay);
    _videoPlayer->OnMovieCompleted.Add(this, &UI_ScreenIntro::ShowNextVideo);
    _legalScreenAnimator->ResetTrigger(kFadeIn);
    _legalScreenAnimator->ResetTrigger(kFadeOut);
}

void UI_ScreenIntro::Start() {
    UI_MenuScreen::Start();
    if (TVXAudio::instance()) TVXAudio::instance()->LoadAudioBank(kMoviesBank, false);
    if (MusicManager::instance()) MusicManager::instance()->StopLevelMusic(0);
    if (GlobalSettings::instance()) GlobalSettings::instance()->SetToDefaults();
    _fileSelect->SetCurrentFileSlot(0, true);
}

void UI_ScreenIntro::OnEnable() {
    UI_MenuScreen::OnEnable();
    OnItemChange();
    StartRoutine(CoWaitForStuff());
}

void UI_ScreenIntro::OnDestroy() {
    UI_MenuScreen::OnDestroy();
    BlackFaderCallbackEvents::OnFadeInComplete.Remove(this, &UI_ScreenIntro::OnItemChange);
    BlackFaderCallbackEvents::OnFadeOutComplete.Remove(this, &UI_ScreenIntro::ShowBlackFaderOnDelay);
    if (_videoPlayer) _videoPlayer->OnMovieCompleted.Remove(this, &UI_ScreenIntro::ShowNextVideo);
}

bool UI_ScreenIntro::AllLegalScreensPlayed() const {
    return m_CurrentLegalScreenIndex >= static_cast<int>(_allLegalScreenRoots.size());
}

bool UI_ScreenIntro::AllClipsPlayed() const {
    return m_CurrentVideoIndex >= static_cast<int>(_allVideoClips.size()) || _videoPlayerSkip;
}

bool UI_ScreenIntro::CoverInvisible() const {
    return _fadeToBlackCover->Alpha() == 0;
}

void UI_ScreenIntro::OnItemChange() {
    if (SkipAllMovies) {
        m_CurrentLegalScreenIndex = static_cast<int>(_allLegalScreenRoots.size());
        m_CurrentVideoIndex = LastClip();
        SkipAllMovies = false;
    }
    if (!AllLegalScreensPlayed()) {
        _legalScreenRoutine.Stop();
        _legalScreenRoutine = StartRoutine(ShowNextLegalScreen());
    } else if (AllClipsPlayed()) {
        if (MusicManager::instance()) MusicManager::instance()->SwitchLevelMusic(_IntroMusicEventAudio, 0);
        TransitionToNextScreen();
    } else {
        if (_videoPlayerCamera) _videoPlayerCamera->SetEnabled(true);
        ShowNextVideo();
    }
}

Routine UI_ScreenIntro::ShowNextLegalScreen() {
    co_await Seconds(_legalWaitToShowNext);
    for (int i = 0; i < static_cast<int>(_allLegalScreenRoots.size()); ++i) {
        if (const Ref<SceneObject> root = _allLegalScreenRoots[i].LegalScreenRoot)
            root->SetActive(i == m_CurrentLegalScreenIndex);
    }
    _legalScreenAnimator->SetTrigger(kFadeOut);
    _legalScreenAnimator->ResetTrigger(kFadeIn);
    ++m_CurrentLegalScreenIndex;
}

void UI_ScreenIntro::ShowBlackFaderOnDelay() {
    _blackFaderRoutine.Stop();
    _blackFaderRoutine = StartRoutine(ShowBlackFader());
}

Routine UI_ScreenIntro::ShowBlackFader() {
    const int shown = std::clamp(m_CurrentLegalScreenIndex - 1, 0, static_cast<int>(_allLegalScreenRoots.size()) - 1);
    co_await Seconds(_allLegalScreenRoots.empty() ? 0 : _allLegalScreenRoots[shown].WaitToFadeOut);
    _legalScreenAnimator->ResetTrigger(kFadeOut);
    _legalScreenAnimator->SetTrigger(kFadeIn);
}

void UI_ScreenIntro::OnFadeInBlackBG() {
    _legalScreenAnimator->SetTrigger(kFadeIn);
    _legalScreenAnimator->ResetTrigger(kFadeOut);
}

void UI_ScreenIntro::ShowNextVideo() {
    _videoPlayer->Stop();
    if (AllClipsPlayed()) {
        TransitionToNextScreen();
        return;
    }
    const CinematicManager::Cinematic& clip = _allVideoClips[m_CurrentVideoIndex];
    if (_startFrame) {
        _startFrame->SetSprite(clip.ClipStartFrame);
        _startFrame->SetColor(kWhite);
    }
    const std::string path = CinematicManager::GetCinematicPath(clip);
    const bool lastClip = ++m_CurrentVideoIndex >= static_cast<int>(_allVideoClips.size()) || _videoPlayerSkip;
    if (lastClip) StartRoutine(CoPlayIntroMusic());
    if (path.empty()) {
        // Nothing would ever report the end of a clip that cannot play.
        Log::Warning("Intro clip {} has no movie; going on without it", m_CurrentVideoIndex - 1);
        CallLater(0, [this] { ShowNextVideo(); });
        return;
    }
    _videoPlayer->Play(path, _videoPlayerCamera);
    if (PersistentData::HasInstance()) _videoPlayer->SetVolume(PersistentData::Instance()->MusicVolume());
    if (!SkipAllHack && MusicManager::instance()) MusicManager::instance()->StopLevelMusic(1);
}

Routine UI_ScreenIntro::CoPlayIntroMusic() {
    co_await Seconds(kIntroMusicDelay);
    if (_SkipCanvas) _SkipCanvas->SetActive(true);
    if (MusicManager::instance()) MusicManager::instance()->SwitchLevelMusic(_IntroMusicEventAudio, 0);
}

void UI_ScreenIntro::Update() {
    if (!_AllowOnePressStartSkip ||
        !GlobalInput::instance()->ButtonDown(GlobalInput::Buttons::Start, GlobalInput::ControllerId::One))
        return;
    const bool clipLeft = !_videoPlayerSkip && m_CurrentVideoIndex < static_cast<int>(_allVideoClips.size());
    // Every clip has been started once the last one plays: from then on only the hint's own button skips.
    if (clipLeft || !AllLegalScreensPlayed()) OnPressSkip();
}

void UI_ScreenIntro::OnPressSkip() {
    if (CoverInvisible()) {
        SkipCurrentLegalScreen();
    } else if (AllLegalScreensPlayed()) {
        SkipCurrentVideo();
    }
}

void UI_ScreenIntro::SkipCurrentLegalScreen() {
    _blackFaderRoutine.Stop();
    _legalScreenAnimator->ResetTrigger(kFadeOut);
    _legalScreenAnimator->SetTrigger(kFadeIn);
}

void UI_ScreenIntro::SkipCurrentVideo() {
    _videoPlayer->Stop();
    OnItemChange();
}

void UI_ScreenIntro::TransitionToNextScreen() {
    _videoPlayer->Stop();
    m_CurrentLegalScreenIndex = static_cast<int>(_allLegalScreenRoots.size());
    Manager().GotoScreenNoRecord(_nextScreen, _StartScreenFadeTime);
    if (_SkipCanvas) _SkipCanvas->SetActive(false);
    if (_videoPlayerCamera) _videoPlayerCamera->SetEnabled(false);
    // A return from the title replays only the last clip; with no clips at all the index stays at 0.
    m_CurrentVideoIndex = LastClip();
    if (Localizer::instance()) Localizer::instance()->OnRelocalize();
}

void UI_ScreenIntro::SetLegalText(LocalizationLanguages language) {
    if (!_legalText) return;
    _legalText->SetText(Localizer::instance()->GetTranslatedKeyForcedLanguage(kLegalDisclaimerKey, FontType::KOMTITA,
                                                                              language, *_legalText));
}

Routine UI_ScreenIntro::CoWaitForStuff() {
    if (AlreadyDoneDidThat) co_return;
    while (!GlobalSettings::instance() || !Localizer::instance() || !GlobalSettings::instance()->FinishInit)
        co_await RealSeconds(kSettingsPollInterval);
    GlobalSettings& settings = *GlobalSettings::instance();
    const LocalizationLanguages playersLanguage = settings.SubtitleLanguage();
    Log::Info("CurrentLanguage: {}", EnumName(playersLanguage));
    const std::string_view deviceLanguage = Device::SystemLanguage();
    Log::Info("Application system language: {}", deviceLanguage);
    bool matched = false;
    for (const LocalizationLanguages language : settings.GetSupportedLanguageArray()) {
        Log::Info("Supported language: {}", EnumName(language));
        if (EnumName(language) != deviceLanguage) continue;
        Log::Info("Setting language to supported language: {}", EnumName(language));
        SetLegalText(language);
        settings.SetSubtitleLanguage(language);
        matched = true;
    }
    if (!matched) {
        SetLegalText(settings.GetDefaultLanguage());
        settings.SetSubtitleLanguage(settings.GetDefaultLanguage());
    }
    bool& useInGameLanguage = PersistentData::Instance()->UseInGameLanguage();
    if (useInGameLanguage) {
        settings.SetSubtitleLanguage(playersLanguage);
    } else {
        // From now on the device's language counts as the player's own choice.
        useInGameLanguage = true;
    }
    AlreadyDoneDidThat = true;
}

REGISTER_TYPE(UI_MainMenu_CheckScene);

void UI_MainMenu_CheckScene::Describe(Type<UI_MainMenu_CheckScene>& /*type*/) {}

void UI_MainMenu_CheckScene::OnEnable() {
    // Every visit to the main menu brings a copy; the first one kept does the work.
    if (_kept && _kept != this) {
        GetObject().Destroy();
        return;
    }
    _kept = this;
    GetObject().KeepAcrossSceneLoads();
    Scenes::OnLoaded.Add(this, &UI_MainMenu_CheckScene::OnSceneLoaded);
}

void UI_MainMenu_CheckScene::OnDisable() {
    Scenes::OnLoaded.Remove(this, &UI_MainMenu_CheckScene::OnSceneLoaded);
}

void UI_MainMenu_CheckScene::OnSceneLoaded(const std::string& scene, LoadMode /*mode*/) {
    if (ToLower(scene) != "mainmenu") return;
    if (AlreadyBeenHere) StartRoutine(CoDelayedSkip());
    AlreadyBeenHere = true;
}

Routine UI_MainMenu_CheckScene::CoDelayedSkip() {
    while (true) {
        if (const Ref<SceneObject> intro = Scenes::FindObject(kIntroScreenObject)) {
            if (const Ref<UI_ScreenIntro> screen = intro->GetComponent<UI_ScreenIntro>()) {
                screen->TransitionToNextScreen();
                co_return;
            }
        }
        co_await Seconds(kIntroScreenPollInterval);
    }
}

} // namespace TVX
