/*
 * Plays a script of dialog lines with sliding portraits, typed text and voice. PlayPortraits sets
 * up the first line; Update then slides the speaker in, lets the text type, slides the portrait
 * out and loads the next line, until FinishConversation hands control back to the game. Skip
 * pushes a line along, and VoiceEndsLine calls it too once the voice is over. These steps share
 * the timers and voWasPlaying, so code that ends a line must leave them as the next frame expects.
 * Timing uses unscaled time, because a conversation can set the time scale to 0.
 */
#include "game/hud/UI_PortraitDialogSystem.h"

#include "engine/base/Unicode.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/dialog/SpeakerName.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/LevelMusic.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr std::string_view kBackgroundName = "BackgroundDarken_Portraits";
constexpr std::string_view kLevelMusicName = "LevelMusic";
// A squared distance: a group within 0.00001 units of its start position counts as at rest.
constexpr float kRestingDistanceSquared = 1e-10f;
constexpr float kPlayerLookUpDelay = 0.25f;

// The marker may stand anywhere in the song name, so "null" and "null_2" both leave the music
// alone.
bool KeepsMusic(const DialogLine& line) {
    return line.PortraitSong.find("null") != std::string::npos;
}

bool ShowSubtitles() {
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    return !settings || settings->ShowSubtitles();
}

/// The share of the voice that the text is typed over: quicker text ends sooner.
float TypingShareOfVoice() {
    // A 5-second voice gets its text typed in 4.5 seconds on Slow, 3.5 on Fast and 4 otherwise.
    switch (GlobalSettings::instance()->TextSpeed()) {
        case TextSpeedValues::Slow: return 0.9f;
        case TextSpeedValues::Fast: return 0.7f;
        default: return 0.8f;
    }
}

float Ratio(float timer, float time) {
    // A duration of zero counts as already finished, which avoids a division by zero and lets such
    // a transition end in a single frame.
    return time > 0 ? Clamp01(timer / time) : 1.0f;
}

void ShowPicture(Image& image, Ref<Sprite> sprite) {
    image.SetSprite(sprite);
    // A line without a picture hides the image, so that the previous speaker's picture doesn't
    // stay up.
    image.GetObject().SetActive(sprite != nullptr);
    if (sprite) image.SetNativeSize();
}

} // namespace

REGISTER_TYPE(UI_PortraitDialogSystem);

void UI_PortraitDialogSystem::Describe(Type<UI_PortraitDialogSystem>& type) {
    type.Field("targetFadeColor", &UI_PortraitDialogSystem::targetFadeColor)
        .Field("fadeTime", &UI_PortraitDialogSystem::fadeTime)
        .Field("portraitLeftBody", &UI_PortraitDialogSystem::portraitLeftBody)
        .Field("portraitLeftHead", &UI_PortraitDialogSystem::portraitLeftHead)
        .Field("portraitRightBody", &UI_PortraitDialogSystem::portraitRightBody)
        .Field("portraitRightHead", &UI_PortraitDialogSystem::portraitRightHead)
        .Field("characterName", &UI_PortraitDialogSystem::characterName)
        .Field("dialogText", &UI_PortraitDialogSystem::dialogText)
        .Field("textAnimManager", &UI_PortraitDialogSystem::textAnimManager)
        .Field("transitionInTime", &UI_PortraitDialogSystem::transitionInTime)
        .Field("transitionOutTime", &UI_PortraitDialogSystem::transitionOutTime)
        .Field("transitionCurve", &UI_PortraitDialogSystem::transitionCurve)
        .Field("startPositionLeft", &UI_PortraitDialogSystem::startPositionLeft)
        .Field("endPositionLeft", &UI_PortraitDialogSystem::endPositionLeft)
        .Field("startPositionRight", &UI_PortraitDialogSystem::startPositionRight)
        .Field("endPositionRight", &UI_PortraitDialogSystem::endPositionRight)
        .Field("skipCanvas", &UI_PortraitDialogSystem::skipCanvas)
        .Field("skipTap", &UI_PortraitDialogSystem::skipTap)
        .Method("Skip", &UI_PortraitDialogSystem::Skip)
        .Method("NextPortrait", &UI_PortraitDialogSystem::NextPortrait)
        .Method("FullSkip", &UI_PortraitDialogSystem::FullSkip)
        .Method("ExitGameplay", &UI_PortraitDialogSystem::ExitGameplay)
        .Method("ResetPortraits", &UI_PortraitDialogSystem::ResetPortraits);
}

