/*
 * Runs the save slot menu: fills a card per slot, loads the one the player picks, and asks before
 * deleting it or starting new game plus. Cards can only read the slot that is current, so a
 * refresh makes each slot current in turn and then restores the earlier one. Input goes to the
 * open pop-up if _currentConfirm is set, otherwise to the cards, and _currentSlot names the slot
 * that both act on. Select and back share one short input block, so a single burst of presses
 * cannot answer two questions.
 */
#include "game/menus/screens/UI_ScreenFileSelect.h"

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextField.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/localization/Localizer.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/devtools/TVXAnalytics.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/screens/Data_FileSelect.h"
#include "game/menus/screens/UI_ScreenGameSelect.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/save/PersistentData.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {
namespace {

// In seconds. After an accepted select or back, another one 0.1 s later is refused and one 0.3 s
// later is taken.
constexpr float kInputBlockTime = 0.25f;
constexpr Color kHoveredTint{1, 1, 1, 1};
constexpr Color kUnhoveredTint{0.353f, 0.353f, 0.353f, 1};

// Answers for the slot whose events were loaded last, so the result can change from card to card
// during a refresh. Without an EventManager the game counts as not beaten.
bool GameBeaten() {
    return EventManager::instance() && EventManager::instance()->GetHasBeatenGameTimes() > 0;
}

std::string Localized(std::string_view key, TextField& field) {
    return Localizer::instance()->GetTranslatedKey(key, FontType::KOMTITA, field);
}

} // namespace

REGISTER_TYPE(UI_FileSelectCharacter);

void UI_FileSelectCharacter::Describe(Type<UI_FileSelectCharacter>& type) {
    type.Field("_characterType", &UI_FileSelectCharacter::_characterType)
        .Field("_levelText", &UI_FileSelectCharacter::_levelText);
}

// Reads the current slot, so that slot must be loaded first. Both outcomes set the active state,
// because the same card is filled again on later refreshes and a character hidden before may have
// to come back. A stored level of 0 shows as "Lvl 1", a stored 7 as "Lvl 7".
void UI_FileSelectCharacter::ShowLevel(bool gameBeaten) {
    const bool unlockedLater = _characterType == PlayerCharacters::Tobiru || _characterType == PlayerCharacters::Vadi;
    if (unlockedLater && !gameBeaten) {
        GetObject().SetActive(false);
        return;
    }
    // A fresh character has never been saved at level 1.
    const int level = std::max(1, PersistentData::Instance()->Level.Get(_characterType));
    if (_levelText) _levelText->SetText(FormatText("Lvl {0}", level));
    GetObject().SetActive(true);
}

REGISTER_TYPE(UI_FileSelectOption);

void UI_FileSelectOption::Describe(Type<UI_FileSelectOption>& type) {
    type.Field("_previewImage", &UI_FileSelectOption::_previewImage)
        .Field("_noPreview", &UI_FileSelectOption::_noPreview)
        .Field("_fileTextKey", &UI_FileSelectOption::_fileTextKey)
        .Field("_fileTextSlot", &UI_FileSelectOption::_fileTextSlot)
        .Field("_fileText", &UI_FileSelectOption::_fileText)
        .Field("_progressText", &UI_FileSelectOption::_progressText)
        .Field("_mainAreaText", &UI_FileSelectOption::_mainAreaText)
        .Field("_subAreaText", &UI_FileSelectOption::_subAreaText)
        .Field("_characterLevels", &UI_FileSelectOption::_characterLevels)
        .Field("_deleteButton", &UI_FileSelectOption::_deleteButton)
        .Field("_debugInfoText", &UI_FileSelectOption::_debugInfoText)
        .Field("_unhovered", &UI_FileSelectOption::_unhovered)
        .Field("_hovered", &UI_FileSelectOption::_hovered)
        .Field("_hoveredGraphics", &UI_FileSelectOption::_hoveredGraphics)
        .Field("_completionData", &UI_FileSelectOption::_completionData)
        .Method("OnHover", &UI_FileSelectOption::OnHover)
        .Method("OnUnhover", &UI_FileSelectOption::OnUnhover);
}

