#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/phone/Data_Store.h"
#include "game/phone/StoreScreenParts.h"

namespace engine {
class Image;
class RectTransform;
class Scrollbar;
class Sprite;
class Text;
} // namespace engine

namespace TVX {

class Data_Item;
class Data_MovesItem;
class LerpTool;
class UI_Confirm;
class UI_InputSystem;
class UI_SceneTransitioner;
class UI_StoreItemDisplayV2;
class UI_Store_DojoMoveDisplay;
enum class PlayerCharacters;

/// The full-screen shop of the gameplay interface, for a regular store or a dojo. It fades the game to black, builds
/// the counter scene and the shopper's sale list, lets the shopper browse and buy, hands over to the second player in
/// two-player mode, and fades back. The game is paused all the while, so everything here runs in real time.
class UI_StoreScreenV2 : public UI_MenuScreen, public StoreScreenParts {
public:
    static void Describe(Type<UI_StoreScreenV2>& type);

    static Ref<UI_StoreScreenV2> Instance() { return _instance; }

    /// The slot of the player who is shopping, -1 for none.
    int CurrentShopper() const { return _targetPlayerInput; }
    /// The opener sets the time scale to 0 and the game state to Paused right after; the store restores both once
    /// it has closed. Ignored while the store shows.
    void ShowStore(int _playerWhoDidIt);
    /// Ends the shopper's turn: the second player's turn follows in two-player mode, else the store closes.
    void LeaveStore();
    void UpdateStoreDisplay();
    /// Hides a showing store at once, without a fade or a change of time.
    void ExitGameplay();
    bool InStore() const { return _inStore; }

    // Wired to the prompts' touch buttons.
    void PromptYesTapped();
    void PromptNoTapped();

    void HighlightStoreItem(int _player, Vec2 _dir, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerMovedDoubleCheck(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                                  bool& _internalMove) override;
    void OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                       bool& _internalMove) override;
    void OnIsGamepadActiveChanged(bool _isGamepadActive) override;
    void OnTouchPressed(Ref<UI_InputSelectable> _selectable) override;

    /// Whether the character owns the move or wears-or-keeps the accessory; false for anything else.
    static bool CheckAlreadyOwnItem(PlayerCharacters character, const Ref<Data_Item>& item);

    const std::vector<Ref<UI_StoreItemDisplayV2>>& SpawnedItems() const { return _spawnedItems; }
    Ref<UI_StoreItemDisplayV2> CurrentStoreItem() const { return _currentStoreItem; }
    float ScrollbarTargetValue() const { return _scrollbarTargetValue; }

    /// The store that the next ShowStore opens.
    Ref<Data_Store> StoreDisplayData;
    /// The slot whose input the screen takes; -1 while nobody may act.
    int CurrentPlayerInput = -1;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Update() override;
    void Check() override;

    // Opening, turns and closing
    void OnFadedToBlack();
    void OnFadedIn();
    void OnFadedOutToLeave();
    void ApplyStoreFrame();
    void ApplyStoreArt();
    void ShowShopperName(int slot);
    void ShowWallet(int slot);
    void BuildList(int slot);
    void BuildRegularList(int slot);
    void BuildDojoList(int slot);
    void ClearList();
    Ref<UI_StoreItemDisplayV2> AddRow(const Ref<Data_Item>& item, bool isFirst);
    void ToggleScrolling(bool enabled);
    void HandControlToShopper();
    void ShowFirstMove();
    void RefreshHUD() const;
    Routine CoDoIntro(Ref<SceneObject> object, int index);
    Routine CoWaitToInStore();
    Routine CoChangeToNextPlayer();
    Routine CoHighlightScrollButton(Vec2 direction);

    // Purchases
    void ConfirmProcessing(int slot, const Ref<UI_InputSelectable>& selectable, bool& makeSound);
    void CancelProcessing(int slot, const Ref<UI_InputSelectable>& selectable, bool& makeSound);
    void BuyGoods(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound);
    void BuySaunaTicket(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound);
    void EatNow(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound);
    void KeepForLater(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound);
    void Pay(PlayerCharacters character, float price) const;
    void FirePurchaseEvent(const Ref<Data_Item>& item, bool flagSpecialItem);
    void PlayMoneyEffect() const;
    void RefreshWallet(PlayerCharacters character, float price);
    void PlayEatSound() const;
    void PlayCannotSound();
    static void MarkSeen(const Ref<Data_Item>& item);
    Routine CoSpawnStatPlus(int slot, Ref<Data_Item> item);
    Ref<UI_Confirm> ActivePrompt() const;
    bool PromptShowsNotice() const;
    float PriceOf(const Data_Item& item) const;
    Ref<UI_StoreItemDisplayV2> RowOf(const Ref<UI_InputSelectable>& selectable) const;
    void DismissPrompts() const;

    static inline Ref<UI_StoreScreenV2> _instance;

    int _targetPlayerInput = -1;
    bool _inStore = false;
    int _playerCount = 0;
    /// From a closing LeaveStore to the end of the closing fade.
    bool _leaving = false;
    /// From a LeaveStore that hands over to the end of the turn change.
    bool _changingTurn = false;
    std::vector<Data_Store::StoreDataItem> _storeItems;
    std::vector<Ref<UI_StoreItemDisplayV2>> _spawnedItems;
    Ref<Data_MovesItem> _unspawnedAirMove;
    Ref<UI_StoreItemDisplayV2> _previousStoreItem;
    Ref<UI_StoreItemDisplayV2> _currentStoreItem;
    bool _voviDoublePurchased = false;

    Ref<Image> _walletImage;
    Ref<Text> _playerMoneyText;
    Ref<Text> _playerNameText;
    std::vector<Ref<Sprite>> _characterWalletSprites;
    Ref<Sprite> _storeInterfaceBackground;
    Ref<Image> _dojoInterfaceBackground;
    Ref<Sprite> _dojoInterfaceBackgroundSprite;
    Ref<SceneObject> _dojoScrollForeground;
    Ref<SceneObject> _dojoScrollForegroundBottom;
    Ref<SceneObject> _dojoScrollButtonGroup;
    Ref<Image> _dojoScrollButtonUp;
    Ref<Image> _dojoScrollButtonDown;
    Color _dojoScrollButtonPressColor = kWhite;
    Ref<UI_Store_DojoMoveDisplay> _dojoMoveDisplay;
    Ref<RectTransform> _viewportRect;
    Rect _viewportRegularStore;
    Rect _viewportDojoStore;
    Ref<UI_Confirm> _confirmBuyIt;
    Ref<UI_Confirm> _confirmUseNow;
    Ref<UI_InputSelectable> _backButton;
    Ref<LerpTool> _newPlayerTransitionOut;
    Ref<LerpTool> _newPlayerTransitionIn;
    std::string _storeEnterSFX;

    Ref<LerpTool> _purchaseLerpTool;
    Ref<Template> _moneyBuyVFX;
    Ref<SceneObject> _moneyBuyVFXLocation;
    std::string _moneyBuySFX;
    std::string _zodirEatSFX;
    std::string _ridozeEatSFX;
    std::string _vadiEatSFX;
    std::string _tobiruEatSFX;
    Ref<Template> _statPlusTemplate;
    float _statPlusSpawnWaitTime = 0.15f;
    Vec2 _statPlusLeftSpawn{};
    Vec2 _statPlusRightSpawn{};
};

} // namespace TVX
