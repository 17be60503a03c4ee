/*
 * Runs a phone page that shows a character's equippable items in pages of eight cells and lets two
 * of them be worn, one left and one right. Reset loads the character, the inventory and the worn
 * pair. Button, touch and tap handlers then change the page, the cursor index and the held item,
 * and UpdateDisplay redraws from that state. Equipping takes two selections: the first takes hold
 * of an item, the second puts it on or, if it was already worn, takes it off. AfterSelection
 * carries the result to the player's attributes, the saved data and the HUD.
 */
#include "game/phone/UI_PhoneScreen_OutfitsV2.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/input/Rumble.h"
#include "game/core/input/RumbleDefs.h"
#include "game/core/localization/Localizer.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/inventory/PlayerInventory.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

// Seconds that CoSwitchPage waits before the first cell and after each one. With eight cells that
// is nine waits, nominally 0.1125 s for a whole page.
constexpr float kCellSwitchStep = 0.0125f;

// The Localizer instance is dereferenced without a test, so it must exist by the time a text is
// translated.
const std::string& Translated(std::string_view key, FontType font, TextField& field) {
    return Localizer::instance()->GetTranslatedKey(key, font, field);
}

// Slots 0 and 1 are the valid ones. Any other number, or a missing PlayerManager, gives null, so
// callers have to test the result.
Ref<Player> PlayerIn(int slot) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    return players && slot >= 0 && slot <= 1 ? players->Players().at(static_cast<size_t>(slot)) : nullptr;
}

} // namespace

REGISTER_TYPE(UI_OutfitSlot);
REGISTER_TYPE(UI_OutfitDescription);
REGISTER_TYPE(UI_OutfitEquipDialog);
REGISTER_TYPE(UI_OutfitEquipSlot);
REGISTER_TYPE(UI_OutfitPageNumber);
REGISTER_TYPE(UI_PhoneScreen_OutfitsV2, UI_MenuScreen_Phone);

void UI_OutfitSlot::Describe(Type<UI_OutfitSlot>& type) {
    type.Field("_shrinkTime", &UI_OutfitSlot::_shrinkTime)
        .Field("_shrinkCurve", &UI_OutfitSlot::_shrinkCurve)
        .Field("_expandTime", &UI_OutfitSlot::_expandTime)
        .Field("_expandCurve", &UI_OutfitSlot::_expandCurve)
        .Field("_delayToggleUnlockTime", &UI_OutfitSlot::_delayToggleUnlockTime)
        .Method("ToggleSelect", &UI_OutfitSlot::ToggleSelect);
}

// Finds the cell's parts by their fixed child positions, 1 to 4, so the order of the children in
// the scene object matters. The toggles and setters call this themselves because they may run
// before Start. Once _item is found, later calls return at once.
void UI_OutfitSlot::TakeChildren() {
    if (_item) return;
    SceneObject& cell = GetObject();
    // A position past the last child gives null, and the toggles then skip that part.
    const auto child = [&cell](int index) { return index < cell.ChildCount() ? cell.Child(index) : nullptr; };
    _equippedHighlight = child(1);
    _selectedHighlight = child(2);
    if (const Ref<SceneObject> item = child(3)) {
        _item = item->GetComponent<Image>();
        if (_item) _noPicture = _item->GetSprite();
        _itemRect = item->GetComponent<RectTransform>();
        // The full size has to be read before Update starts scaling it, since both curves multiply
        // this value.
        if (_itemRect) _startSizeDelta = _itemRect->SizeDelta();
    }
    _unlockIcon = child(4);
}

void UI_OutfitSlot::Start() {
    TakeChildren();
}

// Only records what the cell is to show next and restarts the animation; the cell keeps its old
// picture until Update has finished shrinking it. A call during a running switch starts again from
// the shrink with the new values.
void UI_OutfitSlot::DoDelayedItemSwitch(Ref<Sprite> sprite, bool showItem, bool unlocked, bool equipped) {
    TakeChildren();
    _nextItem = sprite;
    _nextShow = showItem;
    _nextUnlocked = unlocked;
    _nextEquipped = equipped;
    _shrinkTimer = _expandTimer = 0;
    _state = DisplayState::Shrinking;
}