// The scene and the percentage are stored before ShowTexts runs, since it writes from the stored
// values. They stay valid for this card after another slot becomes current.
void UI_FileSelectOption::SetToCurrentFile() {
    _saveScene = PersistentData::Instance()->SaveScene();
    const bool beaten = GameBeaten();
    for (const Ref<UI_FileSelectCharacter>& character : _characterLevels) {
        if (character) character->ShowLevel(beaten);
    }
    // Rounded down, so 100% appears only at a full ratio: 0.478 gives 47 and 0.999 gives 99.
    _percentComplete = static_cast<int>(std::floor(_completionData->GetTotalCompletionRatio() * 100));
    ShowTexts();
    if (_debugInfoText) _debugInfoText->SetText(GetDebugInfo());
    // An empty save scene marks an unused slot, which has nothing to delete. The delete trigger
    // and the prompts use the same test.
    if (_deleteButton) _deleteButton->SetActive(!_saveScene.empty());
}

// Uses the kept percentage instead of asking for the ratio again, because on a language change the
// loaded slot need not be the one this card stands for.
void UI_FileSelectOption::ShowTexts() {
    _completionData->ApplySceneInfo(_saveScene, _previewImage.Get(), _mainAreaText.Get(), _subAreaText.Get());
    // Must follow ApplySceneInfo, which is handed the image: the placeholder depends on whether
    // the image is enabled after that call.
    if (_noPreview) _noPreview->SetActive(!_previewImage || !_previewImage->IsEnabled());
    if (_progressText)
        _progressText->SetText(FormatText("{0} {1}% ", Localized("LBL_COMPLETION", *_progressText), _percentComplete));
    if (_fileText) _fileText->SetText(Localized(_fileTextKey, *_fileText) + " " + _fileTextSlot);
}

void UI_FileSelectOption::ShowHovered(bool hovered) {
    if (_unhovered) _unhovered->SetActive(!hovered);
    if (_hovered) _hovered->SetActive(hovered);
    for (const Ref<Graphic>& graphic : _hoveredGraphics) {
        if (graphic) graphic->SetColor(hovered ? kHoveredTint : kUnhoveredTint);
    }
    // Only the component is switched. The text written by SetToCurrentFile stays in place, so
    // hovering does not work it out again.
    if (const Ref<Component> debug = _debugInfoText.As<Component>()) debug->SetEnabled(hovered);
}

// Returns an empty string while debug info is off, which clears the old text from the card at the
// next refresh.
std::string UI_FileSelectOption::GetDebugInfo() const {
    if (!EventManager::instance() || !UI_ScreenFileSelect::ShowDebugInfo) return {};
    const Data_FileSelect& data = *_completionData;
    std::string info = FormatText("Total Complete: {0}\n", FormatNumber(data.GetTotalCompletionRatio(), "p2"));
    // Takes a pointer to one of the completion getters, which returns the ratio and fills both
    // counts by reference.
    const auto line = [&](std::string_view pattern, auto category) {
        int complete = 0;
        int max = 0;
        // Called on its own line because the order in which arguments are evaluated is not fixed:
        // inside the FormatText call the counts could be read while still 0.
        const float ratio = (data.*category)(complete, max);
        info += FormatText(pattern, FormatNumber(ratio, "p2"), complete, max);
    };
    line("Completed Quests: {0} {1}/{2}\n", &Data_FileSelect::GetQuestCompletion);
    line("Defeated Bosses:  {0} {1}/{2}\n", &Data_FileSelect::GetBossCompletion);
    line("Seen Areas:       {0} {1}/{2}\n", &Data_FileSelect::GetMapCompletion);
    line("Seen Items:       {0} {1}/{2}\n", &Data_FileSelect::GetUsableCompletion);
    line("Unlocked Moves:   {0} {1}/{2}\n", &Data_FileSelect::GetAttackMoveCompletion);
    line("Unlocked Equips:  {0} {1}/{2}\n", &Data_FileSelect::GetEquipCompletion);
    line("Busted Statues:  {0} {1}/{2}\n", &Data_FileSelect::GetStatueCompletion);
    line("Recruits Found:  {0} {1}/{2}\n", &Data_FileSelect::GetRecruitCompletion);
    info += FormatText("HasBeatenGame:    {0}\n", GameBeaten() ? "True" : "False");
    info += FormatText("IsNewGamePlus:    {0}\n", PersistentData::Instance()->IsNewGamePlus ? "True" : "False");
    return info;
}

