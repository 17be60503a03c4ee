#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/phone/StoreScreenParts.h"

namespace TVX {

class UI_StoreItemDisplay;

/// A store whose hovered row opens its own question: left and right choose the answer and one confirm buys. A money
/// label at the row shows what was paid, or that the money did not reach. Players take turns by cancelling.
class UI_StoreScreen : public StoreScreenParts {
public:
    static void Describe(Type<UI_StoreScreen>& type);

    static Ref<UI_StoreScreen> Instance() { return _instance; }

    /// As for the other store: the opener pauses the game, and the store lets it run again once closed.
    void ShowStore(int _playerWhoDidIt);
    void LeaveStore();
    void UpdateStoreDisplay();
    /// Opens the question of that row and closes every other one.
    void ToggleItemDialogs(bool _open, Ref<UI_StoreItemDisplay> _row);

    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                       bool& _internalMove) override;

    const std::vector<Ref<UI_StoreItemDisplay>>& SpawnedItems() const { return _spawnedItems; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Update() override;
    void Check() override;

    void ApplyStoreArt() override;
    void BuildRegularList(int slot) override;
    void BuildDojoList(int slot) override;
    void HandControlToShopper() override;
    void OnStoreHidden() override;
    void ResetVisit() override { _playerShopCount = 0; }
    void ClearList();
    Ref<UI_StoreItemDisplay> AddRow(const Ref<Data_Item>& item);
    /// The shopper is done: the other player's turn, or the store closes.
    void EndTurn();
    void Consume(UI_StoreItemDisplay& row, PlayerCharacters character, float price);
    bool Receive(UI_StoreItemDisplay& row, PlayerCharacters character, float price, std::string_view line);
    void PurchaseTail(UI_StoreItemDisplay& row, PlayerCharacters character, float price, bool withEvent);
    void SpawnChaChing(const UI_StoreItemDisplay& row, std::optional<float> amount);
    Ref<UI_StoreItemDisplay> RowOf(const Ref<UI_InputSelectable>& selectable) const;

    static inline Ref<UI_StoreScreen> _instance;

    int _playerShopTarget = 1;
    int _playerShopCount = 0;
    std::vector<Ref<UI_StoreItemDisplay>> _spawnedItems;

    Ref<Template> _chaChingTemplate;
};

} // namespace TVX
