#pragma once

#include <string>
#include <vector>

#include "game/core/localization/LocalizationLanguages.h"
#include "game/hud/cinematics/CinematicManager.h"
#include "game/menus/UI_MenuScreen.h"

namespace engine {
class Animator;
class Camera;
class Image;
class TextField;
enum class LoadMode;
} // namespace engine

namespace kqExternals {
class MoviePlayer;
} // namespace kqExternals

namespace TVX {

using kqExternals::MoviePlayer;

class UI_ScreenFileSelect;

/// Raises the end of the legal screen's cover fades, from the cover's animation events.
class BlackFaderCallbackEvents : public Component {
public:
    static void Describe(Type<BlackFaderCallbackEvents>& type);

    static inline Event<> OnFadeOutComplete;
    static inline Event<> OnFadeInComplete;

    void OnFadedOut() { OnFadeOutComplete.Invoke(); }
    void OnFadedIn() { OnFadeInComplete.Invoke(); }
};

/// The main menu's first screen: the legal screen over black, then the intro clips, the last of them under the vocal
/// intro music, and on to the title without a back-stack entry. Start skips what is left.
class UI_ScreenIntro : public UI_MenuScreen {
public:
    struct LegalScreenInformation {
        static void Describe(Type<LegalScreenInformation>& type);

        Ref<SceneObject> LegalScreenRoot;
        /// How long it stays fully visible.
        float WaitToFadeOut = 0;
    };

    static void Describe(Type<UI_ScreenIntro>& type);

    /// The next step of the sequence: a legal screen, a clip, or the title.
    void OnItemChange();
    void ShowNextVideo();
    void ShowBlackFaderOnDelay();
    void OnFadeInBlackBG();
    void OnPressSkip();
    void SkipCurrentLegalScreen();
    void SkipCurrentVideo();
    void TransitionToNextScreen();

    /// Jumps past the legal screen and all but the last clip on the next step.
    bool SkipAllMovies = false;
    /// While set, starting a clip leaves the music playing.
    bool SkipAllHack = false;
    /// The first-run language step has run in this program run.
    static inline bool AlreadyDoneDidThat = false;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void Check() override;

    Routine ShowNextLegalScreen();
    Routine ShowBlackFader();
    Routine CoPlayIntroMusic();
    Routine CoWaitForStuff();

    bool AllLegalScreensPlayed() const;
    bool AllClipsPlayed() const;
    bool CoverInvisible() const;
    int LastClip() const { return std::max(0, static_cast<int>(_allVideoClips.size()) - 1); }
    void SetLegalText(LocalizationLanguages language);

    std::vector<CinematicManager::Cinematic> _allVideoClips;
    Ref<Image> _startFrame;
    Ref<MoviePlayer> _videoPlayer;
    Ref<Camera> _videoPlayerCamera;
    Ref<SceneObject> _SkipCanvas;
    bool _videoPlayerSkip = false;
    std::vector<LegalScreenInformation> _allLegalScreenRoots;
    Ref<Image> _fadeToBlackCover;
    Ref<Animator> _legalScreenAnimator;
    float _legalWaitToShowNext = 1.0f / 30;
    std::string _IntroMusicEventAudio = "event:/Music/intro_finalvocals";
    float _StartScreenFadeTime = 1;
    bool _AllowOnePressStartSkip = false;
    Ref<TextField> _legalText;
    Ref<UI_ScreenFileSelect> _fileSelect;

    RoutineHandle _legalScreenRoutine;
    RoutineHandle _blackFaderRoutine;
    int m_CurrentLegalScreenIndex = 0;
    int m_CurrentVideoIndex = 0;
};

/// Kept across scene loads: every arrival in the main menu after the first in a run goes straight to the title.
class UI_MainMenu_CheckScene : public Component {
public:
    static void Describe(Type<UI_MainMenu_CheckScene>& type);

    static inline bool AlreadyBeenHere = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnSceneLoaded(const std::string& scene, LoadMode mode);
    Routine CoDelayedSkip();

    static inline Ref<UI_MainMenu_CheckScene> _kept;
};

} // namespace TVX
