/*
 * Feeds the ticker one message at a time, with speaker, typed text and voice. Messages arrive
 * through the AddDialogMessage overloads and the quest events, and StompOtherMessages thins the
 * queue before adding one. ResetCurrentDialog takes the front message and prepares its look,
 * leaving playing false; a following Update starts the typing and the voice, and later decides
 * when the message gives way. currentMessage counts only while hasCurrentMessage is true, and
 * canUpdateDialog blocks the change from one message to the next. LateUpdate keeps the panel clear
 * of move cards and touch buttons.
 */
#include "game/hud/UI_DialogSystem.h"

#include <algorithm>

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Unicode.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/touch/UI_TouchController.h"
#include "game/core/variables/GameState.h"
#include "game/hud/StepBelow.h"
#include "game/hud/UI_CombatInstructionManager.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/dialog/Data_CharacterTickers.h"
#include "game/hud/dialog/Data_DialogScript.h"
#include "game/hud/dialog/SpeakerName.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

/// Quest notices have a speaker, so that they are shown, but not one that reads as a name.
constexpr std::string_view kNoticeNarrator = ".";
/// The quest-log page of the phone.
constexpr int kQuestLogScreen = 1;
/// Between a move card and the ticker stepped below it, and between the ticker and a touch button that it slides
/// away from, in the interface's units.
constexpr float kClearance = 16;

/// The menus load a slot's quests back into the log; that is no news to tell over them.
bool InTheMenus() {
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    // Without a loader or an active scene the answer is no, so notices are told.
    return loader && loader->ActiveScene && loader->ActiveScene->IsFrontEnd;
}

bool ReadsAsPaused() {
    return GameState::CurrentState == GameStates::Paused || GameState::CurrentState == GameStates::Tutorial;
}

bool ShowSubtitles() {
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    // Without settings, subtitles count as on.
    return !settings || settings->ShowSubtitles();
}

float TextSpeed() {
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    // TypingTime divides by this, so a larger value types faster.
    return static_cast<float>(settings ? settings->TextSpeed() : TextSpeedValues::Medium);
}

void PortraitsToNormal() {
    if (const Ref<UI_HUDManager> hud = UI_HUDManager::FindInstance()) hud->SetPlayerHUDPortraitsDefault();
}

} // namespace

void DialogMessageSubtypeSettings::Describe(Type<DialogMessageSubtypeSettings>& type) {
    type.Field("Subtype", &DialogMessageSubtypeSettings::Subtype)
        .Field("TextColor", &DialogMessageSubtypeSettings::TextColor)
        .Field("Alignment", &DialogMessageSubtypeSettings::Alignment);
}

REGISTER_TYPE(UI_DialogSystem);

void UI_DialogSystem::Describe(Type<UI_DialogSystem>& type) {
    type.Field("minDialogTime", &UI_DialogSystem::minDialogTime)
        .Field("dialogPauseTime", &UI_DialogSystem::dialogPauseTime)
        .Field("nonNarrationPauseTime", &UI_DialogSystem::nonNarrationPauseTime)
        .Field("perCharacterDrawTime", &UI_DialogSystem::perCharacterDrawTime)
        .Field("characterText", &UI_DialogSystem::characterText)
        .Field("dialogText", &UI_DialogSystem::dialogText)
        .Field("textAnimManager", &UI_DialogSystem::textAnimManager)
        .Field("tickerPanel", &UI_DialogSystem::tickerPanel)
        .Field("characters", &UI_DialogSystem::characters)
        .Field("dialogDatabase", &UI_DialogSystem::dialogDatabase)
        .Field("subtypeSettings", &UI_DialogSystem::subtypeSettings)
        .Field("questItemAquiredKey", &UI_DialogSystem::questItemAquiredKey)
        .Field("questQuestAcceptedKey", &UI_DialogSystem::questQuestAcceptedKey)
        .Field("questMissionAcceptedKey", &UI_DialogSystem::questMissionAcceptedKey)
        .Field("questQuestCompleteKey", &UI_DialogSystem::questQuestCompleteKey)
        .Field("questMissionCompleteKey", &UI_DialogSystem::questMissionCompleteKey)
        .Field("questQuestFailKey", &UI_DialogSystem::questQuestFailKey)
        .Field("questMissionFailKey", &UI_DialogSystem::questMissionFailKey)
        .Method("Clear", &UI_DialogSystem::Clear)
        .Method("StompALLMessages", &UI_DialogSystem::StompALLMessages)
        .Method("ToggleUpdatingDialog", &UI_DialogSystem::ToggleUpdatingDialog)
        .Method("DEBUGAddThugDialog", &UI_DialogSystem::DEBUGAddThugDialog)
        .Method("DEBUGAddPlayerDialog", &UI_DialogSystem::DEBUGAddPlayerDialog);
}

