/*
 * Fills the character page of a phone from its player's inventory and attributes, and lets that
 * player eat dishes from the grid. Reset ties the page to a player: it reads the player number,
 * finds that character's useables, then draws the grid and the meters; until it has found an
 * inventory, the grid stays undrawn. A selectable, its display slot and the inventory item behind
 * it share one index, and _describedSlot holds the index that the description panel shows. Stick
 * moves and touches meet in HoverAndDescribe, while button presses, touch presses and the use
 * button meet in OnPlayerSelected, which takes the dish away, applies it and refreshes the page.
 */
#include "game/phone/UI_PhoneScreen_CharacterV2.h"

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/util/LerpTool.h"
#include "game/hud/player/UI_Meter.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/inventory/Helper_ApplyItemToPlayer.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/inventory/PlayerInventory.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/phone/UI_BaseDisplayItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

// Looked for inside the English names of both the carried dishes and the quest entries, so
// GiveToQuest works the same whatever language the page is shown in.
constexpr const char* kQuestFood = "Rara Ruzura";
// When a dish adds to this many attributes, ShowBonus writes one phrase in place of the list.
constexpr int kAllStats = 6;
// Measured from the meter, since each plus is created as a child of its row's StatMeter.
constexpr Vec2 kStatPlusPlace{20, 0};

// The enum value is used directly as the index, so the names must stand in the order of the
// enumerators, and a new enumerator needs a name here as well.
std::string_view AbbreviationOf(PlayerAttributeEnumAbrev stat) {
    static constexpr std::string_view kNames[] = {"ST", "SP", "AG", "WP", "AT", "LK"};
    return kNames[static_cast<size_t>(stat)];
}

} // namespace

REGISTER_TYPE(UI_ExperienceTable);
REGISTER_TYPE(UI_PhoneScreen_CharacterV2, UI_MenuScreen_Phone);

void UI_ExperienceTable::Describe(Type<UI_ExperienceTable>& type) {
    type.Field("_currentLevelText", &UI_ExperienceTable::_currentLevelText)
        .Field("_currentExpText", &UI_ExperienceTable::_currentExpText)
        .Field("_nextExpText", &UI_ExperienceTable::_nextExpText)
        .Field("_levelFill", &UI_ExperienceTable::_levelFill);
}

// Pads the numbers with zeros to a fixed width. Level 7 with 150 of 600 points reads "07",
// "000150" and "000600", and the bar fills to 150 / 600 = 0.25.
void UI_ExperienceTable::UpdateDisplay(int currentEXP, int nextEXP, int currentLevel) {
    if (_currentLevelText) _currentLevelText->SetText(fmt::format("{:02}", currentLevel));
    // At the level cap there is nothing left to gather, so both numbers read as zeros and the bar
    // stands full, whatever amounts are passed in.
    const bool capped = currentLevel >= kMaxPlayerLevel;
    if (_nextExpText) _nextExpText->SetText(capped ? "000000" : fmt::format("{:06}", nextEXP));
    if (_currentExpText) _currentExpText->SetText(capped ? "000000" : fmt::format("{:06}", currentEXP));
    // A next amount of zero or less also gives a full bar, which keeps the division from running
    // on zero. The casts matter too: whole-number division would give 0 until the bar was full.
    if (_levelFill)
        _levelFill->SetFillAmount(
            capped || nextEXP <= 0 ? 1.0f : static_cast<float>(currentEXP) / static_cast<float>(nextEXP));
}

void UI_PhoneScreen_CharacterV2::CharacterStat::Describe(Type<CharacterStat>& type) {
    type.Field("StatMeter", &CharacterStat::StatMeter)
        .Field("StatToWatch", &CharacterStat::StatToWatch)
        .Field("StatBarColor", &CharacterStat::StatBarColor);
}

void UI_PhoneScreen_CharacterV2::CharacterStat::SetStatMeterColor() const {
    if (StatMeter) StatMeter->SetSliderColor(StatBarColor);
}