// Plays the switch in two phases, a shrink and then an expansion, on unscaled time so that a
// changed game speed does not affect it. Both durations are divisors and must be above zero. With
// a _shrinkTime of 0.1 and frames of 0.04 s, the curve is read at 0.4, 0.8 and then exactly 1,
// because the timer is clamped.
void UI_OutfitSlot::Update() {
    if (_state == DisplayState::Idle || !_itemRect) return;
    const float step = Time::UnscaledDeltaTime();
    if (_state == DisplayState::Shrinking) {
        _shrinkTimer = std::min(_shrinkTimer + step, _shrinkTime);
        _itemRect->SetSizeDelta(_startSizeDelta * _shrinkCurve.Evaluate(_shrinkTimer / _shrinkTime));
        if (_shrinkTimer < _shrinkTime) return;
        // The content is swapped here, at the end of the shrink, so the change of picture falls
        // between the two phases. The expansion starts with the next frame.
        _state = DisplayState::Expanding;
        SetItemSprite(_nextItem);
        ToggleItemDisplay(_nextShow);
        ToggleEquipped(_nextEquipped);
        ToggleUnlockSprite(false);
        return;
    }
    _expandTimer = std::min(_expandTimer + step, _expandTime);
    _itemRect->SetSizeDelta(_startSizeDelta * _expandCurve.Evaluate(_expandTimer / _expandTime));
    if (_expandTimer >= _expandTime) _state = DisplayState::Idle;
}

void UI_OutfitSlot::ToggleEquipped(bool equipped) {
    TakeChildren();
    if (_equippedHighlight) _equippedHighlight->SetActive(equipped);
}

// Selecting a cell also starts the countdown that hides its unlock icon, provided the cell is
// active in the hierarchy. Nothing here stops that countdown on deselection, so the icon still
// goes out after the cursor has moved on.
void UI_OutfitSlot::ToggleSelect(bool selected) {
    TakeChildren();
    if (_selectedHighlight) _selectedHighlight->SetActive(selected);
    if (selected && GetObject().ActiveInHierarchy()) StartRoutine(HideUnlockLater());
}

Routine UI_OutfitSlot::HideUnlockLater() {
    co_await Seconds(_delayToggleUnlockTime);
    ToggleUnlockSprite(false);
}

// Switches the object that holds the picture and not the cell itself, so the highlights and the
// unlock icon keep their own state.
void UI_OutfitSlot::ToggleItemDisplay(bool shown) {
    TakeChildren();
    if (_item) _item->GetObject().SetActive(shown);
}

// A null sprite brings back the picture that the cell started with; to show no picture at all, use
// ToggleItemDisplay.
void UI_OutfitSlot::SetItemSprite(Ref<Sprite> sprite) {
    TakeChildren();
    if (_item) _item->SetSprite(sprite ? sprite : _noPicture);
}

void UI_OutfitSlot::ToggleUnlockSprite(bool shown) {
    TakeChildren();
    if (_unlockIcon) _unlockIcon->SetActive(shown);
}

void UI_OutfitDescription::Describe(Type<UI_OutfitDescription>& type) {
    type.Field("ItemName", &UI_OutfitDescription::ItemName)
        .Field("ItemDescription", &UI_OutfitDescription::ItemDescription)
        .Field("_itemImage", &UI_OutfitDescription::_itemImage);
}

// A null image also turns the Image transparent, since an Image without a sprite could otherwise
// show as a plain block of colour. Passing empty strings and null therefore blanks the whole
// panel.
void UI_OutfitDescription::UpdateDisplay(const std::string& name, const std::string& description, Ref<Sprite> image) {
    if (ItemName) ItemName->SetText(name);
    if (ItemDescription) ItemDescription->SetText(description);
    if (!_itemImage) return;
    _itemImage->SetSprite(image);
    _itemImage->SetColor(image ? kWhite : kClear);
}

void UI_OutfitEquipDialog::Describe(Type<UI_OutfitEquipDialog>& type) {
    type.Field("_unequipField", &UI_OutfitEquipDialog::_unequipField)
        .Field("_yesField", &UI_OutfitEquipDialog::_yesField)
        .Field("_noField", &UI_OutfitEquipDialog::_noField)
        .Field("_unequipThisKey", &UI_OutfitEquipDialog::_unequipThisKey);
}

void UI_OutfitEquipDialog::ToggleEquipDialogBox(bool on) {
    GetObject().SetActive(on);
    Localize();
}

// The question is translated here from its key, which needs the Localizer, hence the test. The two
// answers hold their own keys and refresh themselves.
void UI_OutfitEquipDialog::Localize() {
    if (_unequipField && Localizer::instance())
        _unequipField->SetText(Translated(_unequipThisKey, FontType::KOMTITA, *_unequipField));
    if (_yesField) _yesField->Relocalize();
    if (_noField) _noField->Relocalize();
}

void UI_OutfitEquipSlot::Describe(Type<UI_OutfitEquipSlot>& type) {
    type.Field("ItemTitle", &UI_OutfitEquipSlot::ItemTitle).Field("_itemImage", &UI_OutfitEquipSlot::_itemImage);
}

void UI_OutfitEquipSlot::UpdateSlotDisplay(Ref<Sprite> image, const std::string& name) {
    if (_itemImage) {
        // The exchange returns the old flag, so the slot's first sprite is captured on the first
        // call alone, before the line below overwrites it. Later calls would capture an item's
        // picture instead.
        if (!std::exchange(_noPictureTaken, true)) _noPicture = _itemImage->GetSprite();
        _itemImage->GetObject().SetActive(true);
        _itemImage->SetSprite(image ? image : _noPicture);
    }
    if (ItemTitle) ItemTitle->SetText(name);
}