void UI_DialogSystem::Check() {
    // The ticker reads the entry of a subtype by its value.
    for (size_t i = 0; i < subtypeSettings.size(); ++i) {
        if (static_cast<size_t>(subtypeSettings[i].Subtype) != i) {
            GetObject().Source().Fail(
                FormatText("subtypeSettings entry {0} must describe {1}", i, EnumName(static_cast<DialogSubType>(i))));
        }
    }
    if (subtypeSettings.size() != static_cast<size_t>(DialogSubType::Count)) {
        GetObject().Source().Fail("subtypeSettings needs one entry for each subtype but Count");
    }
    if (!GetComponent<UI_PortraitDialogSystem>()) {
        GetObject().Source().Fail("the portrait conversations must sit on the ticker's object");
    }
}

void UI_DialogSystem::Awake() {
    _instance = this;
    if (characterText) characterText->SetText("");
    portraitDialogSystem = GetComponent<UI_PortraitDialogSystem>();
    // Each handler added here is removed in OnDestroy; one left behind would be called on a
    // destroyed ticker.
    Scenes::OnLoaded.Add(this, &UI_DialogSystem::OnSceneLoaded);
    QuestManager& quests = *QuestManager::instance();
    quests.OnQuestReceived.Add(this, &UI_DialogSystem::OnQuestReceived);
    quests.OnQuestUpdated.Add(this, &UI_DialogSystem::OnQuestUpdated);
    quests.OnQuestCompleted.Add(this, &UI_DialogSystem::OnQuestCompleted);
}

void UI_DialogSystem::OnDestroy() {
    Scenes::OnLoaded.RemoveAll(this);
    // Found and tested rather than assumed, since the quest manager may be gone before the ticker.
    if (const Ref<QuestManager> quests = QuestManager::FindInstance()) {
        quests->OnQuestReceived.RemoveAll(this);
        quests->OnQuestUpdated.RemoveAll(this);
        quests->OnQuestCompleted.RemoveAll(this);
    }
    StopVoice();
    if (_instance == this) _instance = nullptr;
}

// Queueing

void UI_DialogSystem::AddDialogMessage(DialogMessage _message) {
    StompOtherMessages(std::move(_message));
}

void UI_DialogSystem::AddDialogMessage(std::string_view _characterName, DialogTypes _dialogType, int _specify) {
    // A name without a ticker, or a missing character list, adds nothing.
    if (const Ref<Data_CharacterTickers> ticker = characters ? characters->Find(_characterName) : nullptr) {
        StompOtherMessages(ticker->GenerateMessage(_dialogType, _specify));
    }
}

void UI_DialogSystem::AddDialogMessage(std::string_view _characterName, DialogTypes _dialogType) {
    if (const Ref<Data_CharacterTickers> ticker = characters ? characters->Find(_characterName) : nullptr) {
        StompOtherMessages(ticker->GenerateMessage(_dialogType));
    }
}

void UI_DialogSystem::AddDialogMessage(std::string_view _message) {
    AddDialogMessage(_message, "", DialogCharacterTypes::System);
}