// UpdateInventoryDisplay is registered through a lambda because it has two overloads, and its bare
// member pointer would be ambiguous. The registered form is the delayed one.
void UI_PhoneScreen_CharacterV2::Describe(Type<UI_PhoneScreen_CharacterV2>& type) {
    type.Field("_portaitImage", &UI_PhoneScreen_CharacterV2::_portaitImage)
        .Field("_characterPortraits", &UI_PhoneScreen_CharacterV2::_characterPortraits)
        .Field("_experienceTable", &UI_PhoneScreen_CharacterV2::_experienceTable)
        .Field("_characterStats", &UI_PhoneScreen_CharacterV2::_characterStats)
        .Field("_statPlusTemplate", &UI_PhoneScreen_CharacterV2::_statPlusTemplate)
        .Field("_statPlusSpawnWaitTime", &UI_PhoneScreen_CharacterV2::_statPlusSpawnWaitTime)
        .Field("_descItemImage", &UI_PhoneScreen_CharacterV2::_descItemImage)
        .Field("_descItemName", &UI_PhoneScreen_CharacterV2::_descItemName)
        .Field("_descItemDescription", &UI_PhoneScreen_CharacterV2::_descItemDescription)
        .Field("_descItemBonus", &UI_PhoneScreen_CharacterV2::_descItemBonus)
        .Field("_blankImage", &UI_PhoneScreen_CharacterV2::_blankImage)
        .Field("_zodirEatSFX", &UI_PhoneScreen_CharacterV2::_zodirEatSFX)
        .Field("_ridozeEatSFX", &UI_PhoneScreen_CharacterV2::_ridozeEatSFX)
        .Field("_vadiEatSFX", &UI_PhoneScreen_CharacterV2::_vadiEatSFX)
        .Field("_tobiruEatSFX", &UI_PhoneScreen_CharacterV2::_tobiruEatSFX)
        .Field("_emptySlotSFX", &UI_PhoneScreen_CharacterV2::_emptySlotSFX)
        .Field("_touchUseItemButton", &UI_PhoneScreen_CharacterV2::_touchUseItemButton)
        .Method("UpdateInventoryDisplay", [](UI_PhoneScreen_CharacterV2& self) { self.UpdateInventoryDisplay(); })
        .Method("OnTouchUseSelected", &UI_PhoneScreen_CharacterV2::OnTouchUseSelected);
}

// Rejects a page whose stat rows are missing or out of order. CoShowStatPlus picks a row by its
// position alone, so with two rows swapped a plus for one stat would rise from the meter of
// another.
void UI_PhoneScreen_CharacterV2::Check() {
    static constexpr PlayerAttributeEnum kOrder[] = {PlayerAttributeEnum::Stamina, PlayerAttributeEnum::Attack,
                                                     PlayerAttributeEnum::Weapons, PlayerAttributeEnum::Special,
                                                     PlayerAttributeEnum::Agility, PlayerAttributeEnum::Luck};
    // The size is compared first, and the loop stops at the first mismatch, so a short list is
    // never indexed past its end.
    bool ordered = _characterStats.size() == std::size(kOrder);
    for (size_t i = 0; ordered && i < std::size(kOrder); ++i) ordered = _characterStats[i].StatToWatch == kOrder[i];
    if (!ordered)
        GetObject().Source().Fail("the character page needs six stat rows in the order ST, AT, WP, SP, AG, LK");
    // CoShowStatPlus instantiates this template without testing it, so its absence has to be
    // caught here.
    if (!_statPlusTemplate) GetObject().Source().Fail("the character page needs its rising plus text");
}

// The player number comes from the PlayerInput that sits on the screen manager's object. Reset
// reads it again, so a number that changes while the page stays enabled is still picked up.
void UI_PhoneScreen_CharacterV2::OnEnable() {
    UI_MenuScreen_Phone::OnEnable();
    if (_screenManager) {
        if (const Ref<PlayerInput> input = _screenManager->GetObject().GetComponent<PlayerInput>())
            _playerID = input->PlayerID();
    }
}