// The slides move the parent of a head, not the head itself. Awake uses that parent without
// testing it, so a head lacking one has to be reported here.
void UI_PortraitDialogSystem::Check() {
    for (const Ref<Image>& head : {portraitLeftHead, portraitRightHead}) {
        if (!head || !head->GetObject().Parent() || !head->GetObject().Parent()->GetComponent<RectTransform>()) {
            GetObject().Source().Fail("each portrait head needs a portrait group as its parent");
        }
    }
}

void UI_PortraitDialogSystem::Awake() {
    _instance = this;
    if (const Ref<SceneObject> background = Scenes::FindObject(kBackgroundName)) {
        backgroundFadeImage = background->GetComponent<Image>();
    }
    dialogSystem = GetComponent<UI_DialogSystem>();
    if (portraitLeftHead) leftGroup = portraitLeftHead->GetObject().Parent()->GetComponent<RectTransform>();
    if (portraitRightHead) rightGroup = portraitRightHead->GetObject().Parent()->GetComponent<RectTransform>();
    // The straight line from (0, 0) to (1, 1) makes a slide's progress equal to its elapsed share
    // of time.
    if (transitionCurve.Keys().empty()) transitionCurve = Curve::Linear(0, 0, 1, 1);
    FindPlayers();
    ResetPortraits();
    ShowSkipControls(false);
}

void UI_PortraitDialogSystem::OnEnable() {
    Scenes::OnLoaded.Add(this, &UI_PortraitDialogSystem::OnSceneLoaded);
}

void UI_PortraitDialogSystem::OnDisable() {
    Scenes::OnLoaded.Remove(this, &UI_PortraitDialogSystem::OnSceneLoaded);
}

void UI_PortraitDialogSystem::OnDestroy() {
    StopVoice();
    // A later instance may have taken over the pointer in its own Awake, and must keep it.
    if (_instance == this) _instance = nullptr;
}

void UI_PortraitDialogSystem::OnSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) {
    // Runs only while an input is missing. If the delayed lookup still finds no player,
    // PlayPortraits searches again.
    if ((!playerInputs[0] || !playerInputs[1]) && GetObject().ActiveInHierarchy()) StartRoutine(LookUpPlayersSoon());
}

Routine UI_PortraitDialogSystem::LookUpPlayersSoon() {
    co_await Seconds(kPlayerLookUpDelay);
    FindPlayers();
}

void UI_PortraitDialogSystem::FindPlayers() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // Without a manager, the inputs found earlier stay in place.
    if (!players) return;
    const std::array slots{players->PlayerOne(), players->PlayerTwo()};
    for (size_t i = 0; i < slots.size(); ++i)
        playerInputs[i] = slots[i] ? slots[i]->GetComponent<PlayerInput>() : nullptr;
}

// Starting and ending

void UI_PortraitDialogSystem::PlayPortraits(bool bFreezeTime, bool bClearAtEnd) {
    if (!CurrentScript || CurrentScript->DialogLines.empty()) {
        // Nothing has been stopped yet, so the caller's own ending steps are all that is left to run.
        Log::Error("PlayPortraits: {0} has no lines to play", CurrentScript ? CurrentScript->Name() : "no script");
        OnPortraitsEnded.Invoke();
        return;
    }
    clearAtFinish = bClearAtEnd;
    fullSkip = false;
    IsPlaying = true;
    if (bFreezeTime) Time::SetScale(0);
    // Has to come before SetPortraitInput, which sets its flag on the inputs found here.
    FindPlayers();
    GameState::CurrentState = GameStates::Paused;
    SetPortraitInput(true);
    if (dialogSystem) {
        dialogSystem->StompALLMessages();
        dialogSystem->ToggleUpdatingDialog(false);
        dialogSystem->ResetNarrationTextDisplay();
    }
    currentLineIndex = 0;
    // This raises OnNewDialogLineStart, so listeners hear of the first line before they hear
    // OnPortraitsStarted.
    SetCurrentLineValues();
    currentState = PortraitStates::IntroPortrait;
    transitionInTimer = transitionOutTimer = textDrawTimer = fadeTimer = 0;
    playingCinematic = true;
    ShowSkipControls(true);
    // Only the first line's song is switched to. Songs named by later lines start nothing, though
    // the last line's marker matters again in FinishConversation.
    if (!KeepsMusic(currentLine)) {
        MusicManager::instance()->SwitchLevelMusic(currentLine.PortraitSongPath + currentLine.PortraitSong, 0);
    }
    OnPortraitsStarted.Invoke();
}