REGISTER_TYPE(UI_FileSelectNewGameOption, UI_ConfirmOption);

void UI_FileSelectNewGameOption::Describe(Type<UI_FileSelectNewGameOption>& type) {
    type.Field("_aTexts", &UI_FileSelectNewGameOption::_aTexts)
        .Field("_bTexts", &UI_FileSelectNewGameOption::_bTexts)
        .Field("_textColorA", &UI_FileSelectNewGameOption::_textColorA)
        .Field("_textColorB", &UI_FileSelectNewGameOption::_textColorB)
        .Field("_textColorGray", &UI_FileSelectNewGameOption::_textColorGray);
}

// The two sets differ only while hovered; otherwise both take the same gray.
void UI_FileSelectNewGameOption::SetHovered(bool isHovered) {
    for (const Ref<TextField>& text : _aTexts) {
        if (text) text->SetColor(isHovered ? _textColorA : _textColorGray);
    }
    for (const Ref<TextField>& text : _bTexts) {
        if (text) text->SetColor(isHovered ? _textColorB : _textColorGray);
    }
}

REGISTER_TYPE(UI_ScreenFileSelect, UI_MenuScreen);

// _currentConfirm, _currentSlot and _canReceiveInput are left out because they are run-time state,
// which Reset puts back for each visit.
void UI_ScreenFileSelect::Describe(Type<UI_ScreenFileSelect>& type) {
    type.Field("_buttonPrompt", &UI_ScreenFileSelect::_buttonPrompt)
        .Field("_promptText", &UI_ScreenFileSelect::_promptText)
        .Field("_confirmDelete", &UI_ScreenFileSelect::_confirmDelete)
        .Field("_confirmNewGame", &UI_ScreenFileSelect::_confirmNewGame)
        .Field("_fileSelectOptions", &UI_ScreenFileSelect::_fileSelectOptions)
        .Field("_completionData", &UI_ScreenFileSelect::_completionData)
        .Field("_gameSelectData", &UI_ScreenFileSelect::_gameSelectData)
        .Field("_MenuMusicEventAudio", &UI_ScreenFileSelect::_MenuMusicEventAudio)
        .Method("OnFileTapped", &UI_ScreenFileSelect::OnFileTapped)
        .Method("OnDeleteTapped", &UI_ScreenFileSelect::OnDeleteTapped)
        .Method("ToggleShowDebugInfo", &UI_ScreenFileSelect::ToggleShowDebugInfo);
}

void UI_ScreenFileSelect::OnEnable() {
    UI_MenuScreen::OnEnable();
    if (const Ref<UI_InputSystem> router = InputSystem()) {
        router->OnPlayerHitTriggerLeft.Add(this, &UI_ScreenFileSelect::OnPlayerHitTriggerLeft);
        router->OnPlayerHitTriggerRight.Add(this, &UI_ScreenFileSelect::OnPlayerHitTriggerRight);
    }
}

// Removes exactly the handlers OnEnable added, so a disabled screen gets no trigger presses and
// enabling it again does not register them twice.
void UI_ScreenFileSelect::OnDisable() {
    UI_MenuScreen::OnDisable();
    if (const Ref<UI_InputSystem> router = InputSystem()) {
        router->OnPlayerHitTriggerLeft.Remove(this, &UI_ScreenFileSelect::OnPlayerHitTriggerLeft);
        router->OnPlayerHitTriggerRight.Remove(this, &UI_ScreenFileSelect::OnPlayerHitTriggerRight);
    }
}