void UI_DialogSystem::AddDialogMessage(std::string_view _message, std::string_view _narrator,
                                       DialogCharacterTypes _character) {
    DialogMessage message;
    message.Narrator = _narrator;
    message.Character = _character;
    message.NarratorTextColor = kWhite;
    message.Message = Translated(_message);
    message.Overwritters = kCutAllButPassive;
    StompOtherMessages(std::move(message));
}

void UI_DialogSystem::StompOtherMessages(DialogMessage message) {
    if (message.ImmediateOverwrite()) {
        // An immediate message drops each waiting message that is not immediate itself, whoever
        // speaks it.
        std::erase_if(dialogQueue, [](const DialogMessage& queued) { return !queued.ImmediateOverwrite(); });
    }
    // Next go the waiting messages whose speaker type the new one may cut. It joins the queue only
    // afterwards, or it could remove itself.
    std::erase_if(dialogQueue, [&](const DialogMessage& queued) { return message.CanOverwrite(queued.Character); });
    dialogQueue.push_back(std::move(message));
    // An idle ticker takes the message at once. A message on show is not cut here: Update does
    // that once minDialogTime has passed.
    if (dialogQueue.size() == 1 && !hasCurrentMessage) {
        ResetCurrentDialog();
    } else if (hasCurrentMessage && currentMessage.Narrator.empty()) {
        // Update neither starts nor times a message without a narrator, so the arrival of another
        // has to move the ticker on.
        ResetCurrentDialog();
    }
}

// Taking the next message

void UI_DialogSystem::ResetCurrentDialog() {
    // While updates are off, the current message stays as it is and nothing leaves the queue.
    if (!canUpdateDialog) return;
    // Done before the next message is taken, because EndChattyPortrait needs the outgoing speaker
    // and a look at what still waits.
    if (hasCurrentMessage && currentMessage.IsPlayerCharacterChat()) EndChattyPortrait();
    dialogDisplayTimer = 0;
    if (dialogQueue.empty()) {
        if (characterText) characterText->SetText("");
        if (dialogText) dialogText->SetText("");
        hasCurrentMessage = false;
        playing = false;
        return;
    }
    TakeNextMessage();
    const bool subtitles = ShowSubtitles();
    // The order matters: ShowSpeaker writes the name, StyleLine may blank it again, and
    // StyleLine's last step, PlaceLine, sets the margins by whether a name is left.
    ShowSpeaker(subtitles);
    PrepareTyping(subtitles);
    StyleLine();
    // Tells Update that this message has yet to be started.
    playing = false;
}

void UI_DialogSystem::EndChattyPortrait() {
    // If more player chat waits, only the portrait that has just spoken goes idle. Otherwise the
    // chat is over and the portraits return to their default.
    const bool chatGoesOn = std::ranges::any_of(dialogQueue, &DialogMessage::IsPlayerCharacterChat);
    const Ref<UI_HUDManager> hud = UI_HUDManager::FindInstance();
    if (hud && chatGoesOn) {
        hud->SetChattyIdle(currentMessage.PlayerCharacterIfPassive);
    } else if (hud) {
        hud->SetPlayerHUDPortraitsDefault();
    }
}

void UI_DialogSystem::TakeNextMessage() {
    currentMessage = std::move(dialogQueue.front());
    dialogQueue.erase(dialogQueue.begin());
    hasCurrentMessage = true;
    // hasPreviousMessage stays true when the ticker empties, so Update can still name the speaker
    // of a voice that plays on past its text.
    previousMessage = currentMessage;
    hasPreviousMessage = true;
    const StyledFont font = Localizer::instance()->GetFontAssetMaterial(FontType::KOMTXTB);
    currentMessage.FontAsset = font.font;
    currentMessage.FontMaterial = font.material;
}

void UI_DialogSystem::ShowSpeaker(bool subtitles) {
    if (!characterText) return;
    // A name is followed by a colon; with subtitles off the label is empty, which PlaceLine reads
    // as no speaker.
    characterText->SetText(subtitles ? SpeakerName(currentMessage.Narrator) + ":" : "");
    characterText->SetColor(currentMessage.NarratorTextColor);
}