void UI_OutfitEquipSlot::ClearDisplay() {
    if (_itemImage) _itemImage->GetObject().SetActive(false);
    if (ItemTitle) ItemTitle->SetText("");
}

// A null item means an empty slot. With an item, ItemTitle must be set, because it is dereferenced
// to translate the name for that text field.
void UI_OutfitEquipSlot::ShowWorn(const Ref<Data_EquipItem>& item) {
    if (!item) return ClearDisplay();
    UpdateSlotDisplay(item->Sprite(), Translated(item->ItemName(), FontType::OdinRounded_Blackoutline, *ItemTitle));
}

void UI_OutfitPageNumber::Describe(Type<UI_OutfitPageNumber>& type) {
    type.Field("_currentPage", &UI_OutfitPageNumber::_currentPage)
        .Field("_nonCurrentPage", &UI_OutfitPageNumber::_nonCurrentPage)
        .Field("_page0", &UI_OutfitPageNumber::_page0)
        .Field("_page1", &UI_OutfitPageNumber::_page1)
        .Field("_page2", &UI_OutfitPageNumber::_page2)
        .Field("_page3", &UI_OutfitPageNumber::_page3)
        .Field("_page4", &UI_OutfitPageNumber::_page4)
        .Field("_page5", &UI_OutfitPageNumber::_page5);
}

// The first two marks come and go together, so a single page shows no marks at all. A pageCount of
// 1 shows none, 2 shows marks 0 and 1, and 3 adds mark 2.
void UI_OutfitPageNumber::ShowPagesDisplay(int pageCount) {
    const auto pages = Pages();
    for (int k = 0; k < kMaxPages; ++k) {
        if (pages[k]) pages[k]->GetObject().SetActive(k < 2 ? pageCount > 1 : pageCount > k);
    }
}

// Page numbers count from 0. A number that matches no mark leaves all of them drawn as not
// current.
void UI_OutfitPageNumber::TogglePageOn(int pageNumber) {
    const auto pages = Pages();
    for (int k = 0; k < kMaxPages; ++k) {
        if (pages[k]) pages[k]->SetSprite(k == pageNumber ? _currentPage : _nonCurrentPage);
    }
}

void UI_PhoneScreen_OutfitsV2::Describe(Type<UI_PhoneScreen_OutfitsV2>& type) {
    type.Field("_outfitSlots", &UI_PhoneScreen_OutfitsV2::_outfitSlots)
        .Field("_outfitDescription", &UI_PhoneScreen_OutfitsV2::_outfitDescription)
        .Field("_equipSlotLeft", &UI_PhoneScreen_OutfitsV2::_equipSlotLeft)
        .Field("_equipSlotRight", &UI_PhoneScreen_OutfitsV2::_equipSlotRight)
        .Field("_equipDialogBox", &UI_PhoneScreen_OutfitsV2::_equipDialogBox)
        .Field("_pageNumbers", &UI_PhoneScreen_OutfitsV2::_pageNumbers)
        .Field("_tapEquipButton", &UI_PhoneScreen_OutfitsV2::_tapEquipButton)
        .Field("_tapUnequipButton", &UI_PhoneScreen_OutfitsV2::_tapUnequipButton)
        .Field("_equipItemSFX", &UI_PhoneScreen_OutfitsV2::_equipItemSFX)
        .Field("_unequipItemSFX", &UI_PhoneScreen_OutfitsV2::_unequipItemSFX)
        .Field("_emptySlotSFX", &UI_PhoneScreen_OutfitsV2::_emptySlotSFX)
        .Method("OnTapEquip", &UI_PhoneScreen_OutfitsV2::OnTapEquip)
        .Method("OnTapUnequip", &UI_PhoneScreen_OutfitsV2::OnTapUnequip)
        .Method("OnTapAccessoryPage", &UI_PhoneScreen_OutfitsV2::OnTapAccessoryPage)
        .Method("OnTapEquipSlot", &UI_PhoneScreen_OutfitsV2::OnTapEquipSlot);
}

