#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/localization/TextKey.h"
#include "game/phone/UI_MenuScreen_Phone.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace TVX {

class ButtonPromptOnStart;
class Data_EquipItem;
class PlayerInventory;

/// One cell of the outfits grid. Its children are the frame, the worn mark, the cursor mark, the item's picture and
/// the new mark; a change of content shrinks the picture away and grows the new one back.
class UI_OutfitSlot : public Component {
public:
    enum class DisplayState { Shrinking, Expanding, Idle };

    static void Describe(Type<UI_OutfitSlot>& type);

    void DoDelayedItemSwitch(Ref<Sprite> sprite, bool showItem, bool unlocked, bool equipped);
    /// Switches to an empty cell.
    void DoDelayedItemSwitch() { DoDelayedItemSwitch(nullptr, false, false, false); }
    void ToggleEquipped(bool equipped);
    void ToggleSelect(bool selected);
    void ToggleItemDisplay(bool shown);
    void SetItemSprite(Ref<Sprite> sprite);
    void ToggleUnlockSprite(bool shown);

private:
    void Start() override;
    void Update() override;

    void TakeChildren();
    Routine HideUnlockLater();

    float _shrinkTime = 0.06f;
    Curve _shrinkCurve = Curve::Linear(0, 1, 1, 0);
    float _expandTime = 0.1f;
    Curve _expandCurve = Curve::Linear(0, 0, 1, 1);
    Vec2 _startSizeDelta{};
    float _shrinkTimer = 0;
    float _expandTimer = 0;
    Ref<SceneObject> _equippedHighlight;
    Ref<SceneObject> _selectedHighlight;
    Ref<Image> _item;
    Ref<RectTransform> _itemRect;
    Ref<SceneObject> _unlockIcon;
    /// The picture that the cell was authored with, shown for an accessory that has none of its own.
    Ref<Sprite> _noPicture;
    float _delayToggleUnlockTime = 0.5f;
    DisplayState _state = DisplayState::Idle;
    Ref<Sprite> _nextItem;
    bool _nextShow = false;
    bool _nextUnlocked = false;
    bool _nextEquipped = false;
};

/// The name, description and picture of the accessory under the cursor.
class UI_OutfitDescription : public Component {
public:
    static void Describe(Type<UI_OutfitDescription>& type);

    void UpdateDisplay(const std::string& name, const std::string& description, Ref<Sprite> image);

    Ref<Text> ItemName;
    Ref<Text> ItemDescription;

private:
    Ref<Image> _itemImage;
};

/// The question whether to take a worn accessory off.
class UI_OutfitEquipDialog : public Component {
public:
    static void Describe(Type<UI_OutfitEquipDialog>& type);

    void ToggleEquipDialogBox(bool on);
    void Localize();

private:
    Ref<Text> _unequipField;
    Ref<ButtonPromptOnStart> _yesField;
    Ref<ButtonPromptOnStart> _noField;
    TextKey _unequipThisKey;
};

/// One of the two worn slots: the worn accessory's picture and name.
class UI_OutfitEquipSlot : public Component {
public:
    static void Describe(Type<UI_OutfitEquipSlot>& type);

    void UpdateSlotDisplay(Ref<Sprite> image, const std::string& name);
    void ClearDisplay();
    /// Shows the accessory's picture and its name in the language now chosen; none empties the slot.
    void ShowWorn(const Ref<Data_EquipItem>& item);

    Ref<Text> ItemTitle;

private:
    Ref<Image> _itemImage;
    /// The authored picture, for an accessory that has none of its own.
    Ref<Sprite> _noPicture;
    bool _noPictureTaken = false;
};

/// The dots under the grid, one per page of eight.
class UI_OutfitPageNumber : public Component {
public:
    static constexpr int kMaxPages = 6;

    static void Describe(Type<UI_OutfitPageNumber>& type);

    void ShowPagesDisplay(int pageCount);
    void TogglePageOn(int pageNumber);

private:
    std::array<Ref<Image>, kMaxPages> Pages() const { return {_page0, _page1, _page2, _page3, _page4, _page5}; }

    Ref<Sprite> _currentPage;
    Ref<Sprite> _nonCurrentPage;
    Ref<Image> _page0;
    Ref<Image> _page1;
    Ref<Image> _page2;
    Ref<Image> _page3;
    Ref<Image> _page4;
    Ref<Image> _page5;
};

