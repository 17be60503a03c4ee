#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/core/localization/FontType.h"
#include "game/core/localization/TextKey.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace TVX {

class ButtonPromptText;
class Data_Item;
class LerpTool;
class UI_InputSelectable;
class UI_StoreScreenV2;

/// One row of the store's sale list: the item's name, description, price and picture, the hover look, the owned
/// marks, and an inline dialog that asks whether to buy and, for food, whether to eat it now. The dialog's short
/// animations run in real time, and while one runs the row counts as animating.
class UI_StoreItemDisplayV2 : public Component {
public:
    static void Describe(Type<UI_StoreItemDisplayV2>& type);

    /// Does nothing without an item.
    void Init(Ref<UI_StoreScreenV2> _storeScreen, Ref<Data_Item> _item, Ref<UI_InputSelectable> _prevSelectable,
              bool _isFirst);
    void OnRelocalize();
    void ToggleHover(bool _hovering);
    /// A check mark that is shown stays; the overlay and tint follow `_on` unless `_atStart`.
    void ToggleAlreadyPurchased(bool _on, bool _atStart);
    /// Opens the buy question, turns it into the use-now question for food, or closes the dialog.
    void Select(bool _byA);
    void DoAlreadyOwn();
    void DoNotEnough();
    /// Shows the notice and then closes the dialog.
    void DoNoRoom();
    void CloseDialog(bool _byA);
    void DoCannotBuyAlreadyOwn();
    void ToggleButtons(bool _enabled);
    /// For the row's touch area.
    void OnTappedPressed();

    Routine CoWaitToMarkClosed(bool _byA);
    Routine CoDoBuyAlreadyOwn();

    Ref<UI_InputSelectable> InputSelectable() const { return _inputSelectable; }
    Ref<Data_Item> Item() const { return _item; }
    bool BuyItOpen() const { return _buyItOpen; }
    bool UseNowOpen() const { return _useNowOpen; }
    bool Animating() const { return _animating; }
    /// From the start of the close routine to its end, while the flags still say a question is open.
    bool Closing() const { return _closing; }

private:
    void Check() override;

    Routine CoWaitToShowButtons();
    Routine CoTransitionToUseNow();
    Routine CoDoMinorFeedback(std::string key, std::string returnKey);
    void ShowButtonCaptions();
    void SetTranslated(const Ref<Text>& text, std::string_view key, FontType font) const;
    void SetDialogText(std::string_view key, Color color);
    void ToggleNoticeBackground(bool notice);
    void BeginLerp(const Ref<LerpTool>& lerp) const;
    void EndLerp(const Ref<LerpTool>& lerp) const;
    bool IsMove() const;

    Ref<Data_Item> _item;
    Ref<UI_StoreScreenV2> _storeScreen;
    Ref<UI_InputSelectable> _inputSelectable;
    bool _buyItOpen = false;
    bool _useNowOpen = false;
    bool _animating = false;
    bool _closing = false;
    Color _textColorSelected = kWhite;
    Color _textColorUnselected = kWhite;
    Ref<SceneObject> _alreadyPurchasedOverlay;
    Ref<SceneObject> _alreadyPurchasedCheckmark;
    Color _alreadyPurchasedItemColor = kWhite;
    Ref<SceneObject> _selectedBackground;
    Ref<SceneObject> _dialogObject;
    Vec2 _itemPositionOnHover{};
    Vec2 _itemPositionNoHover{};
    Ref<Text> _itemName;
    Ref<Text> _itemDescription;
    Ref<Text> _itemPrice;
    Ref<Image> _itemImage;
    Ref<LerpTool> _alreadyOwnedNoBuyLerp;
    Ref<LerpTool> _selectionDialogAButtonSelected;
    Ref<LerpTool> _selectionDialogBButtonSelected;
    Ref<LerpTool> _selectionDialogNotEnough;
    Ref<Image> _selectDialogBackgroundNormal;
    Ref<Image> _selectDialogBackgroundNotEnough;
    Ref<Text> _dialogText;
    /// The question's authored width, beside the answers; taken when they first show or hide.
    float _questionWidth = -1;
    std::vector<Ref<SceneObject>> _yesAndNoButtons;
    Ref<ButtonPromptText> _buttonPrompt;
    Ref<Text> _yesButtonText;
    Ref<Text> _noButtonText;
    TextKey _buyItLocKey;
    TextKey _useNowLocKey;
    TextKey _yesLocKey;
    TextKey _noLocKey;
    Vec2 _dojoItemDescriptionPosition{};
    Vec2 _dojoHolderBackgroundPosition{};
};

} // namespace TVX