// The cells are listed twice, as selectables for input and as outfit slots for drawing.
// GridIndexOf takes an index from the first list and the drawing code uses the same index in the
// second, so both must name the same objects in the same order.
void UI_PhoneScreen_OutfitsV2::Check() {
    if (_outfitSlots.size() != kCellsPerPage || _selectables.size() < kCellsPerPage)
        GetObject().Source().Fail("the outfits page needs its eight cells, first among its items");
    for (int i = 0; i < kCellsPerPage && i < static_cast<int>(_selectables.size()); ++i) {
        if (!_selectables[i] || !_outfitSlots[i] || &_selectables[i]->GetObject() != &_outfitSlots[i]->GetObject())
            GetObject().Source().Fail("the outfits page's first eight items must be its cells, in grid order");
    }
    // PutOn tells the sides apart by this name, in lower case: a slot called "SlotLeft" becomes
    // "slotleft" and counts as left. If the right slot's name held the word too, both slots would
    // write to the left side.
    if (!_equipSlotLeft || !_equipSlotRight || !Contains(ToLowerAscii(_equipSlotLeft->GetObject().Name()), "left") ||
        Contains(ToLowerAscii(_equipSlotRight->GetObject().Name()), "left"))
        GetObject().Source().Fail("only the left worn slot's name may contain \"left\"");
}

void UI_PhoneScreen_OutfitsV2::LocalizeStaticTexts() {
    UI_MenuScreen_Phone::LocalizeStaticTexts();
    if (_equipDialogBox) _equipDialogBox->Localize();
}

// Needed once, before anything looks up the player: _playerID comes from the PlayerInput on the
// manager's object and keeps its earlier value if there is none.
void UI_PhoneScreen_OutfitsV2::InitializeReferences() {
    _referencesTaken = true;
    _leftSlotDisplay = _equipSlotLeft ? _equipSlotLeft->GetComponent<UI_OutfitEquipSlot>() : nullptr;
    _rightSlotDisplay = _equipSlotRight ? _equipSlotRight->GetComponent<UI_OutfitEquipSlot>() : nullptr;
    if (const Ref<PlayerInput> input = Manager().GetObject().GetComponent<PlayerInput>()) _playerID = input->PlayerID();
    RefreshInventory();
}

// Fetches the character's inventory again and derives the page count, so _playerCharacter must be
// current before the call.
void UI_PhoneScreen_OutfitsV2::RefreshInventory() {
    if (const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance())
        _equipsInventory = inventory->Of(_playerCharacter).EquipInventory;
    GetEquipsCount();
    // Rounds up to whole pages: 8 items give 15 / 8 = 1, 9 items give 16 / 8 = 2, and none gives 7
    // / 8 = 0. Callers must cope with a count of 0.
    const int pages = (_equipsCount + kCellsPerPage - 1) / kCellsPerPage;
    _pageCount = std::min(pages, UI_OutfitPageNumber::kMaxPages);
    if (_pageNumbers) {
        _pageNumbers->ShowPagesDisplay(_pageCount);
        _pageNumbers->TogglePageOn(_currentPage);
    }
}

// Counts up to the first empty slot, so the inventory is expected to be packed from the front: A,
// B, empty, C counts as 2. With no empty slot the search stops at the end and the count is the
// full size.
int UI_PhoneScreen_OutfitsV2::GetEquipsCount() {
    _equipsCount = 0;
    if (!_equipsInventory) return 0;
    const PlayerInventory::Slots& items = _equipsInventory->Items();
    const auto firstEmpty = std::ranges::find(items, nullptr);
    _equipsCount = static_cast<int>(firstEmpty - items.begin());
    return _equipsCount;
}

// Takes an index into the whole inventory, not into the page. Indexes outside the inventory,
// negative ones included, give null, so the drawing loops can run past the last item.
Ref<Data_EquipItem> UI_PhoneScreen_OutfitsV2::EntryAt(int index) const {
    if (!_equipsInventory || index < 0 || index >= static_cast<int>(_equipsInventory->Items().size())) return nullptr;
    return _equipsInventory->Items()[static_cast<size_t>(index)].As<Data_EquipItem>();
}

// Gives the cell's place on the page, 0 to 7, or -1 for anything that is not a cell. Null also
// gives -1, because unset entries are skipped before comparing.
int UI_PhoneScreen_OutfitsV2::GridIndexOf(const Ref<UI_InputSelectable>& selectable) const {
    for (int i = 0; i < kCellsPerPage && i < static_cast<int>(_selectables.size()); ++i) {
        if (_selectables[i] && _selectables[i] == selectable) return i;
    }
    return -1;
}

// The cursor is kept in two places, in this screen and in the input system, and both have to
// change together or the next move would start from the old item.
void UI_PhoneScreen_OutfitsV2::SetCursor(int player, Ref<UI_InputSelectable> selectable) {
    _currentSelectable = selectable;
    if (const Ref<UI_InputSystem> router = InputSystem()) router->SetPlayerSelectable(player, selectable, false);
}