// Gives null when there is no player manager, when the number is neither 0 nor 1, or when the slot
// holds no player. Callers have to test the result.
Ref<Player> UI_PhoneScreen_CharacterV2::OwnPlayer(int player) const {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players || player < 0 || player > 1) return nullptr;
    return players->Players().at(static_cast<size_t>(player));
}

// Rebinds the page to its player and redraws it. The order matters: the player number leads to the
// inventory, and the hovered slot decides which item UpdateInventoryDisplay describes, so both are
// settled before the drawing at the end.
void UI_PhoneScreen_CharacterV2::Reset() {
    // Tested before the base class resets, so that without an inventory the page is left as it was
    // instead of half reset.
    if (!PlayerGlobalInventory::instance()) {
        Log::Error("UI_PhoneScreen_CharacterV2. PlayerGlobalInventory.instance is NULL");
        return;
    }
    UI_MenuScreen_Phone::Reset();
    // The slots are taken further down, by UpdateInventoryDisplay, so the first Reset finds this
    // list empty and skips the block. Later ones put the hover back on the first slot.
    if (!_selectableSlots.empty() && _selectableSlots[0]) {
        // Every slot loses its hover before the first one gains it; otherwise the slot left
        // hovered last time would stay lit and be described as well.
        for (const Ref<UI_InventoryItemDisplay>& slot : _selectableSlots) {
            if (slot && slot->InputSelectable()) slot->InputSelectable()->SetHovering(false);
        }
        const Ref<UI_InputSelectable> first = _selectableSlots[0]->InputSelectable();
        if (first) first->SetHovering(true);
        Manager().SetCurrentSelectable(first);
    }
    if (const Ref<PlayerInput> input = Manager().GetObject().GetComponent<PlayerInput>()) _playerID = input->PlayerID();
    // The useables belong to the character, not to the player slot, so a player who has changed
    // character gets another inventory here. With no player in the slot the earlier inventory is
    // kept.
    if (const Ref<Player> player = OwnPlayer(_playerID))
        _playerInventory =
            PlayerGlobalInventory::instance()->Of(player->ClassNameToPlayerCharacter()).UseablesInventory;
    if (const Ref<GlobalSettings> settings = GlobalSettings::instance(); settings && _portaitImage) {
        // The portraits must be listed in the order of the character enum. A character beyond the
        // end of the list leaves the portrait as it is.
        const auto index = static_cast<size_t>(settings->GetPlayerCharacter(_playerID));
        if (index < _characterPortraits.size()) _portaitImage->SetSprite(_characterPortraits[index]);
    }
    // Drawn at once instead of two frames later, so the page does not open on old contents.
    UpdateInventoryDisplay(false);
    SetStats();
}

// Turns a grid index into the item at the same place in the inventory. Gives null for -1, for an
// index past the last item and before an inventory has been found, so callers can pass an
// unchecked index.
Ref<Data_InventoryItem> UI_PhoneScreen_CharacterV2::ItemAt(int index) const {
    if (!_playerInventory || index < 0 || index >= static_cast<int>(_playerInventory->Items().size())) return nullptr;
    return _playerInventory->Items()[static_cast<size_t>(index)].As<Data_InventoryItem>();
}