void UI_DialogSystem::PrepareTyping(bool subtitles) {
    if (dialogText) dialogText->SetText("");
    if (!textAnimManager) return;
    // Timed from the full message even when subtitles are off, when the text to type is empty and
    // ShowPanelWhileSpeaking keeps the panel hidden.
    textAnimManager->duration = TypingTime();
    textAnimManager->endText = subtitles ? currentMessage.Message : "";
}

void UI_DialogSystem::StyleLine() {
    // Count marks a message without a subtype of its own, which gets plain white text on the left.
    if (currentMessage.Subtype == DialogSubType::Count || subtypeSettings.empty()) {
        ApplyLineStyle(kWhite, Alignment::Left);
    } else {
        // The index is held to the last entry: a subtype with value 5 in a list of 3 takes entry
        // 2.
        const DialogMessageSubtypeSettings& style =
            subtypeSettings.at(std::min(static_cast<size_t>(currentMessage.Subtype), subtypeSettings.size() - 1));
        ApplyLineStyle(style.TextColor, style.Alignment);
    }
    // This pass goes by the entry's own Subtype instead of its position. A message that matches no
    // entry, such as one of subtype Count, keeps its speaker's name.
    for (const DialogMessageSubtypeSettings& style : subtypeSettings) {
        if (style.Subtype != currentMessage.Subtype) continue;
        // Only narration goes by the speaker's name.
        if (style.Subtype != DialogSubType::Narration && characterText) characterText->SetText("");
        ApplyLineStyle(style.TextColor, style.Alignment);
    }
    // Comes after the loop, which may have blanked the speaker's name.
    PlaceLine();
}

void UI_DialogSystem::PlaceLine() {
    if (!dialogText) return;
    RectTransform& line = RectTransform::Of(dialogText->GetObject());
    // Saved once, from the untouched layout. Reading the margins anew each time would pick up the
    // averaged ones and lose the layout that leaves room for a name.
    if (!lineMargins) lineMargins = line.Margins();
    Vec4 margins = *lineMargins;
    // Without a name the line is centered in the same height: y and w of 40 and 10 become 25 each,
    // and their sum stays 50.
    if (!characterText || characterText->GetText().empty()) margins.y = margins.w = (margins.y + margins.w) / 2;
    line.SetMargins(margins);
}

void UI_DialogSystem::ApplyLineStyle(Color color, Alignment alignment) {
    if (!dialogText) return;
    dialogText->SetColor(color);
    dialogText->SetAlignment(alignment);
}

float UI_DialogSystem::TypingTime() const {
    // At 0.05 s a character, 40 characters and a speed value of 2 take 0.05 * 40 / 2 = 1 second.
    // The length is in UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts twice.
    return perCharacterDrawTime * static_cast<float>(Utf16Length(currentMessage.Message)) / TextSpeed();
}

// The frame

void UI_DialogSystem::Update() {
    // Runs ahead of the early returns below, so the panel is also hidden while updates are off or
    // nothing is current.
    ShowPanelWhileSpeaking();
    if (voiceLine.State() == PlaybackState::Stopping && OnCurrentDialogVOFinished.HasListeners() &&
        hasPreviousMessage) {
        Log::Info("DIALOG VO ENDED: {0}", previousMessage.Narrator);
        OnCurrentDialogVOFinished.Invoke(previousMessage.Narrator);
    }
    const Ref<UI_HUDManager> hud = UI_HUDManager::FindInstance();
    if (!canUpdateDialog && hud) {
        hud->SetPlayerHUDPortraitsDefault();
        return;
    }
    if (!hasCurrentMessage || currentMessage.Narrator.empty()) return;

    const bool passive = currentMessage.Character == DialogCharacterTypes::Passive;
    // Passive lines follow game time and slow or stop with it; other lines run on real time and
    // finish even while the game stands still.
    dialogDisplayTimer += passive ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    if (dialogText) {
        dialogText->SetFont(currentMessage.FontAsset);
        dialogText->SetFontMaterial(currentMessage.FontMaterial);
    }
    // Only for a line already started: before that, the typewriter and the voice still belong to
    // the message before.
    if (playing && passive) HidePassiveWhilePaused();
    if (!playing) StartCurrentMessage();

    // A waiting message may cut in early, but only after the current one has had minDialogTime and
    // only if it may cut that kind of speaker. Only the front of the queue is asked.
    if (dialogDisplayTimer >= minDialogTime && !dialogQueue.empty() &&
        dialogQueue.front().CanOverwrite(currentMessage.Character)) {
        // The new message's voice starts in a later Update, so the StopVoice that follows ends the
        // old voice alone.
        ResetCurrentDialog();
        StopVoice();
    } else if (dialogDisplayTimer >= CurrentMessageDuration()) {
        // The voice plays out unless the next message stops it.
        ResetCurrentDialog();
    }
    // Last in the frame, because StyleLine and HidePassiveWhilePaused may both have made the
    // labels visible again. The flag is tested anew, since the reset above may have emptied the
    // ticker.
    if (hasCurrentMessage) HideUnsubtitled();
}