// The order matters: the references give the player's number, the player gives the character, and
// the character decides which inventory and worn items are loaded. Drawing comes last because the
// equipped highlights depend on the worn pair. An item held at this point is let go without being
// put on.
void UI_PhoneScreen_OutfitsV2::Reset() {
    UI_MenuScreen_Phone::Reset();
    if (!_referencesTaken) InitializeReferences();
    ClearSelection();
    _currentPage = 0;
    _currentAdjustedEquipIndex = 0;
    _currentSelectableIndex = 0;
    if (const Ref<Player> player = PlayerIn(_playerID)) _playerCharacter = player->ClassNameToPlayerCharacter();
    RefreshInventory();
    if (_equipDialogBox) _equipDialogBox->GetObject().SetActive(false);
    LoadWorn();
    _heldEquip = nullptr;
    _lastSelectable = nullptr;
    _unequipping = false;
    SetCursor(_playerID, _startSelectable);
    UpdateDisplay();
}

// Clears the marks of both players, 0 and 1, from all items before giving the hover to the first
// cell, so no highlight survives from an earlier visit.
void UI_PhoneScreen_OutfitsV2::ClearSelection() {
    for (const Ref<UI_InputSelectable>& item : _selectables) {
        if (!item) continue;
        item->Deselect(0);
        item->Deselect(1);
        item->SetHovering(false);
    }
    if (!_selectables.empty() && _selectables[0]) {
        _selectables[0]->SetHovering(true);
        Manager().SetCurrentSelectable(_selectables[0]);
    }
}

// Reads the list that EquipItemsOnPlayer saves: position 0 is the left slot and position 1 the
// right, each an item name. No list, a list that is too short and an empty name all mean an empty
// slot.
void UI_PhoneScreen_OutfitsV2::LoadWorn() {
    const SharedList<std::string> worn = PersistentData::Instance()->EquippedItems.Get(_playerCharacter);
    const auto wornAt = [&worn](size_t slot) -> Ref<Data_EquipItem> {
        if (!worn || slot >= worn->size() || (*worn)[slot].empty()) return nullptr;
        return InventoryDatabase::instance()->Equips()->GetItem((*worn)[slot]).As<Data_EquipItem>();
    };
    _leftSlotEquipped = wornAt(0);
    _rightSlotEquipped = wornAt(1);
    if (_leftSlotDisplay) _leftSlotDisplay->ShowWorn(_leftSlotEquipped);
    if (_rightSlotDisplay) _rightSlotDisplay->ShowWorn(_rightSlotEquipped);
}

// Describes the item at the cursor, or blanks the panel when the cursor is at or past the item
// count. The name-only form is used while the unequip dialog is open and leaves the description
// text empty.
void UI_PhoneScreen_OutfitsV2::ShowDescription(bool nameOnly) {
    if (!_outfitDescription) return;
    GetEquipsCount();
    const Ref<Data_EquipItem> item = _currentAdjustedEquipIndex < _equipsCount ? EntryUnderCursor() : nullptr;
    if (!item || !_outfitDescription->ItemName) {
        _outfitDescription->UpdateDisplay("", "", nullptr);
        return;
    }
    const std::string name = Translated(item->ItemName(), FontType::KOMTITA_BlueOutline, *_outfitDescription->ItemName);
    const std::string about =
        nameOnly || !_outfitDescription->ItemDescription
            ? std::string()
            : Translated(item->ItemDescription(), FontType::OdinRounded, *_outfitDescription->ItemDescription);
    _outfitDescription->UpdateDisplay(name, about, item->Sprite());
}

// Redraws at once in the usual case. After a page change it leaves the work to CoSwitchPage
// instead, so that the cells can animate to their new content.
void UI_PhoneScreen_OutfitsV2::UpdateDisplay() {
    if (!_referencesTaken) {
        InitializeReferences();
        RefreshInventory();
    }
    if (_changedPages) {
        _changedPages = false;
        // Makes HandleSelectableHover skip its next redraw, which would otherwise put the new
        // page's pictures in place before the cells have shrunk.
        _justChangedPages = true;
        StartRoutine(CoSwitchPage());
        return;
    }
    // Index of the page's first item: with 12 items page 1 starts at 8. If the inventory holds too
    // few items to reach the page, say 5, the cells show the first page instead.
    const int start = _currentPage * kCellsPerPage < _equipsCount ? _currentPage * kCellsPerPage : 0;
    for (int i = 0; i < kCellsPerPage && i < static_cast<int>(_outfitSlots.size()); ++i) {
        UI_OutfitSlot& cell = *_outfitSlots[i];
        const int index = start + i;
        const Ref<Data_EquipItem> item = EntryAt(index);
        if (!item) {
            cell.ToggleItemDisplay(false);
            cell.ToggleEquipped(false);
            cell.ToggleUnlockSprite(false);
            // The selection mark is cleared only where the inventory has no slot at all. An empty
            // slot that does exist keeps it, since the cursor may be resting there.
            if (!_equipsInventory || index >= static_cast<int>(_equipsInventory->Items().size()))
                cell.ToggleSelect(false);
            continue;
        }
        cell.SetItemSprite(item->Sprite());
        cell.ToggleItemDisplay(true);
        cell.ToggleEquipped(item == _leftSlotEquipped || item == _rightSlotEquipped);
    }
    ShowDescription(_unequipping);
    if (_pageNumbers) _pageNumbers->TogglePageOn(_currentPage);
}