// Brings locks, pictures and description in line with the inventory. With wait set it only starts
// a routine, which comes back here two frames later with wait off.
void UI_PhoneScreen_CharacterV2::UpdateInventoryDisplay(bool wait) {
    if (wait) {
        StartRoutine(CoRefreshAfterFrames());
        return;
    }
    if (!_playerInventory) return;
    const int open = _playerInventory->MaxItemCount();
    // Happens while the list is still empty, which means on the first drawing; from then on the
    // slots are kept and just their locks change.
    if (_selectableSlots.empty()) TakeSlots(open);
    // Touches only the slots whose lock is out of step. With 8 slots and a MaxItemCount of 4,
    // slots 0 to 3 end up open and 4 to 7 locked; if the count grows to 5, slot 4 alone is
    // unlocked.
    for (int i = 0; i < static_cast<int>(_selectableSlots.size()); ++i) {
        const Ref<UI_InventoryItemDisplay>& slot = _selectableSlots[i];
        if (!slot) continue;
        if (i < open && !slot->Unlocked()) slot->UnlockItem(false);
        if (i >= open && slot->Unlocked()) slot->LockItem();
    }
    // Comes before ItemAt reads the list below, so the pictures are drawn from its result.
    _playerInventory->MatchInventoryToCount();
    for (int i = 0; i < open && i < static_cast<int>(_selectableSlots.size()); ++i) {
        const Ref<UI_InventoryItemDisplay>& slot = _selectableSlots[i];
        if (!slot) continue;
        const Ref<Data_InventoryItem> item = ItemAt(i);
        if (item) {
            slot->SetItemDisplay(item->ItemSpriteUI(), kWhite);
        } else {
            // An open slot without an item needs the blank picture set explicitly, or the dish
            // that was just eaten would stay visible.
            slot->SetItemDisplay(_blankImage, kClear);
        }
        // The hovered slot may hold something else now, so its description is written again. If
        // the slot has become empty, SetItemDescription puts _describedSlot back to -1 after this
        // line has set it.
        if (slot->InputSelectable() && slot->InputSelectable()->Hovering()) {
            _describedSlot = i;
            SetItemDescription(item);
        }
    }
}

// Builds _selectableSlots in step with _selectables. A selectable without an item display still
// adds a null entry, because leaving it out would shift later slots against the inventory index.
void UI_PhoneScreen_CharacterV2::TakeSlots(int open) {
    for (const Ref<UI_InputSelectable>& selectable : _selectables) {
        _selectableSlots.push_back(selectable ? selectable->GetComponent<UI_InventoryItemDisplay>() : nullptr);
    }
    // Locking comes first for the whole grid, so the slots start from one known state whatever the
    // layout had them set to.
    for (const Ref<UI_InventoryItemDisplay>& slot : _selectableSlots) {
        if (slot) slot->LockItem();
    }
    for (int i = 0; i < open && i < static_cast<int>(_selectableSlots.size()); ++i) {
        if (_selectableSlots[i]) _selectableSlots[i]->UnlockItem(false);
    }
}

Routine UI_PhoneScreen_CharacterV2::CoRefreshAfterFrames() {
    co_await NextFrame();
    co_await NextFrame();
    UpdateInventoryDisplay(false);
}

// Reads the levels afresh each time, so it must run after an item has been applied for the meters
// to show the gain. Does nothing without a player or attributes.
void UI_PhoneScreen_CharacterV2::SetStats() {
    const Ref<Player> player = OwnPlayer(_playerID);
    const Ref<PlayerAttributes> attributes = PlayerAttributes::Instance();
    if (!player || !attributes) return;
    const PlayerCharacters character = player->ClassNameToPlayerCharacter();
    for (const CharacterStat& row : _characterStats) {
        if (!row.StatMeter) continue;
        const int level = attributes->GetStatLevel(row.StatToWatch, character);
        const int cap = attributes->GetMaxStatLevel(row.StatToWatch, character);
        row.StatMeter->SetStatValue(level);
        // The meter takes a share of the cap: level 3 of 12 gives 0.25. A cap of zero shows an
        // empty meter instead of dividing by it.
        row.StatMeter->SetValue(cap > 0 ? static_cast<float>(level) / static_cast<float>(cap) : 0);
        row.SetStatMeterColor();
    }
    if (_experienceTable)
        _experienceTable->UpdateDisplay(attributes->CurrentXPAmount(character), attributes->NextXPAmount(character),
                                        attributes->CurrentLevel(character));
}

// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& UI_PhoneScreen_CharacterV2::BonusText() const {
    static const std::string kNone;
    return _descItemBonus ? _descItemBonus->GetText() : kNone;
}

