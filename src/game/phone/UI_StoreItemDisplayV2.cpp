/*
 * Draws a store row and runs its small purchase dialog; no money or item changes hands here. Init
 * binds the item and links the row into the menu, OnRelocalize fills in the words, and Select
 * walks the dialog from closed to the buy question, then to the use-now question or to the close.
 * The waits live in routines that share one _animating flag and do not queue, so a new step should
 * start when Animating() is false. The open flags _buyItOpen and _useNowOpen decide what the next
 * Select does.
 */
#include "game/phone/UI_StoreItemDisplayV2.h"

#include <array>

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Localizer.h"
#include "game/core/util/LerpTool.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/phone/UI_StoreScreenV2.h"

namespace TVX {

REGISTER_TYPE(UI_StoreItemDisplayV2);

namespace {

// Stands in for the description of an item the players do not know yet; it is shown as it is,
// without translation.
constexpr const char* kUnknownDescription = "???";
constexpr const char* kUnlockedAtLevelKey = "STORE_UNLOCKED_AT_LEVEL";
constexpr const char* kAlreadyOwnKey = "STORE_ALREADY_OWN";
constexpr const char* kNotEnoughKey = "STORE_NOT_ENOUGH";
// Also compared by content in CoDoMinorFeedback, where this key alone makes the notice end in a
// close.
constexpr const char* kNoRoomKey = "STORE_NO_ROOM";
constexpr float kShowButtonsWait = 0.4f;
// The four use-now waits run back to back: the answers go away at 0.05 + 0.075 = 0.125 s, the
// question changes at 0.37 s, and the answers return at 0.82 s.
constexpr float kUseNowPress = 0.05f;
constexpr float kUseNowRelease = 0.075f;
constexpr float kUseNowSwap = 0.245f;
constexpr float kUseNowSettle = 0.45f;
constexpr float kClosePress = 0.075f;
constexpr float kCloseFold = 0.29f;
constexpr float kNoticeTime = 0.35f;
constexpr float kOwnedRefusalTime = 0.35f;
/// The button of the second answer, which a sauna ticket's use-now question does without.
constexpr size_t kNoButton = 1;

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Paint(const Ref<Text>& text, Color color) {
    if (text) text->SetColor(color);
}

// Takes a component rather than a rect, so texts and images can be placed through the object they
// sit on.
void Place(Component& component, Vec2 position) {
    RectTransform::Of(component.GetObject()).SetAnchoredPosition(position);
}

} // namespace

// State that the row makes for itself, such as the open flags and _questionWidth, is not
// registered. OnTappedPressed is registered by name so that the touch area can reach it.
void UI_StoreItemDisplayV2::Describe(Type<UI_StoreItemDisplayV2>& type) {
    type.Field("_storeScreen", &UI_StoreItemDisplayV2::_storeScreen)
        .Field("_inputSelectable", &UI_StoreItemDisplayV2::_inputSelectable)
        .Field("_textColorSelected", &UI_StoreItemDisplayV2::_textColorSelected)
        .Field("_textColorUnselected", &UI_StoreItemDisplayV2::_textColorUnselected)
        .Field("_alreadyPurchasedOverlay", &UI_StoreItemDisplayV2::_alreadyPurchasedOverlay)
        .Field("_alreadyPurchasedCheckmark", &UI_StoreItemDisplayV2::_alreadyPurchasedCheckmark)
        .Field("_alreadyPurchasedItemColor", &UI_StoreItemDisplayV2::_alreadyPurchasedItemColor)
        .Field("_selectedBackground", &UI_StoreItemDisplayV2::_selectedBackground)
        .Field("_dialogObject", &UI_StoreItemDisplayV2::_dialogObject)
        .Field("_itemPositionOnHover", &UI_StoreItemDisplayV2::_itemPositionOnHover)
        .Field("_itemPositionNoHover", &UI_StoreItemDisplayV2::_itemPositionNoHover)
        .Field("_itemName", &UI_StoreItemDisplayV2::_itemName)
        .Field("_itemDescription", &UI_StoreItemDisplayV2::_itemDescription)
        .Field("_itemPrice", &UI_StoreItemDisplayV2::_itemPrice)
        .Field("_itemImage", &UI_StoreItemDisplayV2::_itemImage)
        .Field("_alreadyOwnedNoBuyLerp", &UI_StoreItemDisplayV2::_alreadyOwnedNoBuyLerp)
        .Field("_selectionDialogAButtonSelected", &UI_StoreItemDisplayV2::_selectionDialogAButtonSelected)
        .Field("_selectionDialogBButtonSelected", &UI_StoreItemDisplayV2::_selectionDialogBButtonSelected)
        .Field("_selectionDialogNotEnough", &UI_StoreItemDisplayV2::_selectionDialogNotEnough)
        .Field("_selectDialogBackgroundNormal", &UI_StoreItemDisplayV2::_selectDialogBackgroundNormal)
        .Field("_selectDialogBackgroundNotEnough", &UI_StoreItemDisplayV2::_selectDialogBackgroundNotEnough)
        .Field("_dialogText", &UI_StoreItemDisplayV2::_dialogText)
        .Field("_yesAndNoButtons", &UI_StoreItemDisplayV2::_yesAndNoButtons)
        .Field("_buttonPrompt", &UI_StoreItemDisplayV2::_buttonPrompt)
        .Field("_yesButtonText", &UI_StoreItemDisplayV2::_yesButtonText)
        .Field("_noButtonText", &UI_StoreItemDisplayV2::_noButtonText)
        .Field("_buyItLocKey", &UI_StoreItemDisplayV2::_buyItLocKey)
        .Field("_useNowLocKey", &UI_StoreItemDisplayV2::_useNowLocKey)
        .Field("_yesLocKey", &UI_StoreItemDisplayV2::_yesLocKey)
        .Field("_noLocKey", &UI_StoreItemDisplayV2::_noLocKey)
        .Field("_dojoItemDescriptionPosition", &UI_StoreItemDisplayV2::_dojoItemDescriptionPosition)
        .Field("_dojoHolderBackgroundPosition", &UI_StoreItemDisplayV2::_dojoHolderBackgroundPosition)
        .Method("OnTappedPressed", &UI_StoreItemDisplayV2::OnTappedPressed);
}

// Decided by the item's type alone, and false while no item is bound because the cast of a null
// item gives null.
bool UI_StoreItemDisplayV2::IsMove() const {
    return _item.As<Data_MovesItem>() != nullptr;
}

// Must run with an item before Select, which reads the item without a check. The selectable wired
// to the field wins, and the one on the same object is the fallback.
void UI_StoreItemDisplayV2::Init(Ref<UI_StoreScreenV2> storeScreen, Ref<Data_Item> item,
                                 Ref<UI_InputSelectable> prevSelectable, bool isFirst) {
    if (!item) return;
    _storeScreen = storeScreen;
    _item = item;
    if (!_inputSelectable) _inputSelectable = GetObject().GetComponent<UI_InputSelectable>();
    GetObject().SetName("StoreItem" + item->ItemName());

    if (_itemImage) {
        // A move shows no picture. ToggleHover leaves the image of a move alone, so what is
        // switched off here stays off.
        if (IsMove()) {
            _itemImage->SetEnabled(false);
        } else {
            _itemImage->SetSprite(item->Sprite());
        }
    }

    // Links this row below the previous one for up and down; the selectable has to be resolved by
    // now because it is dereferenced.
    StackUnder(*_inputSelectable, prevSelectable);

    // Rows of moves after the first start in the unhovered look. The first keeps its authored
    // look, since it is the one hovered when the list opens.
    if (IsMove() && !isFirst) {
        Show(_selectedBackground, false);
        Show(_dialogObject, false);
        for (const Ref<Text>& text : {_itemName, _itemDescription, _itemPrice}) Paint(text, _textColorUnselected);
    }
    // Comes last because the texts are read from _item, which has to be set first.
    OnRelocalize();
}

// The text itself goes along with the key and the font to the localizer, so the null test has to
// come before the lookup.
void UI_StoreItemDisplayV2::SetTranslated(const Ref<Text>& text, std::string_view key, FontType font) const {
    if (text) text->SetText(Localizer::instance()->GetTranslatedKey(key, font, *text));
}

// Writes the captions of both answers. With a _buttonPrompt the words are shown together with the
// Accept or Cancel prompt; without one they are set as plain text. Select calls this again at each
// step, so the captions are renewed along with the dialog.
void UI_StoreItemDisplayV2::ShowButtonCaptions() {
    const Localizer& localizer = *Localizer::instance();
    const auto caption = [&](const Ref<Text>& text, const TextKey& key, PromptType prompt) {
        if (!text) return;
        const std::string words = localizer.GetTranslatedKey(key, FontType::KOMTITA_BlackOutline, *text);
        if (_buttonPrompt) {
            _buttonPrompt->Show(*text, {ButtonPrompt{prompt, words}});
        } else {
            text->SetText(words);
        }
    };
    caption(_yesButtonText, _yesLocKey, PromptType::Accept);
    caption(_noButtonText, _noLocKey, PromptType::Cancel);
}

// Rebuilds the row's texts from the item, so it can be called at any time, and does nothing before
// Init or without a localizer. Moves and other items part ways after the price: a move shows the
// level that unlocks it, the others a description or the unknown mark.
void UI_StoreItemDisplayV2::OnRelocalize() {
    if (!_item || !Localizer::instance()) return;
    SetTranslated(_itemName, _item->ItemName(), FontType::KOMTITA);
    // Always the item's own price, even in a test store that charges nothing.
    if (_itemPrice) _itemPrice->SetText(fmt::format("${}.00", _item->ItemPrice()));
    ShowButtonCaptions();

    // A move row has its own layout, so the description and the hover background are put in their
    // dojo places here as well as given their words.
    if (const Ref<Data_MovesItem> move = _item.As<Data_MovesItem>()) {
        if (_itemDescription) {
            Place(*_itemDescription, _dojoItemDescriptionPosition);
            const std::string& words =
                Localizer::instance()->GetTranslatedKey(kUnlockedAtLevelKey, FontType::KOMTXTB, *_itemDescription);
            _itemDescription->SetText(fmt::format("{} {}", words, move->AvailableInStoreLevel()));
        }
        if (_selectedBackground)
            RectTransform::Of(*_selectedBackground).SetAnchoredPosition(_dojoHolderBackgroundPosition);
        if (_alreadyPurchasedOverlay) {
            // Only x follows the background; the overlay keeps its own y.
            RectTransform& overlay = RectTransform::Of(*_alreadyPurchasedOverlay);
            overlay.SetAnchoredPosition({_dojoHolderBackgroundPosition.x, overlay.AnchoredPosition().y});
        }
        // The seen and consumed tests below are not for moves, and going on would overwrite the
        // unlock level just written.
        return;
    }

    if (!_itemDescription) return;
    // An inventory item counts as known once any character has consumed it, while other kinds only
    // need to have been seen. The book test uses the lowercased English name, so it gives the same
    // result in all languages; it is a substring match, so "Cookbook" passes too.
    const PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    const bool known =
        _item.As<Data_InventoryItem>() ? inventory.HasAnyoneConsumedThis(_item) : inventory.HaveYouSeenThis(_item);
    // A book tells what it is about on its cover.
    if (known || Contains(ToLowerAscii(_item->ItemNameEnglish()), "book")) {
        SetTranslated(_itemDescription, _item->ItemDescription(), FontType::KOMTITA);
    } else {
        _itemDescription->SetText(kUnknownDescription);
    }
}

// Switches the whole row between its two looks. Showing the dialog object here does not open a
// question: _buyItOpen and _useNowOpen are left as they are.
void UI_StoreItemDisplayV2::ToggleHover(bool hovering) {
    for (const Ref<Text>& text : {_itemName, _itemDescription, _itemPrice})
        Paint(text, hovering ? _textColorSelected : _textColorUnselected);
    Show(_selectedBackground, hovering);
    Show(_dialogObject, hovering);
    if (_itemImage && !IsMove()) {
        _itemImage->SetEnabled(hovering);
        Place(*_itemImage, hovering ? _itemPositionOnHover : _itemPositionNoHover);
        if (const Ref<Shadow> shadow = _itemImage->GetObject().GetComponent<Shadow>()) shadow->SetEnabled(hovering);
    }
    // Leaving the row clears the overlay and the tint but not the check mark. Entering it does not
    // bring them back; that takes a call to ToggleAlreadyPurchased.
    if (!hovering) ToggleAlreadyPurchased(false, false);
}

// With atStart only the check mark can change, so a list being built can mark owned items without
// darkening them. Passing off never hides a check mark: on = false with atStart = true therefore
// does nothing at all.
void UI_StoreItemDisplayV2::ToggleAlreadyPurchased(bool on, bool atStart) {
    if (!atStart) {
        Show(_alreadyPurchasedOverlay, on);
        if (_itemImage) _itemImage->SetColor(on ? _alreadyPurchasedItemColor : kWhite);
    }
    if (_alreadyPurchasedCheckmark && !_alreadyPurchasedCheckmark->ActiveSelf() && on)
        _alreadyPurchasedCheckmark->SetActive(true);
}

// Shows or hides the answers and fits the dialog text to the room that leaves. It reads
// _useNowOpen, so that flag has to be set before the answers are shown for the use-now question.
void UI_StoreItemDisplayV2::ToggleButtons(bool enabled) {
    // The notices are longer than the questions: with the answers put away, the text has the whole tag.
    if (_dialogText && _dialogObject) {
        RectTransform& text = RectTransform::Of(_dialogText->GetObject());
        // A negative width means not measured yet. It has to be taken before the first
        // SetSizeDelta below, or a widened text would be remembered as the question's width.
        if (_questionWidth < 0) _questionWidth = text.SizeDelta().x;
        // The text's x offset is used as the margin on both sides: a dialog 400 wide with the text
        // at x = 20 gives 400 - 2 * 20 = 360.
        const float whole = RectTransform::Of(*_dialogObject).Size().x - 2 * text.AnchoredPosition().x;
        text.SetSizeDelta({enabled ? _questionWidth : whole, text.SizeDelta().y});
    }
    // Matches on Name(), not on the displayed item name, and ignores case.
    const bool sauna = _item && Contains(ToLowerAscii(_item->Name()), "sauna");
    for (size_t i = 0; i < _yesAndNoButtons.size(); ++i) {
        // A sauna ticket is used at once: its use-now question has no second answer.
        if (sauna && _useNowOpen && i == kNoButton) {
            Show(_yesAndNoButtons[i], false);
            return;
        }
        Show(_yesAndNoButtons[i], enabled);
    }
}

void UI_StoreItemDisplayV2::BeginLerp(const Ref<LerpTool>& lerp) const {
    if (lerp) lerp->Begin();
}

void UI_StoreItemDisplayV2::EndLerp(const Ref<LerpTool>& lerp) const {
    if (lerp) lerp->End();
}

// Changes colour and words together, so a notice and the question that follows it never keep each
// other's colour.
void UI_StoreItemDisplayV2::SetDialogText(std::string_view key, Color color) {
    if (!_dialogText) return;
    _dialogText->SetColor(color);
    SetTranslated(_dialogText, key, FontType::KOMTITA);
}

// Exactly one of the two backgrounds is enabled after this, provided both are wired.
void UI_StoreItemDisplayV2::ToggleNoticeBackground(bool notice) {
    if (_selectDialogBackgroundNormal) _selectDialogBackgroundNormal->SetEnabled(!notice);
    if (_selectDialogBackgroundNotEnough) _selectDialogBackgroundNotEnough->SetEnabled(notice);
}

// One press moves the dialog one step. Closed, it opens the buy question; on the buy question, a
// useable item goes on to the use-now question and anything else closes; on the use-now question
// it closes. byA only picks which button is animated on that last close.
void UI_StoreItemDisplayV2::Select(bool byA) {
    ShowButtonCaptions();
    if (_buyItOpen) {
        BeginLerp(_selectionDialogAButtonSelected);
        if (_item->ItemType() == InventoryItemTypes::Useable) {
            // The flags change at once while the words change 0.37 s later. During that time
            // UseNowOpen() is already true and Animating() covers the gap.
            StartRoutine(CoTransitionToUseNow());
            _buyItOpen = false;
            _useNowOpen = true;
            return;
        }
        // Confirming the buy question is always a press of the first button, whatever the caller
        // passed.
        byA = true;
    } else if (!_useNowOpen) {
        Show(_dialogObject, true);
        // The no-room notice closes the dialog with its own background still on, so opening has to
        // bring the normal one back.
        ToggleNoticeBackground(false);
        SetDialogText(_buyItLocKey, kBlack);
        StartRoutine(CoWaitToShowButtons());
        _buyItOpen = true;
        // A previous close began one of these two lerps; ending both lets the buttons start
        // afresh.
        EndLerp(_selectionDialogAButtonSelected);
        EndLerp(_selectionDialogBButtonSelected);
        return;
    }
    StartRoutine(CoWaitToMarkClosed(byA));
}

// Closes without looking at which question is open, unlike Select, which may move on to the next
// one.
void UI_StoreItemDisplayV2::CloseDialog(bool byA) {
    StartRoutine(CoWaitToMarkClosed(byA));
}

// Plays the refusal on the row itself, with no notice text and no change to the dialog flags.
void UI_StoreItemDisplayV2::DoCannotBuyAlreadyOwn() {
    StartRoutine(CoDoBuyAlreadyOwn());
}

// This and the two notices below differ in their key alone. They return to the buy question, so
// they are meant for a refusal made while it is open.
void UI_StoreItemDisplayV2::DoAlreadyOwn() {
    StartRoutine(CoDoMinorFeedback(kAlreadyOwnKey, _buyItLocKey));
}

void UI_StoreItemDisplayV2::DoNotEnough() {
    StartRoutine(CoDoMinorFeedback(kNotEnoughKey, _buyItLocKey));
}

void UI_StoreItemDisplayV2::DoNoRoom() {
    StartRoutine(CoDoMinorFeedback(kNoRoomKey, _buyItLocKey));
}

// Passes the tap to the screen instead of calling Select, so touch goes through the screen's own
// handling.
void UI_StoreItemDisplayV2::OnTappedPressed() {
    Log::Info("I've been tapped!");
    if (_storeScreen) _storeScreen->OnTouchPressed(_inputSelectable);
}

// Holds the answers back for 0.4 s while the dialog appears; the row counts as animating until
// they show.
Routine UI_StoreItemDisplayV2::CoWaitToShowButtons() {
    _animating = true;
    ToggleButtons(false);
    co_await RealSeconds(kShowButtonsWait);
    _animating = false;
    ToggleButtons(true);
}

Routine UI_StoreItemDisplayV2::CoTransitionToUseNow() {
    _animating = true;
    co_await RealSeconds(kUseNowPress);
    co_await RealSeconds(kUseNowRelease);
    ToggleButtons(false);
    co_await RealSeconds(kUseNowSwap);
    // Keeps the text's present colour, so only the words change. Black is there for a row without
    // a dialog text, where the call does nothing.
    SetDialogText(_useNowLocKey, _dialogText ? _dialogText->GetColor() : kBlack);
    co_await RealSeconds(kUseNowSettle);
    _animating = false;
    ToggleButtons(true);
}

// Takes 0.075 + 0.29 = 0.365 s. The question flags are cleared only at the end, so until then
// Closing() is what tells a dialog on its way out from one that is open.
Routine UI_StoreItemDisplayV2::CoWaitToMarkClosed(bool byA) {
    _animating = true;
    _closing = true;
    BeginLerp(byA ? _selectionDialogAButtonSelected : _selectionDialogBButtonSelected);
    co_await RealSeconds(kClosePress);
    ToggleButtons(false);
    co_await RealSeconds(kCloseFold);
    _animating = false;
    _closing = false;
    _buyItOpen = false;
    _useNowOpen = false;
}

// Both keys are taken by value because the routine outlives the call that started it: the strings
// made from the callers' constants would be gone after the first wait.
Routine UI_StoreItemDisplayV2::CoDoMinorFeedback(std::string key, std::string returnKey) {
    _animating = true;
    ToggleButtons(false);
    BeginLerp(_selectionDialogNotEnough);
    ToggleNoticeBackground(true);
    SetDialogText(key, kWhite);
    co_await RealSeconds(kNoticeTime);
    // With no room the purchase cannot go on, so the dialog closes instead of returning to the
    // question. _animating stays true here and the close routine clears it, which leaves no gap
    // for input between the two.
    if (key == kNoRoomKey) {
        StartRoutine(CoWaitToMarkClosed(true));
        co_return;
    }
    // The other notices put everything back as it was. _buyItOpen was not touched, so the next
    // Select carries on from the buy question.
    ToggleButtons(true);
    ToggleNoticeBackground(false);
    SetDialogText(returnKey, kBlack);
    _animating = false;
}

Routine UI_StoreItemDisplayV2::CoDoBuyAlreadyOwn() {
    _animating = true;
    BeginLerp(_alreadyOwnedNoBuyLerp);
    co_await RealSeconds(kOwnedRefusalTime);
    _animating = false;
}

// Looks for the selectable in the same order as Init, so the one examined is the one the row will
// use.
void UI_StoreItemDisplayV2::Check() {
    if (!GetObject().GetComponent<UI_InputSelectable>() && !_inputSelectable)
        GetObject().Source().Fail("a store row needs its own menu item");
    const Ref<UI_InputSelectable> item =
        _inputSelectable ? _inputSelectable : GetObject().GetComponent<UI_InputSelectable>();
    if (item && (item->Navigation().Left || item->Navigation().Right))
        GetObject().Source().Fail("a store row has no left or right neighbour: those moves belong to its dialog");
}

} // namespace TVX