// The slot is switched first because the steps after it load from whichever slot is current. With
// changeLanguageSetting false the language setters are skipped, which lets a refresh pass through
// the slots without taking on each one's language.
void UI_ScreenFileSelect::SetCurrentFileSlot(int slot, bool changeLanguageSetting) {
    PersistentData& saved = *PersistentData::Instance();
    saved.SetCurrentFileSlot(slot);
    if (const Ref<GlobalSettings> settings = GlobalSettings::instance()) {
        // Every setting the slot keeps, not only its volumes: the settings' setters write into the slot.
        settings->SyncWithPersistentData();
        if (changeLanguageSetting) {
            settings->SetSubtitleLanguage(saved.SubtitleLanguage());
            // The voice language follows the slot's subtitle language too.
            settings->SetVOLanguage(saved.SubtitleLanguage());
            // Comes after the sync, which has just applied the slot's own settings over the
            // choices made on the mode select.
            if (_gameSelectData) _gameSelectData->ReapplyToggledChoices();
        }
    }
    if (Localizer::instance()) Localizer::instance()->OnRelocalize();
    if (PlayerGlobalInventory::instance()) PlayerGlobalInventory::instance()->InitFileSpecificData();
    // GameBeaten asks the EventManager, so a card would show the previous slot's result if the
    // events were not reloaded here.
    if (EventManager::instance()) EventManager::instance()->LoadAllPreviouslyExecutedEvents();
    TVX_Moments::LoadMomentsFromSave();
}

// A card's position in the list is its slot number. With three cards and slot 1 current, slots 0,
// 1 and 2 are loaded in turn, then slot 1 again. Only that last load applies the language, so it
// must stay at the end.
void UI_ScreenFileSelect::UpdateFileSelectOptions() {
    const int current = PersistentData::Instance()->CurrentFileSlot();
    for (int slot = 0; slot < static_cast<int>(_fileSelectOptions.size()); ++slot) {
        SetCurrentFileSlot(slot, false);
        _fileSelectOptions[slot]->SetToCurrentFile();
    }
    SetCurrentFileSlot(current, true);
}

// Also runs as the post-save action of new game plus, which is why it ends by removing the hooks.
void UI_ScreenFileSelect::RefreshFileSelectScreen() {
    UpdateFileSelectOptions();
    OnNewGamePlusSaveEnded();
}

// Removes both hooks whichever one fired: a finished write gets here through
// RefreshFileSelectScreen, a missed one directly.
void UI_ScreenFileSelect::OnNewGamePlusSaveEnded() {
    if (!PersistentData::HasInstance()) return;
    PersistentData& saved = *PersistentData::Instance();
    saved.DeregisterPostSaveAction(this, &UI_ScreenFileSelect::RefreshFileSelectScreen);
    saved.OnSaveNotWritten.Remove(this, &UI_ScreenFileSelect::OnNewGamePlusSaveEnded);
}

void UI_ScreenFileSelect::ToggleShowDebugInfo() {
    ShowDebugInfo = !ShowDebugInfo;
    // The debug text is written only while a card reads its slot, so the cards must be filled
    // again for the switch to show.
    UpdateFileSelectOptions();
}

void UI_ScreenFileSelect::LocalizeStaticTexts() {
    UI_MenuScreen::LocalizeStaticTexts();
    for (const Ref<UI_FileSelectOption>& option : _fileSelectOptions) {
        if (option) option->ShowTexts();
    }
    // The cards' texts are rewritten in any case, but the prompts wait for the required assets, as
    // they do in Reset.
    if (!LoadRequiredAssets::HasLoaded()) return;
    if (_currentConfirm) {
        ShowConfirmPrompts();
    } else {
        ShowFilePrompts();
    }
}

void UI_ScreenFileSelect::Reset() {
    // A pop-up left open when the screen moved on would otherwise answer for slot 0 on the next visit.
    if (_currentConfirm) CloseConfirm();
    _canReceiveInput = true;
    _currentSlot = 0;
    // Comes before ShowFilePrompts, which decides on the delete prompt from the scene each card
    // has read.
    if (LoadRequiredAssets::HasLoaded()) UpdateFileSelectOptions();
    if (GlobalSettings::instance()) GlobalSettings::instance()->SyncWithPersistentData();
    if (MusicManager::instance()) MusicManager::instance()->SwitchLevelMusic(_MenuMusicEventAudio, 0);
    if (LoadRequiredAssets::HasLoaded()) ShowFilePrompts();
}

// Callers start this only after finding input open. Reset opens input as well, so a wait that was
// cut short does not block the next visit.
Routine UI_ScreenFileSelect::CoStopInput() {
    _canReceiveInput = false;
    co_await Seconds(kInputBlockTime);
    _canReceiveInput = true;
}

