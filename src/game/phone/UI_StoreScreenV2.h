#pragma once

#include <string>
#include <vector>

#include "game/phone/StoreScreenParts.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace TVX {

class Data_Item;
class Data_MovesItem;
class LerpTool;
class UI_Confirm;
class UI_StoreItemDisplayV2;
class UI_Store_DojoMoveDisplay;
enum class PlayerCharacters;

/// The full-screen shop of the gameplay interface, for a regular store or a dojo. It fades the game to black, builds
/// the counter scene and the shopper's sale list, lets the shopper browse and buy, hands over to the second player in
/// two-player mode, and fades back. The game is paused all the while, so everything here runs in real time.
class UI_StoreScreenV2 : public StoreScreenParts {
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

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Update() override;
    void Check() override;

    // Opening, turns and closing
    void ApplyStoreArt() override;
    void BuildRegularList(int slot) override;
    void BuildDojoList(int slot) override;
    void HandControlToShopper() override;
    void OnIntroStep() override;
    void OnStoreShown() override;
    void OnStoreHidden() override;
    void ResetVisit() override;
    void ApplyStoreFrame();
    void ShowShopperName(int slot);
    void ShowWallet(int slot);
    void ShowMoney(PlayerCharacters character);
    void ClearList();
    Ref<UI_StoreItemDisplayV2> AddRow(const Ref<Data_Item>& item, bool isFirst);
    void ToggleScrolling(bool enabled);
    void ShowFirstMove();
    void RefreshHUD() const;
    Routine CoWaitToInStore();
    Routine CoChangeToNextPlayer();
    Routine CoHighlightScrollButton(Vec2 direction);

    // Purchases
    /// A confirm press of that slot on that selectable.
    void Answer(int player, const Ref<UI_InputSelectable>& selectable, bool& makeSound);
    /// The row whose buy or use-now question is open, if any.
    Ref<UI_StoreItemDisplayV2> AskingRow() const;
    void ConfirmProcessing(int slot, const Ref<UI_InputSelectable>& selectable, bool& makeSound);
    void CancelProcessing(int slot, const Ref<UI_InputSelectable>& selectable, bool& makeSound);
    /// The row that a confirm or cancel press of that slot acts on; null, and maybe silenced, when it may not act.
    Ref<UI_StoreItemDisplayV2> PressedRow(int slot, const Ref<UI_InputSelectable>& selectable, bool& makeSound) const;
    /// Opens the buy question over the row, unless the shopper already has what it sells.
    void AskBuyIt(UI_StoreItemDisplayV2& row, int slot, PlayerCharacters character, bool& makeSound);
    /// A yes to the buy question: the purchase, a refusal, or for food the use-now question.
    void AnswerBuyIt(UI_StoreItemDisplayV2& row, int slot, PlayerCharacters character, bool& makeSound);
    void BuyGoods(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound);
    void BuySaunaTicket(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound);
    void EatNow(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound);
    void KeepForLater(UI_StoreItemDisplayV2& row, PlayerCharacters character, float price, bool& makeSound);
    /// Gives the row's item; without room for it the prompt says so, and false.
    bool ReceiveOrRefuse(UI_StoreItemDisplayV2& row, PlayerCharacters character, UI_Confirm& prompt, bool& makeSound);
    /// Pays with the money effect and shows the wallet that is left.
    void Charge(PlayerCharacters character, float price);
    /// The item counts as seen, and the keeper thanks the shopper.
    void Thank(const Ref<Data_Item>& item);
    void FirePurchaseEvent(const Ref<Data_Item>& item);
    void PlayMoneyEffect() const;
    void PlayEatSound() const;
    void PlayCannotSound();
    static void MarkSeen(const Ref<Data_Item>& item);
    Routine CoSpawnStatPlus(int slot, Ref<Data_Item> item);
    Ref<UI_Confirm> ActivePrompt() const;
    bool PromptShowsNotice() const;
    Ref<UI_StoreItemDisplayV2> RowOf(const Ref<UI_InputSelectable>& selectable) const;
    void DismissPrompts() const;

    static inline Ref<UI_StoreScreenV2> _instance;

    bool _inStore = false;
    int _playerCount = 0;
    /// From a LeaveStore that hands over to the end of the turn change.
    bool _changingTurn = false;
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
