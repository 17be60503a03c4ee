#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/core/localization/TextKey.h"

namespace engine {
class Image;
class Material;
class RectTransform;
class Text;
} // namespace engine

namespace TVX {

class Data_Item;
class UI_InputSelectable;

/// Yes or Now, and No or Later.
enum class OnOff { On, Off };

/// One row of the inline-choice store: the hovered row grows to show its question, whose two answers left and right
/// choose between, and a refused purchase shakes it.
class UI_StoreItemDisplay : public Component {
public:
    static void Describe(Type<UI_StoreItemDisplay>& type);

    /// Does nothing without an item.
    void Init(Ref<Data_Item> _item, Ref<UI_InputSelectable> _prevSelectable);
    void OnRelocalize();
    void SetDisplayMaterial(bool _hovered);
    void ToggleItemDialog(bool _open);
    /// Left chooses the first answer and right the second; false when nothing changes, as for goods.
    bool ChangeOption(Vec2 _dir);
    void MarkSoldOut();
    void Shake();
    OnOff CheckDialogSelection() const { return _selectionState; }

    Ref<UI_InputSelectable> InputSelectable() const { return _inputSelectable; }
    Ref<Data_Item> Item() const { return _item; }
    bool Opened() const { return _opened; }
    Vec3 ChaChingPosition() const;

private:
    void Awake() override;
    void Update() override;
    void TakeParts();
    bool IsConsumable() const;
    void ShowChoice(OnOff choice);

    Ref<Data_Item> _item;
    Ref<UI_InputSelectable> _inputSelectable;
    Ref<Image> _itemImage;
    Ref<Text> _itemName;
    Ref<Text> _itemPrice;
    Ref<Text> _itemDescription;
    Ref<SceneObject> _soldOutObject;
    Ref<SceneObject> _purchaseDialog;
    Ref<Image> _yesBackground;
    Ref<Image> _noBackground;
    Ref<Text> _yesText;
    Ref<Text> _noText;
    Ref<Text> _purchaseText;
    float _nonUseableYesX = 0;
    Color _dialogUnselectedTextColor = kWhite;
    float _transitionHeightAdd = 0;
    float _transitionTime = 0.2f;
    Curve _transitionCurve;
    Ref<Material> _selectedMaterial;
    Ref<Material> _unselectedMaterial;
    Ref<SceneObject> _chaChingSpawnPosition;
    Ref<RectTransform> _noMoneyAnimationHolder;
    float _noMoneyAnimationTime = 0.3f;
    float _noMoneyAnimationFactor = 20;
    Curve _noMoneyAnimationCurve;
    TextKey _purchaseKey;
    TextKey _consumeKey;
    TextKey _yesKey;
    TextKey _noKey;
    TextKey _nowKey;
    TextKey _laterKey;

    bool _opened = false;
    OnOff _selectionState = OnOff::On;
    Ref<RectTransform> _rectTransform;
    float _startTransitionSize = 0;
    float _transitionEval = 0;
    float _noMoneyAnimationTimer = 0;
    bool _canDoNoMoneyAnimation = false;
    Vec2 _noMoneyAnimationStartPosition{};
};

} // namespace TVX