void UI_ScreenFileSelect::OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                                   bool& _makeSound, bool& _internalMove) {
    // The pop-up takes the move and the cursor on the cards stays put, so _currentSlot remains the
    // slot being asked about.
    if (_currentConfirm) {
        _makeSound = _currentConfirm->CheckConfirmMove(_player, _dir);
        return;
    }
    UI_MenuScreen::OnPlayerMovedDoubleCheck(_player, _dir, _selectable, _makeSound, _internalMove);
    if (_selectable) {
        if (const Ref<UI_InputSystem> router = InputSystem()) router->SetPlayerSelectable(_player, _selectable, true);
        // The selectable is a child of the card, so the option component is looked up on its
        // parent.
        const Ref<SceneObject> card = _selectable->GetObject().Parent();
        const Ref<UI_FileSelectOption> option = card ? card->GetComponent<UI_FileSelectOption>() : nullptr;
        // The lower bound keeps a negative index from becoming the current slot; slot 0 is used
        // instead.
        _currentSlot = std::max(0, IndexOf(_fileSelectOptions, option));
        _makeSound = true;
    }
    // The delete prompt depends on the slot under the cursor, so it is worked out again after a
    // move.
    ShowFilePrompts();
}

void UI_ScreenFileSelect::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    if (!_canReceiveInput) {
        _makeSound = false;
        return;
    }
    StartRoutine(CoStopInput());
    _makeSound = true;
    if (_currentConfirm && _currentConfirm == _confirmDelete) {
        if (_confirmDelete->CheckConfirmSelect(_player)) {
            DeleteFile();
        } else {
            CloseConfirm();
        }
        return;
    }
    if (_currentConfirm && _currentConfirm == _confirmNewGame) {
        if (_confirmNewGame->CheckConfirmSelect(_player)) {
            StartNewGamePlus(_player, _currentSlot);
        } else {
            // Declining new game plus loads the slot as it stands and carries on with it.
            SetCurrentFileSlot(_currentSlot, true);
            GoToNextScreen(_player);
        }
        return;
    }
    UI_MenuScreen::OnPlayerSelected(_player, _selectable, _makeSound);
    OnFileChosen(_player, _currentSlot);
    if (const Ref<TVXAnalytics> analytics = TVXAnalytics::instance()) {
        // Read after OnFileChosen has made the slot current, so the ratio belongs to the chosen
        // slot. Answers to a pop-up return earlier and send no event.
        const nlohmann::ordered_json properties{{"CurrentSlot", _currentSlot},
                                                {"PercentageComplete", _completionData->GetTotalCompletionRatio()}};
        analytics->Event("SaveSlotSelect", properties, true);
    }
}

// The slot is loaded before the test because ShowNewGameOptions is read from the current slot's
// data.
void UI_ScreenFileSelect::OnFileChosen(int player, int slot) {
    SetCurrentFileSlot(slot, true);
    if (!PersistentData::Instance()->ShowNewGameOptions) {
        GoToNextScreen(player);
        return;
    }
    OpenConfirm(_confirmNewGame, player);
}

void UI_ScreenFileSelect::GoToNextScreen(int player) {
    GotoScreenAndSelect(_nextScreen, player);
}

void UI_ScreenFileSelect::OnPlayerHitTriggerRight(int player, bool& makeSound) {
    // The range test comes first, so the list is not indexed when it has no card for the slot.
    const bool used = _currentSlot < static_cast<int>(_fileSelectOptions.size()) &&
                      !_fileSelectOptions[_currentSlot]->SaveScene().empty();
    // An open pop-up is not replaced by another question, and an unused slot has nothing to
    // delete.
    if (_currentConfirm || !used) {
        makeSound = false;
        return;
    }
    OpenConfirm(_confirmDelete, player);
    makeSound = true;
}

void UI_ScreenFileSelect::DeleteFile() {
    PersistentData& saved = *PersistentData::Instance();
    saved.DeleteFileSlot(_currentSlot);
    // Loads the emptied slot again so that settings, inventory and events in memory no longer hold
    // the deleted data when SaveAll runs.
    SetCurrentFileSlot(_currentSlot, true);
    saved.SaveAll(false);
    UpdateFileSelectOptions();
}