// Shows the item in the panel, or empties the panel for null. It leaves _describedSlot alone for a
// real item, so the caller must have set that already.
void UI_PhoneScreen_CharacterV2::SetItemDescription(Ref<Data_InventoryItem> item) {
    // The use button is up just while there is an item to eat.
    if (_touchUseItemButton) _touchUseItemButton->SetActive(item != nullptr);
    if (!item) return ClearItemDescription();
    const Localizer& localizer = *Localizer::instance();
    if (_descItemImage) {
        _descItemImage->SetSprite(item->ItemSpriteUI());
        // ClearItemDescription made the picture transparent, so the colour must be restored along
        // with the sprite.
        _descItemImage->SetColor(kWhite);
    }
    if (_descItemName)
        _descItemName->SetText(
            localizer.GetTranslatedKey(item->ItemName(), FontType::KOMTITA_BlueOutline, *_descItemName));
    if (_descItemDescription)
        _descItemDescription->SetText(
            localizer.GetTranslatedKey(item->ItemDescription(), FontType::KOMTXTB, *_descItemDescription));
    if (_descItemBonus) ShowBonus(item);
}

// Besides emptying the panel, this sets _describedSlot to -1, which makes OnTouchUseSelected
// ignore a press.
void UI_PhoneScreen_CharacterV2::ClearItemDescription() {
    _describedSlot = -1;
    if (_descItemImage) {
        _descItemImage->SetSprite(_blankImage);
        _descItemImage->SetColor(kClear);
    }
    for (const Ref<Text>& text : {_descItemName, _descItemDescription, _descItemBonus}) {
        if (text) text->SetText("");
    }
}

// Relies on the caller having tested _descItemBonus. A dish with a StaminaRegen of 20 that adds 2
// to AT reads "ST + 20%, AT + 2"; the attributes follow the order of their enum, since the map is
// sorted by it.
void UI_PhoneScreen_CharacterV2::ShowBonus(const Ref<Data_InventoryItem>& item) {
    const Localizer& localizer = *Localizer::instance();
    const Ref<Player> player = OwnPlayer(_playerID);
    if (!player ||
        !PlayerGlobalInventory::instance()->HaveYouConsumedThis(item, player->ClassNameToPlayerCharacter())) {
        _descItemBonus->SetText("???");
        return;
    }
    // The line takes the language's face whether or not it holds a translated word.
    localizer.GetFontAssetMaterial(FontType::KOMTXTB).ApplyTo(*_descItemBonus);
    std::string bonus = fmt::format("ST + {}%", item->StaminaRegen());
    const std::map<PlayerAttributeEnumAbrev, int> added = item->GetAddedAttributes();
    // Counts the attributes and not their amounts, so a dish that raises all six unevenly is shown
    // with the same phrase.
    if (static_cast<int>(added.size()) == kAllStats) {
        bonus += ", " + localizer.GetTranslatedKey("LBL_PHONE_ALL_STATS");
    } else {
        for (const auto& [stat, value] : added) bonus += fmt::format(", {} + {}", AbbreviationOf(stat), value);
    }
    _descItemBonus->SetText(bonus);
}

// Probes a move before it is made. The base class is asked only if the neighbour in that direction
// is an unlocked slot, so a move towards a locked slot or off the grid goes no further than here.
void UI_PhoneScreen_CharacterV2::OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                                          bool& _makeSound, bool& _internalMove) {
    if (SilencedByCard(_makeSound, _internalMove)) return;
    if (!_selectable) return;
    const Ref<UI_InputSelectable> next = _selectable->GetNextNav(_dir);
    const Ref<UI_InventoryItemDisplay> slot = next ? next->GetComponent<UI_InventoryItemDisplay>() : nullptr;
    if (slot && slot->Unlocked())
        UI_MenuScreen_Phone::OnPlayerMovedDoubleCheck(_player, _dir, _selectable, _makeSound, _internalMove);
}

// Toggles every selectable so that the one at the index is left hovered. The index is stored
// before the description is set, because an empty slot must end with _describedSlot at -1, and the
// other order would overwrite that.
void UI_PhoneScreen_CharacterV2::HoverAndDescribe(int player, int index) {
    for (int i = 0; i < static_cast<int>(_selectables.size()); ++i) {
        if (_selectables[i]) _selectables[i]->ToggleHover(player, i == index);
    }
    _describedSlot = index;
    SetItemDescription(ItemAt(index));
}