void UI_DialogSystem::StartCurrentMessage() {
    playing = true;
    if (textAnimManager) {
        // The old typing is wound back and ended before the restart, which picks up the duration
        // and text set by PrepareTyping.
        textAnimManager->Rewind();
        textAnimManager->Kill();
        textAnimManager->Restart();
    }
    // A voice left to play out past its text ends here at the latest, before voiceLine is given a
    // new instance.
    StopVoice();
    if (OnCurrentDialogVOFinished.HasListeners()) {
        Log::Info("DIALOG VO ENDED: {0}", currentMessage.Narrator);
        OnCurrentDialogVOFinished.Invoke(currentMessage.Narrator);
    }
    if (!currentMessage.VO.empty()) {
        voiceLine = TVXAudio::instance()->CreateEventInstance(currentMessage.VO);
        voiceLine.Start();
    }
    const Ref<UI_HUDManager> hud = UI_HUDManager::FindInstance();
    if (!hud) return;
    if (currentMessage.IsPlayerCharacterChat()) {
        hud->AnimateChattyPortrait(currentMessage.PlayerCharacterIfPassive);
    } else if (ToLower(currentMessage.Narrator) == "roveru") {
        hud->SetHUDDefaultKeepup();
    }
}

float UI_DialogSystem::CurrentMessageDuration() const {
    // Narration lasts as long as its recording: a 4 s voice with a pause of 1.5 stays for 5.5 s.
    // Other lines go by their text, so 1 s of typing with a pause of 2 stays for 3 s.
    if (currentMessage.Subtype == DialogSubType::Narration) {
        return TVXAudio::instance()->GetAudioLength(currentMessage.VO) + dialogPauseTime;
    }
    return nonNarrationPauseTime + TypingTime();
}

void UI_DialogSystem::HidePassiveWhilePaused() {
    // Called each frame of a started passive line, so the same lines that silence and hide it also
    // bring it back when the pause ends.
    const bool paused = ReadsAsPaused();
    if (textAnimManager) paused ? textAnimManager->Pause() : textAnimManager->Play();
    voiceLine.SetPaused(paused);
    for (const Ref<Text>& label : {characterText, dialogText}) {
        if (label) label->SetAlpha(paused ? 0.0f : 1.0f);
    }
}

void UI_DialogSystem::HideUnsubtitled() {
    if (ShowSubtitles()) return;
    const DialogSubType subtype = currentMessage.Subtype;
    const DialogCharacterTypes speaker = currentMessage.Character;
    const bool plainLine =
        subtype == DialogSubType::Narration || subtype == DialogSubType::Misc || subtype == DialogSubType::Count;
    const bool overheard = speaker == DialogCharacterTypes::Boss || speaker == DialogCharacterTypes::Thug ||
                           speaker == DialogCharacterTypes::Passive || speaker == DialogCharacterTypes::Count;
    // Both must hold. A quest notice keeps its color, since its speaker type is Quest.
    if (plainLine && overheard) {
        for (const Ref<Text>& label : {characterText, dialogText}) {
            if (label) label->SetColor(kClear);
        }
    }
}

