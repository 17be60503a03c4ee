#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/phone/Data_Store.h"

namespace engine {
class Image;
class Scrollbar;
class Text;
} // namespace engine

namespace TVX {

class UI_InputSystem;
class UI_SceneTransitioner;
class UI_StoreItemDisplay;

/// A store whose hovered row opens its own question: left and right choose the answer and one confirm buys. A money
/// label at the row shows what was paid, or that the money did not reach. Players take turns by cancelling.
class UI_StoreScreen : public UI_MenuScreen {
public:
    static void Describe(Type<UI_StoreScreen>& type);

    static Ref<UI_StoreScreen> Instance() { return _instance; }

    /// As for the other store: the opener pauses the game, and the store lets it run again once closed.
    void ShowStore(int _playerWhoDidIt);
    void LeaveStore();
    void UpdateStoreDisplay();
    void ExitGameplay();
    bool IsShowing() const;
    /// Opens the question of that row and closes every other one.
    void ToggleItemDialogs(bool _open, Ref<UI_StoreItemDisplay> _row);

    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                       bool& _internalMove) override;

    const std::vector<Ref<UI_StoreItemDisplay>>& SpawnedItems() const { return _spawnedItems; }

    Ref<Data_Store> StoreDisplayData;
    int CurrentPlayerInput = -1;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Update() override;
    void Check() override;

    void OnFadedToBlack();
    void OnFadedIn();
    void OnFadedOutToLeave();
    void ApplyStoreArt();
    void BuildList(int slot);
    void BuildRegularList();
    void BuildDojoList(int slot);
    void ClearList();
    Ref<UI_StoreItemDisplay> AddRow(const Ref<Data_Item>& item);
    void ResetIntroObjects();
    void ResetScroll();
    void ShowChildren(bool shown);
    void HandControlToShopper();
    /// The shopper is done: the other player's turn, or the store closes.
    void EndTurn();
    void Consume(UI_StoreItemDisplay& row, PlayerCharacters character, float price);
    bool Receive(UI_StoreItemDisplay& row, PlayerCharacters character, float price, std::string_view line);
    void PurchaseTail(UI_StoreItemDisplay& row, PlayerCharacters character, float price, bool withEvent);
    void SpawnChaChing(const UI_StoreItemDisplay& row, std::optional<float> amount);
    void PlayPurchaseLine();
    PlayerCharacters ShopperCharacter(int slot) const;
    PlayerCharacters SettingsCharacter(int slot) const;
    Ref<UI_StoreItemDisplay> RowOf(const Ref<UI_InputSelectable>& selectable) const;
    Routine CoDoIntro(Ref<SceneObject> object, int index);

    static inline Ref<UI_StoreScreen> _instance;

    int _targetPlayerInput = -1;
    int _playerShopTarget = 1;
    int _playerShopCount = 0;
    bool _leaving = false;
    std::vector<Data_Store::StoreDataItem> _storeItems;
    std::vector<Ref<UI_StoreItemDisplay>> _spawnedItems;
    float _scrollbarTargetValue = 1;
    float _scrollbarStartValue = 1;
    float _scrollbarLerpEval = 0;
    std::string _stringPurchaseVO;
    float _timeSincePurchaseVO = 0;
    std::vector<Ref<SceneObject>> _children;
    Ref<UI_SceneTransitioner> _transitioner;
    Ref<UI_InputSystem> _storeInputSystem;

    Ref<Image> _storeBackgroundArt;
    Ref<Image> _storeCounterArt;
    Ref<Image> _npcArt;
    Ref<Image> _player0Art;
    Ref<Image> _player1Art;
    Ref<Text> _storeNameText;
    Ref<Template> _storeItemTemplate;
    Ref<SceneObject> _contentParent;
    Ref<Scrollbar> _scrollbar;
    float _scrollbarLerpTime = 0.2f;
    Ref<Template> _chaChingTemplate;
    bool _slideIn = true;
    float _introTimeBetweenObjects = 0.1f;
    float _introTimeToPosition = 0.4f;
    Curve _introPositionCurve;
    std::vector<Ref<SceneObject>> _introObjectOrder;
    Vec3 _introOffsetPositionOwner{};
    Vec3 _introOffsetPositionPlayers{};
    std::vector<Ref<Image>> _introFadeImages;
    float _introFadeTime = 0.3f;
    Color _introFadeColor = kWhite;
};

} // namespace TVX