void UI_PhoneScreen_CharacterV2::OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable,
                                               bool& _makeSound, bool& _internalMove) {
    if (SilencedByCard(_makeSound, _internalMove)) return;
    // A locked slot is never reached: the probe has refused it, and the move must not bypass that.
    const Ref<UI_InputSelectable> next = _selectable ? _selectable->GetNextNav(_dir) : nullptr;
    const Ref<UI_InventoryItemDisplay> slot = next ? next->GetComponent<UI_InventoryItemDisplay>() : nullptr;
    if (!slot || !slot->Unlocked()) {
        _makeSound = false;
        return;
    }
    // _selectable is passed by reference, so the search below has to follow this call: it then
    // finds the slot on which the base class left the selection, and that index is described.
    UI_MenuScreen_Phone::OnPlayerMoved(_player, _dir, _selectable, _makeSound, _internalMove);
    const auto found = std::ranges::find(_selectables, _selectable);
    if (found != _selectables.end()) HoverAndDescribe(_player, static_cast<int>(found - _selectables.begin()));
}

// The base class sees every touch, but a locked slot is neither hovered nor described by this
// page.
void UI_PhoneScreen_CharacterV2::OnTouchMoved(Ref<UI_InputSelectable> _selectable) {
    UI_MenuScreen_Phone::OnTouchMoved(_selectable);
    const Ref<UI_InventoryItemDisplay> slot =
        _selectable ? _selectable->GetComponent<UI_InventoryItemDisplay>() : nullptr;
    if (!slot || !slot->Unlocked()) return;
    const auto found = std::ranges::find(_selectables, _selectable);
    if (found != _selectables.end()) HoverAndDescribe(0, static_cast<int>(found - _selectables.begin()));
}

// A finger on this phone acts for this phone's player, whichever slot it is.
void UI_PhoneScreen_CharacterV2::OnTouchPressed(Ref<UI_InputSelectable> _selectable) {
    // OnPlayerSelected answers through this flag; the touch path has no caller to hand the answer
    // to, so it is dropped.
    bool makeSound = true;
    OnPlayerSelected(_playerID, _selectable, makeSound);
}

// Presses the selectable behind the described item, so the button obeys the same checks as a press
// on the slot itself. With nothing described the index is -1 and the press is ignored.
void UI_PhoneScreen_CharacterV2::OnTouchUseSelected() {
    if (_describedSlot < 0 || _describedSlot >= static_cast<int>(_selectables.size())) return;
    OnTouchPressed(_selectables[static_cast<size_t>(_describedSlot)]);
}

// Eats the chosen dish. It refuses first and changes things later: by the time the inventory is
// touched, the player is known to be alive, the slot open and the item present.
void UI_PhoneScreen_CharacterV2::OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) {
    const Ref<Player> player = OwnPlayer(_player);
    if (UI_TutorialSlideIn::IsCardOpen() || !player || player->IsDying() || player->IsDead) {
        _makeSound = false;
        return;
    }
    const Ref<UI_InventoryItemDisplay> slot =
        _selectable ? _selectable->GetComponent<UI_InventoryItemDisplay>() : nullptr;
    if (!slot || !slot->Unlocked()) {
        _makeSound = false;
        return;
    }
    UI_MenuScreen_Phone::OnPlayerSelected(_player, _selectable, _makeSound);
    // A selectable that is not in the grid gives -1, for which ItemAt returns null, so it is
    // treated like an empty slot.
    const auto found = std::ranges::find(_selectables, _selectable);
    const int index = found == _selectables.end() ? -1 : static_cast<int>(found - _selectables.begin());
    // Fetched before the dish leaves the inventory: the index no longer stands for it afterwards,
    // while the effect and the rising pluses still need it.
    const Ref<Data_InventoryItem> item = ItemAt(index);
    if (!item) {
        TVXAudio::PlayOneShot(_emptySlotSFX);
        Log::Info("There is no item here! Vibrate phone unhappily?");
        return;
    }
    Log::Info("Player {} used {}", _player, item->ItemName());

    // Exactly one of the two takes the dish: RemoveQuantumItem inside GiveToQuest, or RemoveItem
    // here. GiveToQuest has to run first, as it counts the dishes while this one is still among
    // them.
    if (!GiveToQuest(*item)) _playerInventory->RemoveItem(index);
    UpdateInventoryDisplay(true);
    TVXAudio::PlayOneShot(EatSoundOf(player->ClassName));
    // The pluses rise only if the helper reports true. SetStats comes after this call, so that the
    // meters show the levels the dish has just raised.
    if (Helper_ApplyItemToPlayer::ApplyItemToPlayer(player->ClassNameToPlayerCharacter(), item))
        StartRoutine(CoShowStatPlus(item));
    SetStats();
    _makeSound = true;
}