void UI_DialogSystem::ShowPanelWhileSpeaking() {
    if (!tickerPanel) return;
    // The last two tests cover lines that run without visible text: an empty endText when
    // subtitles are off, and a color made clear by HideUnsubtitled.
    const bool speaking = canUpdateDialog && hasCurrentMessage && !currentMessage.Narrator.empty() && textAnimManager &&
                          !textAnimManager->endText.empty() && dialogText && dialogText->GetColor().a > 0;
    tickerPanel->SetActive(speaking);
}

// After the move cards' routines have drawn this frame's fold.
void UI_DialogSystem::LateUpdate() {
    KeepClearOfMoveCards();
}

void UI_DialogSystem::KeepClearOfMoveCards() {
    if (!tickerPanel) return;
    RectTransform& ticker = RectTransform::Of(*tickerPanel);
    // Read once, before the first move; later the position may already be a stepped one, and the
    // ticker would drift away from its home.
    if (!_tickerHome) _tickerHome = ticker.AnchoredPosition();
    // Must come before StepAside: it starts from home each frame, so yesterday's sideways shift
    // does not add to today's.
    UI_CombatInstructionManager::KeepBelowShownCards(ticker, *_tickerHome, kClearance);
    // Below a card it comes down among the touch buttons on some shapes of screen.
    const Ref<UI_TouchController> touch = UI_TouchController::Instance();
    if (!touch) return;
    // Asked every frame: the list keeps its room from one frame to the next.
    static std::vector<Rect> buttons;
    buttons.clear();
    touch->AddShownButtonAreas(buttons);
    StepAside(ticker, buttons, kClearance);
}

void UI_DialogSystem::StopVoice() {
    voiceLine.Stop(StopMode::Immediate);
    voiceLine.Release();
    // The handle is emptied so that the State test in Update no longer sees the released voice.
    voiceLine = {};
}

// Operations

void UI_DialogSystem::Clear() {
    StopVoice();
    PortraitsToNormal();
    if (textAnimManager) textAnimManager->Kill();
    // The current message stays current; only its text, its voice and the waiting messages go.
    dialogQueue.clear();
    if (characterText) characterText->SetText("");
    if (dialogText) dialogText->SetText("");
}

void UI_DialogSystem::StompALLMessages() {
    // Unlike Clear, this leaves the voice, the portraits and the speaker's name alone, and the
    // current message still runs out its time.
    dialogQueue.clear();
    if (textAnimManager) {
        textAnimManager->Rewind();
        textAnimManager->Kill();
    }
    if (dialogText) dialogText->SetText("");
}

void UI_DialogSystem::ToggleUpdatingDialog(bool _enabled) {
    canUpdateDialog = _enabled;
    // With nothing current, StompOtherMessages starts a message only when it is alone in the
    // queue, so messages left from the time updates were off could hold up those that follow.
    if (_enabled) dialogQueue.clear();
}

void UI_DialogSystem::ResetNarrationTextDisplay() {
    // Takes the first entry, which Check ties to the subtype with the value 0.
    if (!subtypeSettings.empty()) ApplyLineStyle(subtypeSettings.front().TextColor, subtypeSettings.front().Alignment);
}

Ref<Data_DialogScript> UI_DialogSystem::GetScript(std::string_view _scriptName) const {
    return dialogDatabase ? dialogDatabase->GetDialogByString(_scriptName) : nullptr;
}

Color UI_DialogSystem::GetTickerCharacterColor(std::string_view _characterName) const {
    if (const Ref<Data_CharacterTickers> ticker = characters ? characters->Find(_characterName) : nullptr) {
        return ticker->CharacterNameColor;
    }
    // An unknown name is logged and shown in white, so the caller can use the result without a
    // test.
    Log::Info("<color=red>Getting Ticker Character Color Failed!</color>");
    Log::Info("Character Name: {0}", _characterName);
    return kWhite;
}

