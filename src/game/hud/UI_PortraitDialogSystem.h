#pragma once

#include <array>

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "engine/scene/Scenes.h"
#include "game/core/Game.h"
#include "game/hud/dialog/Data_DialogScript.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Typewriter;
} // namespace engine

namespace TVX {

class PlayerInput;
class UI_DialogSystem;

/// Plays a portrait conversation: a darkened screen, two large portraits and a line that types itself in step with
/// its voice, one line after another. Players stand on the left, everyone else on the right. Runs in real time.
class UI_PortraitDialogSystem : public Component {
public:
    enum class PortraitStates { IntroPortrait, TypingText, WaitForInput, ExitPortrait };

    static void Describe(Type<UI_PortraitDialogSystem>& type);

    static Ref<UI_PortraitDialogSystem> instance() { return _instance; }

    void PlayPortraits(bool bFreezeTime) { PlayPortraits(bFreezeTime, true); }
    /// Plays CurrentScript. A missing or empty script is logged, plays nothing and ends at once.
    void PlayPortraits(bool bFreezeTime, bool bClearAtEnd);
    /// Finishes the slide-in and typing; a second call leaves the line.
    void Skip();
    void NextPortrait();
    /// Ends the whole conversation on the next frame. A request with no conversation playing is dropped, so that it
    /// cannot cut the next one short.
    void FullSkip() { fullSkip = IsPlaying; }
    /// Ends a conversation without its ending steps; time, game state and music are the caller's.
    void ExitGameplay();
    void ResetPortraits();

    bool IsPlaying = false;
    PortraitStates CurrentState() const { return currentState; }
    int CurrentLineIndex() const { return currentLineIndex; }
    Ref<Data_DialogScript> CurrentScript;

    Event<> OnPortraitsStarted;
    Event<> OnPortraitsEnded;
    Event<const DialogLine&> OnNewDialogLineStart;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Check() override;

    void SetCurrentLineValues();
    void SetNameLabel(const std::string& speaker);
    void StartLineVoice();
    /// Says whether the voice has ended the line this frame.
    bool VoiceEndsLine();
    void FadeBackground(bool showing);
    void SlideOut(Ref<RectTransform> group, Vec2 start, Vec2 end) const;
    void SlideIn(Ref<RectTransform> group, Vec2 start, Vec2 end) const;
    void UpdateLine();
    void DoFullSkip();
    /// Silences the line and stops its typing, leaving the text box empty.
    void CutLine(bool rewindTyping);
    void FinishConversation();
    void StopVoice();
    void SetPortraitInput(bool inPortrait);
    void ShowSkipControls(bool shown);
    void RestartTyping();
    void FindPlayers();
    Ref<RectTransform> SpeakerGroup() const;

    void OnSceneLoaded(const std::string& scene, LoadMode mode);
    Routine LookUpPlayersSoon();

    static inline Ref<UI_PortraitDialogSystem> _instance;

    Ref<Image> backgroundFadeImage;
    Color targetFadeColor{0, 0, 0, 0.6f};
    float fadeTime = 0.3f;
    Ref<Image> portraitLeftBody;
    Ref<Image> portraitLeftHead;
    Ref<Image> portraitRightBody;
    Ref<Image> portraitRightHead;
    Ref<Text> characterName;
    Ref<Text> dialogText;
    Ref<Typewriter> textAnimManager;
    float transitionInTime = 0.35f;
    float transitionOutTime = 0.25f;
    Curve transitionCurve;
    Vec2 startPositionLeft;
    Vec2 endPositionLeft;
    Vec2 startPositionRight;
    Vec2 endPositionRight;
    Ref<SceneObject> skipCanvas;
    Ref<SceneObject> skipTap;

    PortraitStates currentState = PortraitStates::IntroPortrait;
    int currentLineIndex = 0;
    DialogLine currentLine;
    float transitionInTimer = 0;
    float transitionOutTimer = 0;
    float textDrawTimer = 0;
    float fadeTimer = 0;
    float textDrawTime = 0;
    EventInstance voiceLine;
    bool voWasPlaying = false;
    bool playingCinematic = false;
    bool fullSkip = false;
    bool clearAtFinish = true;
    std::array<Ref<PlayerInput>, 2> playerInputs;
    Ref<UI_DialogSystem> dialogSystem;
    Ref<RectTransform> leftGroup;
    Ref<RectTransform> rightGroup;
};

} // namespace TVX