// The slot is made current first, since the clearing acts on current data. Both flags are set
// after the clear, so they hold whatever it resets. With ShowNewGameOptions off, the next choice
// of this slot goes straight on without asking.
void UI_ScreenFileSelect::StartNewGamePlus(int player, int slot) {
    SetCurrentFileSlot(slot, true);
    PersistentData& saved = *PersistentData::Instance();
    saved.ClearDataForNewGamePlus();
    saved.SetNewGamePlus(true);
    saved.SetShowNewGameOptions(false);
    // One refresh once the slot is written; a write that never happens must not leave it waiting for the next.
    saved.RegisterPostSaveAction(this, &UI_ScreenFileSelect::RefreshFileSelectScreen);
    // Both hooks are in place before SaveAll, so the outcome is caught even if it arrives during
    // the call.
    saved.OnSaveNotWritten.Add(this, &UI_ScreenFileSelect::OnNewGamePlusSaveEnded);
    saved.SaveAll(false);
    GoToNextScreen(player);
}

void UI_ScreenFileSelect::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    if (!_canReceiveInput) {
        _makeSound = false;
        return;
    }
    StartRoutine(CoStopInput());
    _makeSound = true;
    // Back leaves one level at a time: the first press closes the pop-up, the next one leaves the
    // screen.
    if (_currentConfirm) {
        CloseConfirm();
        return;
    }
    UI_MenuScreen::OnPlayerDeselected(_player, _selectable, _makeSound);
    PopScreenAndSelect(_player);
}

void UI_ScreenFileSelect::OnFileTapped(int saveSlotIndex) {
    // While a pop-up asks about a slot, the slot it asks about must stay the one it acts on.
    if (!_currentConfirm) _currentSlot = saveSlotIndex;
}

void UI_ScreenFileSelect::OnDeleteTapped(int saveSlot) {
    if (_currentConfirm) return;
    // Set before the call because the trigger handler takes its slot from here. The tap counts as
    // player 0 and the handler's sound answer is dropped.
    _currentSlot = saveSlot;
    bool makeSound = false;
    OnPlayerHitTriggerRight(0, makeSound);
}

// From here on, moves, select and back go to this pop-up, and the player starts on its
// StartOption.
void UI_ScreenFileSelect::OpenConfirm(const Ref<UI_Confirm>& confirm, int player) {
    _currentConfirm = confirm;
    confirm->DisplayPopUp();
    confirm->SetHoveredOption(player, confirm->StartOption);
    ShowConfirmPrompts();
}

// Needs an open pop-up, so callers check _currentConfirm first. It is cleared before other input
// can be routed to the dismissed pop-up.
void UI_ScreenFileSelect::CloseConfirm() {
    _currentConfirm->DismissPopUp();
    _currentConfirm = nullptr;
    ShowFilePrompts();
}

// A used slot shows accept, right trigger and left stick; an unused one shows accept and left
// stick only.
void UI_ScreenFileSelect::ShowFilePrompts() {
    if (!_buttonPrompt || !_promptText) return;
    const bool used = _currentSlot < static_cast<int>(_fileSelectOptions.size()) &&
                      !_fileSelectOptions[_currentSlot]->SaveScene().empty();
    std::vector<ButtonPrompt> prompts{{PromptType::Accept, Localized("LBL_LOAD", *_promptText)}};
    if (used) prompts.push_back({PromptType::RTrigger, Localized("LBL_DELETE", *_promptText)});
    prompts.push_back({PromptType::LStick, Localized("LBL_SELECT", *_promptText)});
    _buttonPrompt->Show(*_promptText, prompts);
}

// Writes into the same text field as the file prompts, so ShowFilePrompts has to run again once
// the pop-up is gone.
void UI_ScreenFileSelect::ShowConfirmPrompts() {
    if (!_buttonPrompt || !_promptText) return;
    _buttonPrompt->Show(*_promptText, {{PromptType::Accept, Localized("LBL_CONFIRM", *_promptText)},
                                       {PromptType::Cancel, Localized("LBL_BACK", *_promptText)},
                                       {PromptType::LStick, Localized("LBL_SELECT", *_promptText)}});
}

} // namespace TVX