std::string UI_DialogSystem::GetCurrentPassiveDialogName() const {
    // Answers for whichever message is current, passive or not, and with an empty text when there
    // is none.
    return hasCurrentMessage ? currentMessage.GetVOName() : "";
}

bool UI_DialogSystem::IsPrincipalVo() const {
    // Looks for the word anywhere in the name, in lower case, so a title or surname around it does
    // not matter.
    return hasCurrentMessage && ToLower(currentMessage.Narrator).find("principal") != std::string::npos;
}

void UI_DialogSystem::DEBUGAddThugDialog() {
    AddDialogMessage("Thug", DialogTypes::Misc);
}

void UI_DialogSystem::DEBUGAddPlayerDialog() {
    AddDialogMessage("Zodir", DialogTypes::Misc);
}

// What the rest of the game tells the ticker

void UI_DialogSystem::OnSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) {
    Clear();
    // Clear has emptied the queue, so this drops the current message as well, unless updates are
    // off.
    ResetCurrentDialog();
}

std::string UI_DialogSystem::Translated(std::string_view key) const {
    return Localizer::instance()->GetTranslatedKey(key);
}

DialogMessage UI_DialogSystem::Notice(std::string text, DialogSubType subtype) const {
    DialogMessage message;
    message.Narrator = kNoticeNarrator;
    message.Character = DialogCharacterTypes::Quest;
    message.NarratorTextColor = kBlack;
    message.Overwritters = kCutAllButPassive;
    message.Message = std::move(text);
    message.Subtype = subtype;
    return message;
}

void UI_DialogSystem::OnQuestReceived(Data_QuestItem& quest) {
    if (InTheMenus()) return;
    const bool critical = quest.QuestType() == QuestSuperTypes::Critical;
    const std::string text = Localizer::instance()->JoinPhrases(
        Translated(critical ? questQuestAcceptedKey : questMissionAcceptedKey), Translated(quest.ItemName()));
    AddDialogMessage(Notice(text, DialogSubType::QuestStart));
    // Reached only outside the menus, so quests loaded from a slot do not change the phone's page.
    UI_PhoneManager::LastNotificationScreen = kQuestLogScreen;
}

void UI_DialogSystem::OnQuestUpdated(Data_QuestItem& quest, Data_QuestItemRequirement& requirement) {
    if (InTheMenus()) return;
    const std::string name = ToLower(quest.Name());
    // A view is enough here, because the member keys and the literals below outlive it.
    std::string_view outcome = questItemAquiredKey;
    // The first match wins: a name that holds both "ride" and "snitch" reads as destroyed. Names
    // that match nothing use questItemAquiredKey.
    if (name.find("mayor") != std::string::npos || name.find("ride") != std::string::npos) {
        outcome = "LBL_DESTROYED";
    } else if (name.find("snitch") != std::string::npos) {
        outcome = "LBL_DEFEATED";
    }
    AddDialogMessage(Notice(Localizer::instance()->JoinPhrases(Translated(requirement.ItemName()), Translated(outcome)),
                            DialogSubType::ItemCollect));
}

void UI_DialogSystem::OnQuestCompleted(Data_QuestItem& quest) {
    // Comes before the check below, so a quest completed while a slot loads does not use up the
    // one silent completion.
    if (InTheMenus()) return;
    // Matched on the English name, so the result does not depend on the chosen language. Later
    // matches are announced like other quests.
    if (!grossAppetiteCheck && ToLower(quest.ItemNameEnglish()).find("gross") != std::string::npos) {
        // The first of these is told by its own scene.
        grossAppetiteCheck = true;
        return;
    }
    const bool critical = quest.QuestType() == QuestSuperTypes::Critical;
    const std::string text = Localizer::instance()->JoinPhrases(
        Translated(critical ? questQuestCompleteKey : questMissionCompleteKey), Translated(quest.ItemName()));
    AddDialogMessage(Notice(text, DialogSubType::QuestComplete));
}

} // namespace TVX