void UI_PortraitDialogSystem::FinishConversation() {
    // The scale goes to 1 whatever it was before, also when PlayPortraits was told not to freeze
    // time.
    Time::SetScale(1);
    GameState::CurrentState = GameStates::Playing;
    SetPortraitInput(false);
    if (dialogSystem) dialogSystem->ToggleUpdatingDialog(true);
    if (characterName) characterName->SetText("");
    playingCinematic = false;
    // The last line decides whether the level's music resumes. Calling back() relies on
    // PlayPortraits having turned away an empty script.
    if (!KeepsMusic(CurrentScript->DialogLines.back())) {
        if (const Ref<SceneObject> music = Scenes::FindObject(kLevelMusicName)) {
            if (const Ref<LevelMusic> level = music->GetComponent<LevelMusic>()) level->PlayMusic();
        }
    }
    // Listeners run while IsPlaying is still true and the skip controls are still up; both change
    // only after they return.
    OnPortraitsEnded.Invoke();
    ShowSkipControls(false);
    IsPlaying = false;
}

// Breaks off without going through FinishConversation: time scale, game state and music stay as
// they are, and OnPortraitsEnded is not raised. Update's idle branch then clears the background
// and slides the portraits out.
void UI_PortraitDialogSystem::ExitGameplay() {
    StopAllRoutines();
    if (!IsPlaying) return;
    currentState = PortraitStates::ExitPortrait;
    CutLine(false);
    if (characterName) characterName->SetText("");
    SetPortraitInput(false);
    if (dialogSystem) dialogSystem->ToggleUpdatingDialog(true);
    ShowSkipControls(false);
    // Without this the next frame would go on to the following line with the controls hidden.
    playingCinematic = false;
    fullSkip = false;
    IsPlaying = false;
}

// Controls

void UI_PortraitDialogSystem::Skip() {
    // It takes two calls to finish a line. The first completes the text but lets the voice go on;
    // the second clears the text, stops the voice and starts the slide out. During the slide out a
    // call changes nothing.
    switch (currentState) {
        case PortraitStates::IntroPortrait:
        case PortraitStates::TypingText:
            transitionInTimer = transitionInTime;
            // VoiceEndsLine acts only once this timer is full, so after an early skip the line can
            // still end by itself when its voice does.
            textDrawTimer = textDrawTime;
            if (textAnimManager) {
                textAnimManager->duration = 0;
                textAnimManager->Complete();
            }
            currentState = PortraitStates::WaitForInput;
            break;
        case PortraitStates::WaitForInput:
            if (textAnimManager) {
                textAnimManager->Rewind();
                textAnimManager->Kill();
            }
            if (dialogText) dialogText->SetText("");
            currentState = PortraitStates::ExitPortrait;
            StopVoice();
            // Left true, it would make VoiceEndsLine take the stopped voice for one that has just
            // ended and cut each frame short before the portrait could slide out.
            voWasPlaying = false;
            break;
        case PortraitStates::ExitPortrait: break;
    }
}

void UI_PortraitDialogSystem::NextPortrait() {
    currentState = PortraitStates::ExitPortrait;
}

void UI_PortraitDialogSystem::ResetPortraits() {
    if (leftGroup) leftGroup->SetAnchoredPosition(startPositionLeft);
    if (rightGroup) rightGroup->SetAnchoredPosition(startPositionRight);
}

// Lines

void UI_PortraitDialogSystem::SetCurrentLineValues() {
    currentLine = CurrentScript->DialogLines.at(static_cast<size_t>(currentLineIndex));
    SetNameLabel(currentLine.Character);

    if (textAnimManager) {
        // Provisional for a voiced line: StartLineVoice sets the duration again from the voice's
        // length.
        textAnimManager->duration = textDrawTime;
        std::string text;
        if (dialogText) {
            text = Localizer::instance()->GetTranslatedKey(currentLine.Dialog, FontType::KOMTXTB, *dialogText);
        }
        // With subtitles off only the text is blank. Voice, portraits and timing run as usual.
        textAnimManager->endText = ShowSubtitles() ? text : "";
    }

    // Only the speaker's side is changed; the other side keeps the pictures of its own last line.
    const bool left = currentLine.IsPlayer();
    const Ref<Image> head = left ? portraitLeftHead : portraitRightHead;
    const Ref<Image> body = left ? portraitLeftBody : portraitRightBody;
    if (head) ShowPicture(*head, currentLine.Sprite_CharacterHead);
    if (body) ShowPicture(*body, currentLine.Sprite_CharacterBody);
    OnNewDialogLineStart.Invoke(currentLine);
}

