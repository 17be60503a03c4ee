#pragma once

#include <string>
#include <vector>

#include "game/phone/UI_MenuScreen_Phone.h"
#include "game/player/PlayerAttributes.h"

namespace engine {
class Image;
class Sprite;
class Template;
class Text;
} // namespace engine

namespace TVX {

class Data_InventoryItem;
class Player;
class PlayerInventory;
class UI_InventoryItemDisplay;
class UI_Meter_CharacterStat;

/// The level, the experience gathered within it and the experience that it asks for.
class UI_ExperienceTable : public Component {
public:
    static void Describe(Type<UI_ExperienceTable>& type);

    void UpdateDisplay(int currentEXP, int nextEXP, int currentLevel);

private:
    Ref<Text> _currentLevelText;
    Ref<Text> _currentExpText;
    Ref<Text> _nextExpText;
    Ref<Image> _levelFill;
};

/// The character page of a phone: the portrait, six stat meters, the level, and a grid of useables that its player
/// eats by choosing them, even while the game stands still.
class UI_PhoneScreen_CharacterV2 : public UI_MenuScreen_Phone {
public:
    /// One stat's meter row.
    struct CharacterStat {
        static void Describe(Type<CharacterStat>& type);

        void SetStatMeterColor() const;

        Ref<UI_Meter_CharacterStat> StatMeter;
        PlayerAttributeEnum StatToWatch = PlayerAttributeEnum::Stamina;
        Color StatBarColor{0, 0, 0, 1};
    };

    static void Describe(Type<UI_PhoneScreen_CharacterV2>& type);

    void Reset() override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                       bool& _internalMove) override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnTouchPressed(Ref<UI_InputSelectable> _selectable) override;
    void OnTouchMoved(Ref<UI_InputSelectable> _selectable) override;

    void UpdateInventoryDisplay(bool wait);
    void UpdateInventoryDisplay() { UpdateInventoryDisplay(true); }
    void SetStats();
    void SetItemDescription(Ref<Data_InventoryItem> item);
    /// The on-screen use button: eats the item that the description shows.
    void OnTouchUseSelected();

    /// The bonus line of the description panel.
    const std::string& BonusText() const;

protected:
    void OnEnable() override;
    void Check() override;

private:
    Ref<Data_InventoryItem> ItemAt(int index) const;
    /// Takes the inventory slots from the selectables, locked but for the first open ones.
    void TakeSlots(int open);
    /// The last dish of its kind that an active quest asks for goes to the quest, not to the eater: says whether it
    /// went.
    bool GiveToQuest(Data_InventoryItem& item);
    const std::string& EatSoundOf(const std::string& eater) const;
    void HoverAndDescribe(int player, int index);
    void ClearItemDescription();
    /// What the dish gives, once this player has eaten one; until then it stays a mystery.
    void ShowBonus(const Ref<Data_InventoryItem>& item);
    Ref<Player> OwnPlayer(int player) const;
    Routine CoRefreshAfterFrames();
    Routine CoShowStatPlus(Ref<Data_InventoryItem> item);

    Ref<Image> _portaitImage;
    std::vector<Ref<Sprite>> _characterPortraits;
    Ref<UI_ExperienceTable> _experienceTable;
    std::vector<CharacterStat> _characterStats;
    Ref<Template> _statPlusTemplate;
    float _statPlusSpawnWaitTime = 0.2f;
    Ref<Image> _descItemImage;
    Ref<Text> _descItemName;
    Ref<Text> _descItemDescription;
    Ref<Text> _descItemBonus;
    Ref<Sprite> _blankImage;
    std::string _zodirEatSFX;
    std::string _ridozeEatSFX;
    std::string _vadiEatSFX;
    std::string _tobiruEatSFX;
    std::string _emptySlotSFX;
    Ref<SceneObject> _touchUseItemButton;

    std::vector<Ref<UI_InventoryItemDisplay>> _selectableSlots;
    Ref<PlayerInventory> _playerInventory;
    /// The slot whose item the description panel shows, -1 for none.
    int _describedSlot = -1;
};

} // namespace TVX