/// The outfits page of a phone: the accessories that the character owns, eight to a page, and the two worn slots.
/// Picking an accessory and then a slot puts it on; picking a worn one asks whether to take it off.
class UI_PhoneScreen_OutfitsV2 : public UI_MenuScreen_Phone {
public:
    static constexpr int kCellsPerPage = 8;

    static void Describe(Type<UI_PhoneScreen_OutfitsV2>& type);

    void LocalizeStaticTexts() override;
    void Reset() override;
    void HandleSelectableHover(int _player, Ref<UI_InputSelectable> _selectable) override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                       bool& _internalMove) override;
    void OnIsGamepadActiveChanged(bool _isGamepadActive) override;
    void OnTouchMoved(Ref<UI_InputSelectable> _selectable) override;

    void InitializeReferences();
    void RefreshInventory();
    void UpdateDisplay();
    int GetEquipsCount();
    void UpdateTapButtons();
    void EquipItemsOnPlayer(int player);

    void OnTapEquip();
    void OnTapUnequip();
    void OnTapAccessoryPage(int page);
    void OnTapEquipSlot(Ref<UI_InputSelectable> slot);

    int CurrentPage() const { return _currentPage; }
    int PageCount() const { return _pageCount; }
    Ref<Data_EquipItem> Worn(int slot) const { return slot == 0 ? _leftSlotEquipped : _rightSlotEquipped; }
    Ref<Data_EquipItem> Held() const { return _heldEquip; }
    bool Unequipping() const { return _unequipping; }

protected:
    void Check() override;

private:
    Ref<Data_EquipItem> EntryAt(int index) const;
    Ref<Data_EquipItem> EntryUnderCursor() const { return EntryAt(_currentAdjustedEquipIndex); }
    int GridIndexOf(const Ref<UI_InputSelectable>& selectable) const;
    void ShowDescription(bool nameOnly);
    /// Every selectable let go and unhovered, and the first one hovered.
    void ClearSelection();
    /// Takes the character's worn accessories from the save and shows them in their slots.
    void LoadWorn();
    /// Takes the accessory under the cursor in hand, and on to a slot or, for a worn one, to the take-off question.
    void PickUp(int player, const Ref<UI_InputSelectable>& selectable, bool& makeSound);
    /// Wears the accessory in hand in that slot.
    void PutOn(int player, const Ref<UI_InputSelectable>& slot, bool& makeSound);
    void TakeOff();
    void AfterSelection(int player);
    void SetCursor(int player, Ref<UI_InputSelectable> selectable);
    Routine CoSwitchPage();

    std::vector<Ref<UI_OutfitSlot>> _outfitSlots;
    Ref<UI_OutfitDescription> _outfitDescription;
    Ref<UI_InputSelectable> _equipSlotLeft;
    Ref<UI_InputSelectable> _equipSlotRight;
    Ref<UI_OutfitEquipDialog> _equipDialogBox;
    Ref<UI_OutfitPageNumber> _pageNumbers;
    Ref<SceneObject> _tapEquipButton;
    Ref<SceneObject> _tapUnequipButton;
    std::string _equipItemSFX;
    std::string _unequipItemSFX;
    std::string _emptySlotSFX;

    Ref<PlayerInventory> _equipsInventory;
    Ref<UI_OutfitEquipSlot> _leftSlotDisplay;
    Ref<UI_OutfitEquipSlot> _rightSlotDisplay;
    int _equipsCount = 0;
    int _currentPage = 0;
    int _pageCount = 0;
    Ref<UI_InputSelectable> _currentSelectable;
    Ref<UI_InputSelectable> _lastSelectable;
    int _currentSelectableIndex = 0;
    int _currentAdjustedEquipIndex = 0;
    Ref<Data_EquipItem> _heldEquip;
    Ref<Data_EquipItem> _leftSlotEquipped;
    Ref<Data_EquipItem> _rightSlotEquipped;
    bool _unequipping = false;
    bool _changedPages = false;
    bool _justChangedPages = false;
    PlayerCharacters _playerCharacter = PlayerCharacters::Ridoze;
    bool _referencesTaken = false;
};

} // namespace TVX