// Starts the cells one after another, the first after 0.0125 s and the eighth after 0.1 s, so the
// change runs across the grid. The first index is fixed before the first wait, so one run draws
// its cells from one page even if the page moves on meanwhile. The description follows once the
// last cell has been started.
Routine UI_PhoneScreen_OutfitsV2::CoSwitchPage() {
    const int start = _currentPage * kCellsPerPage < _equipsCount ? _currentPage * kCellsPerPage : 0;
    co_await RealSeconds(kCellSwitchStep);
    for (int i = 0; i < kCellsPerPage && i < static_cast<int>(_outfitSlots.size()); ++i) {
        const Ref<Data_EquipItem> item = EntryAt(start + i);
        if (item) {
            _outfitSlots[i]->DoDelayedItemSwitch(item->Sprite(), true, false,
                                                 item == _leftSlotEquipped || item == _rightSlotEquipped);
        } else {
            _outfitSlots[i]->DoDelayedItemSwitch();
        }
        co_await RealSeconds(kCellSwitchStep);
    }
    ShowDescription(_unequipping);
    if (_pageNumbers) _pageNumbers->TogglePageOn(_currentPage);
}

void UI_PhoneScreen_OutfitsV2::HandleSelectableHover(int _player, Ref<UI_InputSelectable> _selectable) {
    UI_MenuScreen_Phone::HandleSelectableHover(_player, _selectable);
    _currentSelectable = _selectable;
    // The first hover after a page change is used up here; redrawing for it would cut into the
    // running page switch.
    if (_justChangedPages) {
        _justChangedPages = false;
        return;
    }
    UpdateDisplay();
}

// The selectable is passed by reference: it is the old position until the base class has handled
// the move and the new one afterwards, which is why the grid index is taken twice. While the
// unequip dialog is open the cursor is locked in place.
void UI_PhoneScreen_OutfitsV2::OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                             bool& _makeSound, bool& _internalMove) {
    if (_unequipping) {
        _makeSound = _internalMove = false;
        return;
    }
    _changedPages = false;
    const int grid = GridIndexOf(_selectable);
    // The grid has two rows of four, so cells 3 and 7 form its right edge and 0 and 4 its left.
    // Moving outward from an edge turns the page, but not while an item is held, when the cursor
    // is choosing a worn slot.
    if (!_heldEquip && (grid == 3 || grid == 7) && SameDirection(_dir, {1, 0})) {
        // Pages count from 0, so with 2 pages this stops at page 1. With no pages the limit is -1
        // and page 0 is already blocked.
        if (_currentPage >= _pageCount - 1) {
            Log::Info("CANNOT GO RIGHT");
            _makeSound = _internalMove = false;
            return;
        }
        Log::Info("Can go right!");
        ++_currentPage;
        _changedPages = true;
    } else if (!_heldEquip && (grid == 0 || grid == 4) && SameDirection(_dir, {-1, 0})) {
        if (_currentPage <= 0) {
            Log::Info("CANNOT GO LEFT");
            _makeSound = _internalMove = false;
            return;
        }
        Log::Info("Can go left!");
        --_currentPage;
        _changedPages = true;
    }
    UI_MenuScreen_Phone::OnPlayerMoved(_player, _dir, _selectable, _makeSound, _internalMove);
    _internalMove = false;
    _currentSelectable = _selectable;
    // While an item is held the indexes stay on the cell that it came from, so the description
    // keeps showing that item.
    if (_heldEquip) return;
    // A landing place outside the grid counts as cell 0. Cell 2 on page 1 gives 2 + 8 = 10 as the
    // inventory index.
    _currentSelectableIndex = std::max(GridIndexOf(_selectable), 0);
    _currentAdjustedEquipIndex = _currentSelectableIndex + _currentPage * kCellsPerPage;
    UpdateDisplay();
}

// What a selection does depends on the state: with nothing held it picks up, with the dialog open
// it takes off, and otherwise it puts on. It is refused while a tutorial card is open or the
// phone's own player is missing, dying or dead. AfterSelection runs after all three, so even a
// pick of an empty cell saves the unchanged pair again.
void UI_PhoneScreen_OutfitsV2::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    const Ref<Player> player = PlayerIn(_playerID);
    if (UI_TutorialSlideIn::IsCardOpen() || !player || player->IsDying() || player->IsDead) {
        _makeSound = false;
        return;
    }
    if (!_heldEquip) {
        PickUp(_player, _selectable, _makeSound);
    } else if (_unequipping) {
        TakeOff();
        _makeSound = false;
    } else {
        PutOn(_player, _selectable, _makeSound);
    }
    AfterSelection(_player);
}