void UI_PortraitDialogSystem::SetNameLabel(const std::string& speaker) {
    if (!characterName) return;
    std::string label = SpeakerName(speaker) + ":";
    // This test ignores case and comes first, while the search for "Vozevi" below is
    // case-sensitive. "Vozevi & X" becomes "Z & D:", and another name with an ampersand becomes "R
    // & Z:".
    if (ToLower(speaker) == "rivav") {
        label = "???:";
    } else if (speaker.find('&') != std::string::npos) {
        label = speaker.find("Vozevi") != std::string::npos ? "Z & D:" : "R & Z:";
    }
    characterName->SetText(ShowSubtitles() ? label : "");
    characterName->SetColor(dialogSystem ? dialogSystem->GetTickerCharacterColor(speaker) : kWhite);
}

void UI_PortraitDialogSystem::StartLineVoice() {
    voiceLine = TVXAudio::instance()->CreateEventInstance(currentLine.VOLine);
    const float length = TVXAudio::instance()->GetAudioLength(currentLine.VOLine);
    // The line lasts for the whole voice, while the typing takes only a share of it: with 5
    // seconds at the default speed, the text is complete after 4 and textDrawTimer runs on to 5.
    textDrawTime = length;
    if (textAnimManager) textAnimManager->duration = length * TypingShareOfVoice();
    voiceLine.Start();
}

void UI_PortraitDialogSystem::RestartTyping() {
    if (!textAnimManager) return;
    // Called as the slide-in ends, so endText and duration must be set by then.
    textAnimManager->autoPlay = true;
    textAnimManager->Rewind();
    textAnimManager->Kill();
    textAnimManager->Restart();
}

Ref<RectTransform> UI_PortraitDialogSystem::SpeakerGroup() const {
    return currentLine.IsPlayer() ? leftGroup : rightGroup;
}

void UI_PortraitDialogSystem::SlideIn(Ref<RectTransform> group, Vec2 start, Vec2 end) const {
    if (!group) return;
    // The clamp keeps a curve that overshoots from carrying the portrait past its end. From x =
    // -600 to 0, t = 0.25 gives -450; SlideOut runs the other way and gives -150.
    const float t = Clamp01(transitionCurve.Evaluate(Ratio(transitionInTimer, transitionInTime)));
    group->SetAnchoredPosition(start + (end - start) * t);
}

void UI_PortraitDialogSystem::SlideOut(Ref<RectTransform> group, Vec2 start, Vec2 end) const {
    if (!group) return;
    const float t = Clamp01(transitionCurve.Evaluate(Ratio(transitionOutTimer, transitionOutTime)));
    group->SetAnchoredPosition(end + (start - end) * t);
}

// The frame

void UI_PortraitDialogSystem::Update() {
    // After an automatic skip the rest of the frame is dropped, and the new state is first acted
    // on in the next one.
    if (VoiceEndsLine()) return;
    // The previous frame may have pushed the timer out of range. Unclamped, a 10-second
    // conversation with a fadeTime of 1 would count down for about 9 seconds before the background
    // began to clear.
    fadeTimer = std::clamp(fadeTimer, 0.0f, fadeTime);
    const float dt = Time::UnscaledDeltaTime();
    if (!playingCinematic) {
        fadeTimer -= dt;
        FadeBackground(false);
        transitionOutTimer = std::min(transitionOutTimer + dt, transitionOutTime);
        for (const auto& [group, start, end] : {std::tuple{leftGroup, startPositionLeft, endPositionLeft},
                                                std::tuple{rightGroup, startPositionRight, endPositionRight}}) {
            if (!group) continue;
            const Vec2 offset = group->AnchoredPosition() - start;
            // Brings home a group that a full skip or ExitGameplay left on screen, and leaves one
            // at rest untouched.
            if (glm::dot(offset, offset) >= kRestingDistanceSquared) SlideOut(group, start, end);
        }
        return;
    }
    fadeTimer += dt;
    FadeBackground(true);
    if (fullSkip) {
        DoFullSkip();
        return;
    }
    UpdateLine();
}