// Three things must hold: the dish is the quest food, the quest inventory has an entry of that
// name, and it is the last one carried. With two carried, eating the first returns false and it is
// removed as usual; eating the second hands it to the quest.
bool UI_PhoneScreen_CharacterV2::GiveToQuest(Data_InventoryItem& item) {
    if (!Contains(item.ItemNameEnglish(), kQuestFood)) return false;
    const Ref<QuestManager> quests = QuestManager::instance();
    const bool questActive = quests && quests->QuestInventory &&
                             std::ranges::any_of(quests->QuestInventory->Items(), [](const Ref<Data_Item>& quest) {
                                 return quest && Contains(quest->ItemNameEnglish(), kQuestFood);
                             });
    // The dish being eaten is still in the inventory and counts itself, so a count of 1 means that
    // no other is left.
    const auto carried = std::ranges::count_if(_playerInventory->Items(), [](const Ref<Data_Item>& carriedItem) {
        return carriedItem && Contains(carriedItem->ItemNameEnglish(), kQuestFood);
    });
    if (!questActive || carried != 1) return false;
    quests->RemoveQuantumItem(item);
    return true;
}

// Compares the whole class name, upper and lower case included. Any other name gets kNone, which
// is static because a reference is returned.
const std::string& UI_PhoneScreen_CharacterV2::EatSoundOf(const std::string& eater) const {
    static const std::string kNone;
    return eater == "Zodir"    ? _zodirEatSFX
           : eater == "Ridoze" ? _ridozeEatSFX
           : eater == "Vadi"   ? _vadiEatSFX
           : eater == "Tobiru" ? _tobiruEatSFX
                               : kNone;
}

// Raises one plus after another from the rows that the dish improves. With the default wait, a
// dish with 1 AT and 2 LK shows "+1 AT" at once and "+2 LK" 0.2 seconds later. The item is taken
// by value, so the routine holds its own reference across the waits.
Routine UI_PhoneScreen_CharacterV2::CoShowStatPlus(Ref<Data_InventoryItem> item) {
    // Must keep the order that Check demands of _characterStats, since the position here is the
    // row there.
    const std::pair<int, const char*> bonuses[] = {{item->Stat_ST(), "ST"}, {item->Stat_AT(), "AT"},
                                                   {item->Stat_WP(), "WP"}, {item->Stat_SP(), "SP"},
                                                   {item->Stat_AG(), "AG"}, {item->Stat_LK(), "LK"}};
    for (size_t row = 0; row < std::size(bonuses); ++row) {
        const auto [amount, name] = bonuses[row];
        // Stats without a gain are passed over before the wait, so they leave no gap between two
        // pluses.
        if (amount <= 0 || row >= _characterStats.size() || !_characterStats[row].StatMeter) continue;
        const Ref<SceneObject> plus = Instantiate(_statPlusTemplate, &_characterStats[row].StatMeter->GetObject());
        RectTransform::Of(*plus).SetAnchoredPosition(kStatPlusPlace);
        if (const Ref<LerpTool> tween = plus->GetComponent<LerpTool>()) tween->Begin();
        if (const Ref<Text> text = plus->GetComponentInChildren<Text>())
            text->SetText(fmt::format("+{} {}", amount, name));
        // Counted in real seconds, because dishes are eaten while game time stands still.
        co_await RealSeconds(_statPlusSpawnWaitTime);
    }
}

} // namespace TVX