// The first of the two steps. A worn item opens the dialog and leaves the cursor where it is; any
// other item sends the cursor to the left worn slot. An empty cell plays its own sound and nothing
// is held.
void UI_PhoneScreen_OutfitsV2::PickUp(int player, const Ref<UI_InputSelectable>& selectable, bool& makeSound) {
    if (selectable) selectable->Select(player);
    const Ref<Data_EquipItem> item = EntryUnderCursor();
    if (!item) {
        TVXAudio::PlayOneShot(_emptySlotSFX);
        makeSound = false;
        return;
    }
    makeSound = true;
    _heldEquip = item;
    // Must come before SetCursor, which overwrites _currentSelectable; PutOn and a cancel use this
    // to return to the cell.
    _lastSelectable = _currentSelectable;
    if (item == _leftSlotEquipped || item == _rightSlotEquipped) {
        if (_equipDialogBox) _equipDialogBox->ToggleEquipDialogBox(true);
        _unequipping = true;
    } else {
        SetCursor(player, _equipSlotLeft);
    }
}

// The second step for an item that is not yet worn. A slot whose name lacks "left", or a null
// slot, counts as the right one. Whatever was in the slot is replaced, and the cursor goes back to
// the cell that the item came from.
void UI_PhoneScreen_OutfitsV2::PutOn(int player, const Ref<UI_InputSelectable>& slot, bool& makeSound) {
    const bool left = slot && Contains(ToLowerAscii(slot->GetObject().Name()), "left");
    (left ? _leftSlotEquipped : _rightSlotEquipped) = _heldEquip;
    const Ref<UI_OutfitEquipSlot>& display = left ? _leftSlotDisplay : _rightSlotDisplay;
    if (display && display->ItemTitle) display->ShowWorn(_heldEquip);
    _heldEquip = nullptr;
    Log::Info("We equipped an item here");
    TVXAudio::PlayOneShot(_equipItemSFX);
    makeSound = false;
    SetCursor(player, _lastSelectable);
    if (const Ref<AchievementTracker> achievements = AchievementTracker::Instance())
        achievements->SetAchievementPercentComplete(AchievementList::OutfitEquipped, 1);
}

// Needs _heldEquip, which tells it the side to clear, so the callers set it first. The left slot
// is tested first and at most one slot is emptied. This changes only the screen's own state;
// AfterSelection has to follow to store the result.
void UI_PhoneScreen_OutfitsV2::TakeOff() {
    _lastSelectable = nullptr;
    if (_equipDialogBox) _equipDialogBox->ToggleEquipDialogBox(false);
    _unequipping = false;
    Log::Info("We unequipped an item here");
    TVXAudio::PlayOneShot(_unequipItemSFX);
    if (_heldEquip == _leftSlotEquipped) {
        _leftSlotEquipped = nullptr;
        if (_leftSlotDisplay) _leftSlotDisplay->ClearDisplay();
    } else if (_heldEquip == _rightSlotEquipped) {
        _rightSlotEquipped = nullptr;
        if (_rightSlotDisplay) _rightSlotDisplay->ClearDisplay();
    }
    _heldEquip = nullptr;
}

// The worn pair is stored before the HUD is refreshed, so that the HUD does not update from the
// previous items. _currentAdjustedEquipIndex is left alone, which keeps the description on the
// same item.
void UI_PhoneScreen_OutfitsV2::AfterSelection(int player) {
    EquipItemsOnPlayer(player);
    UpdateDisplay();
    _currentSelectableIndex = -1;
    if (const Ref<UI_HUDManager> hud = UI_HUDManager::Instance()) hud->UpdatePlayerHUD();
}

// Hands both slots over together, so the attributes and the save hold the same pair. The rumble
// goes to the player who made the selection, while the items go to this phone's character.
void UI_PhoneScreen_OutfitsV2::EquipItemsOnPlayer(int player) {
    if (const Ref<PlayerAttributes> attributes = PlayerAttributes::Instance())
        attributes->Of(_playerCharacter).Equips = {_leftSlotEquipped, _rightSlotEquipped};
    if (const Ref<RumbleDefs> presets = RumbleDefs::instance())
        Rumble::RumbleController(player, presets->UI_ScreenlockAccessoryEquip);
    const auto nameOf = [](const Ref<Data_EquipItem>& item) { return item ? item->Name() : std::string(); };
    // Saves two names every time, with an empty string for an empty slot, so that positions keep
    // their meaning: an item worn only on the right is saved as an empty string followed by its
    // name. The list is newly made, so one handed out earlier does not change.
    PersistentData::Instance()->EquippedItems.Set(
        _playerCharacter,
        std::make_shared<std::vector<std::string>>(std::vector{nameOf(_leftSlotEquipped), nameOf(_rightSlotEquipped)}));
}

