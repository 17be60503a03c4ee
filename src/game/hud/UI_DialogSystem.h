#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Alignment.h"
#include "game/core/localization/TextKey.h"
#include "game/hud/dialog/DialogMessage.h"

namespace engine {
class Text;
class Typewriter;
} // namespace engine

namespace TVX {

class Data_CharacterTickerDatabase;
class Data_DialogScript;
class Data_DialogScriptDatabase;
class Data_QuestItem;
class Data_QuestItemRequirement;
class UI_PortraitDialogSystem;

/// How the ticker letters one subtype of message.
struct DialogMessageSubtypeSettings {
    static void Describe(Type<DialogMessageSubtypeSettings>& type);

    DialogSubType Subtype = DialogSubType::Narration;
    Color TextColor = kBlack;
    Alignment Alignment = Alignment::Left;
};

/// The HUD's one-line dialog ticker: a speaker and a line that types itself out, with an optional voice, fed by a
/// queue whose rules decide which message may cut which.
class UI_DialogSystem : public Component {
public:
    static void Describe(Type<UI_DialogSystem>& type);

    /// Never creates one: the ticker lives in the gameplay interface.
    static Ref<UI_DialogSystem> instance() { return _instance; }
    /// The ticker's conversation player; none while there is no ticker.
    static Ref<UI_PortraitDialogSystem> Portraits() { return _instance ? _instance->portraitDialogSystem : nullptr; }

    void AddDialogMessage(DialogMessage _message);
    /// A bark of the ticker character with that name; nothing when there is none.
    void AddDialogMessage(std::string_view _characterName, DialogTypes _dialogType, int _specify);
    void AddDialogMessage(std::string_view _characterName, DialogTypes _dialogType);
    /// A system notice without a speaker. It holds its place in the queue but is never shown.
    void AddDialogMessage(std::string_view _message);
    void AddDialogMessage(std::string_view _message, std::string_view _narrator, DialogCharacterTypes _character);

    /// Silences and empties the ticker. The current message stays current, without its text, until its time is up.
    void Clear();
    /// Empties the queue and the line, leaving the speaker and the voice.
    void StompALLMessages();
    void ToggleUpdatingDialog(bool _enabled);
    void ResetNarrationTextDisplay();

    Ref<Data_DialogScript> GetScript(std::string_view _scriptName) const;
    Color GetTickerCharacterColor(std::string_view _characterName) const;
    std::string GetCurrentPassiveDialogName() const;
    /// Asked only while a message plays.
    bool IsPrincipalVo() const;

    void DEBUGAddThugDialog();
    void DEBUGAddPlayerDialog();

    Ref<UI_PortraitDialogSystem> PortraitDialogSystem() const { return portraitDialogSystem; }
    bool Playing() const { return playing; }
    float PerCharacterDrawTime() const { return perCharacterDrawTime; }
    const std::vector<DialogMessage>& Queue() const { return dialogQueue; }
    /// Null when nothing is on screen.
    const DialogMessage* CurrentMessage() const { return hasCurrentMessage ? &currentMessage : nullptr; }

    /// Carries the narrator, not a voice: raised as a voice line ends and also as each message starts.
    Event<const std::string&> OnCurrentDialogVOFinished;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void Check() override;

    void StompOtherMessages(DialogMessage message);
    /// Takes the next message from the queue and sets it up to play, or empties the ticker when none waits.
    void ResetCurrentDialog();
    /// A player's chat is over: the panel's face idles while more of it waits, and is the usual one otherwise.
    void EndChattyPortrait();
    void TakeNextMessage();
    void ShowSpeaker(bool subtitles);
    void PrepareTyping(bool subtitles);
    /// The line's colour and alignment, by its subtype.
    void StyleLine();
    void StartCurrentMessage();
    float CurrentMessageDuration() const;
    void HidePassiveWhilePaused();
    void HideUnsubtitled();
    void ShowPanelWhileSpeaking();
    /// The ticker sits between the players' move cards, which are wider apart than it: it steps below a card that
    /// shows across it, and aside from a touch button that it would then overlap, so that neither hides the other.
    void KeepClearOfMoveCards();
    void StopVoice();
    void ApplyLineStyle(Color color, Alignment alignment);
    /// A line under a speaker's name keeps to the plate's lower part, as authored; one without a name stands in the
    /// middle, rather than low with an empty space above it.
    void PlaceLine();
    float TypingTime() const;
    DialogMessage Notice(std::string text, DialogSubType subtype) const;
    std::string Translated(std::string_view key) const;

    void OnSceneLoaded(const std::string& scene, LoadMode mode);
    void OnQuestReceived(Data_QuestItem& quest);
    void OnQuestUpdated(Data_QuestItem& quest, Data_QuestItemRequirement& requirement);
    void OnQuestCompleted(Data_QuestItem& quest);

    static inline Ref<UI_DialogSystem> _instance;

    float minDialogTime = 1.5f;
    float dialogPauseTime = 0.6f;
    float nonNarrationPauseTime = 1.5f;
    float perCharacterDrawTime = 0.04f;
    Ref<Text> characterText;
    Ref<Text> dialogText;
    /// The line's authored margins, which leave room above it for the speaker's name.
    std::optional<Vec4> lineMargins;
    Ref<Typewriter> textAnimManager;
    /// Shown only while a message is on screen.
    Ref<SceneObject> tickerPanel;
    Ref<Data_CharacterTickerDatabase> characters;
    Ref<Data_DialogScriptDatabase> dialogDatabase;
    std::vector<DialogMessageSubtypeSettings> subtypeSettings;
    TextKey questItemAquiredKey;
    TextKey questQuestAcceptedKey;
    TextKey questMissionAcceptedKey;
    TextKey questQuestCompleteKey;
    TextKey questMissionCompleteKey;
    TextKey questQuestFailKey;
    TextKey questMissionFailKey;
    bool grossAppetiteCheck = false;

    std::vector<DialogMessage> dialogQueue;
    DialogMessage currentMessage;
    bool hasCurrentMessage = false;
    DialogMessage previousMessage;
    bool hasPreviousMessage = false;
    float dialogDisplayTimer = 0;
    bool playing = false;
    bool canUpdateDialog = true;
    EventInstance voiceLine;
    Ref<UI_PortraitDialogSystem> portraitDialogSystem;
    std::optional<Vec2> _tickerHome;
};

} // namespace TVX