// Lets a voiced line end by itself. With a 0.5-second slide-in and a 5-second voice, textDrawTimer
// fills about 0.5 seconds after the voice ends, as it starts only after the slide. Skip is then
// called on two successive frames, going from TypingText to WaitForInput and on to ExitPortrait. A
// line without a voice waits for the controls.
bool UI_PortraitDialogSystem::VoiceEndsLine() {
    const PlaybackState state = voiceLine.IsValid() ? voiceLine.State() : PlaybackState::Stopped;
    if (state == PlaybackState::Playing) {
        voWasPlaying = true;
        return false;
    }
    const bool ended = state == PlaybackState::Stopping || voWasPlaying;
    if (ended && textDrawTimer >= textDrawTime) {
        Skip();
        return true;
    }
    return false;
}

void UI_PortraitDialogSystem::FadeBackground(bool showing) {
    if (!backgroundFadeImage) return;
    const float share = fadeTime > 0 ? Clamp01(fadeTimer / fadeTime) : (showing ? 1.0f : 0.0f);
    backgroundFadeImage->SetColor(targetFadeColor * share);
    if (showing) {
        backgroundFadeImage->GetObject().SetActive(true);
    } else if (share <= 0) {
        // The image is switched off only at zero, so the fade stays visible to its end.
        backgroundFadeImage->GetObject().SetActive(false);
    }
}

void UI_PortraitDialogSystem::DoFullSkip() {
    fullSkip = false;
    currentState = PortraitStates::ExitPortrait;
    CutLine(true);
    // Gives the idle branch of Update the full transitionOutTime to slide the portraits away.
    transitionOutTimer = 0;
    FinishConversation();
}

void UI_PortraitDialogSystem::CutLine(bool rewindTyping) {
    StopVoice();
    // A voice that has been stopped has nothing left to end: the frame update would otherwise stop short for good,
    // leaving the screen darkened.
    voWasPlaying = false;
    if (textAnimManager) {
        textAnimManager->Complete();
        textAnimManager->endText.clear();
        if (rewindTyping) textAnimManager->Rewind();
        textAnimManager->Kill();
    }
    if (dialogText) dialogText->SetText("");
}

void UI_PortraitDialogSystem::UpdateLine() {
    const float dt = Time::UnscaledDeltaTime();
    const bool left = currentLine.IsPlayer();
    const Vec2 start = left ? startPositionLeft : startPositionRight;
    const Vec2 end = left ? endPositionLeft : endPositionRight;
    if (currentState == PortraitStates::IntroPortrait) {
        // A timer of exactly 0 marks the line's first frame, so the voice starts together with the
        // slide.
        if (transitionInTimer == 0 && !currentLine.VOLine.empty()) StartLineVoice();
        transitionInTimer = std::min(transitionInTimer + dt, transitionInTime);
        SlideIn(SpeakerGroup(), start, end);
        if (transitionInTimer >= transitionInTime) {
            // The switch below already sees this state, so the typing timer receives this frame's
            // time as well.
            currentState = PortraitStates::TypingText;
            RestartTyping();
        }
    }
    switch (currentState) {
        case PortraitStates::TypingText: textDrawTimer = std::min(textDrawTimer + dt, textDrawTime); break;
        case PortraitStates::ExitPortrait: {
            StopVoice();
            transitionOutTimer = std::min(transitionOutTimer + dt, transitionOutTime);
            SlideOut(SpeakerGroup(), start, end);
            if (Ratio(transitionOutTimer, transitionOutTime) < 1) break;
            // With three lines, index 2 gives 3 < 3, which is false, and the conversation
            // finishes.
            if (currentLineIndex + 1 < static_cast<int>(CurrentScript->DialogLines.size())) {
                ++currentLineIndex;
                SetCurrentLineValues();
                currentState = PortraitStates::IntroPortrait;
                // The zeroed slide-in timer is what makes the next line's voice start on the
                // following frame.
                transitionInTimer = transitionOutTimer = textDrawTimer = 0;
            } else {
                FinishConversation();
            }
            break;
        }
        default: break;
    }
}

// Helpers

void UI_PortraitDialogSystem::StopVoice() {
    voiceLine.Stop(StopMode::Immediate);
    voiceLine.Release();
    // An empty handle reads as Stopped in VoiceEndsLine. This method runs on each frame of the
    // slide out, so it also meets a handle that is already empty.
    voiceLine = {};
}

void UI_PortraitDialogSystem::SetPortraitInput(bool inPortrait) {
    for (const Ref<PlayerInput>& input : playerInputs) {
        // A slot without a player has no input and is passed over.
        if (input) input->InPortrait = inPortrait;
    }
}

void UI_PortraitDialogSystem::ShowSkipControls(bool shown) {
    for (const Ref<SceneObject>& control : {skipCanvas, skipTap}) {
        if (control) control->SetActive(shown);
    }
}

} // namespace TVX