// With an item held this cancels the step and stays on the page; the worn pair has not been
// touched yet, so there is nothing to undo. Only without a held item does the base class get the
// call.
void UI_PhoneScreen_OutfitsV2::OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    if (SilencedByCard(_makeSound)) return;
    if (!_heldEquip) {
        UI_MenuScreen_Phone::OnPlayerDeselected(_player, _selectable, _makeSound);
        return;
    }
    _heldEquip = nullptr;
    if (_unequipping) {
        _unequipping = false;
        if (_equipDialogBox) _equipDialogBox->ToggleEquipDialogBox(false);
    } else {
        // The cursor was moved to a worn slot when the item was picked up and has to return. In
        // the dialog branch it had not left its cell.
        SetCursor(_player, _lastSelectable);
    }
    _makeSound = true;
    UpdateDisplay();
}

// Changing the input device starts the page afresh: the held item is let go, the dialog closes and
// the first page returns.
void UI_PhoneScreen_OutfitsV2::OnIsGamepadActiveChanged(bool _isGamepadActive) {
    Reset();
    UI_MenuScreen_Phone::OnIsGamepadActiveChanged(_isGamepadActive);
}

// Touching a cell moves the cursor there without picking anything up. While an item is held the
// indexes stay put, so a touch cannot change which cell the held item belongs to.
void UI_PhoneScreen_OutfitsV2::OnTouchMoved(Ref<UI_InputSelectable> _selectable) {
    UI_MenuScreen_Phone::OnTouchMoved(_selectable);
    Log::Info("slot moved");
    if (_heldEquip) {
        Log::Info("held equip");
        return;
    }
    const int grid = GridIndexOf(_selectable);
    if (grid == -1) return;
    Log::Info("was outfit slot");
    // The indexes must be set before the hover call below, which redraws the description from
    // them.
    _currentSelectableIndex = grid;
    _currentAdjustedEquipIndex = grid + _currentPage * kCellsPerPage;
    _currentSelectable = _selectable;
    HandleSelectableHover(0, _selectable);
    UpdateTapButtons();
    // Still needed after the hover call, which skips its redraw when a page has just been changed.
    UpdateDisplay();
}

// Both buttons go off first, so at most one shows: unequip for a worn item, equip for any other,
// and none for an empty cell. Call it after each change to the worn pair or the cursor.
void UI_PhoneScreen_OutfitsV2::UpdateTapButtons() {
    if (_tapEquipButton) _tapEquipButton->SetActive(false);
    if (_tapUnequipButton) _tapUnequipButton->SetActive(false);
    const Ref<Data_EquipItem> item = EntryUnderCursor();
    if (!item) return;
    const bool worn = item == _leftSlotEquipped || item == _rightSlotEquipped;
    if (const Ref<SceneObject>& button = worn ? _tapUnequipButton : _tapEquipButton) button->SetActive(true);
}

// The touch form of picking up: it holds the item and points at the left slot, and OnTapEquipSlot
// finishes the step. Nothing is saved yet because the worn pair has not changed.
void UI_PhoneScreen_OutfitsV2::OnTapEquip() {
    const Ref<Data_EquipItem> item = EntryUnderCursor();
    if (!item) return;
    _heldEquip = item;
    _lastSelectable = _currentSelectable;
    SetCursor(0, _equipSlotLeft);
}

// A finger on this phone dresses this phone's player, never the first slot's.
void UI_PhoneScreen_OutfitsV2::OnTapEquipSlot(Ref<UI_InputSelectable> slot) {
    // Without this test OnPlayerSelected would treat a tap on a worn slot as a new pick of the
    // item at the cursor.
    if (!_heldEquip) return;
    bool makeSound = true;
    OnPlayerSelected(_playerID, slot, makeSound);
    // The item at the cursor may be worn now, so the equip button has to give way to the unequip
    // button.
    UpdateTapButtons();
}

// Takes the item off directly, without the dialog. The item is held just long enough for TakeOff
// to find its side, and the test before it keeps an item that is not worn from playing the unequip
// sound.
void UI_PhoneScreen_OutfitsV2::OnTapUnequip() {
    const Ref<Data_EquipItem> item = EntryUnderCursor();
    if (!item || (item != _leftSlotEquipped && item != _rightSlotEquipped)) return;
    _heldEquip = item;
    TakeOff();
    UpdateTapButtons();
    AfterSelection(_playerID);
}

void UI_PhoneScreen_OutfitsV2::OnTapAccessoryPage(int page) {
    // Accepts pages 0 to _pageCount - 1, so 0 to 2 for three pages. The lower bound of 1 lets page
    // 0 stay valid when the inventory is empty.
    if (page == _currentPage || page < 0 || page >= std::max(_pageCount, 1)) return;
    _currentPage = page;
    // Makes the UpdateDisplay call below run the animated switch instead of redrawing at once.
    _changedPages = true;
    UpdateTapButtons();
    UpdateDisplay();
}

} // namespace TVX
