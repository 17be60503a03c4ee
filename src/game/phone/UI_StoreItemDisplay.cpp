/*
 * Runs one row of the store: its texts and picture, the question that unfolds beneath it, and the
 * shake when a purchase is refused for lack of money. Init stores the item and leaves all wording
 * to OnRelocalize, so first display and a change of language take the same path. ToggleItemDialog
 * and Shake only set state, and Update turns that state into movement frame by frame. Whether the
 * item is useable decides the question, its answers and whether the choice can be moved at all.
 * The row only shows and records the choice; it takes no money itself.
 */
#include "game/phone/UI_StoreItemDisplay.h"

#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Localizer.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_Item.h"

namespace TVX {

REGISTER_TYPE(UI_StoreItemDisplay);

namespace {

constexpr FontType kRowFont = FontType::KOMTXTB;

// A text that was not wired up is skipped, so callers need no check of their own. The Localizer
// must exist.
void Translate(const Ref<Text>& text, std::string_view key) {
    if (text) text->SetText(Localizer::instance()->GetTranslatedKey(key, kRowFont, *text));
}

} // namespace

void UI_StoreItemDisplay::Describe(Type<UI_StoreItemDisplay>& type) {
    type.Field("_inputSelectable", &UI_StoreItemDisplay::_inputSelectable)
        .Field("_itemImage", &UI_StoreItemDisplay::_itemImage)
        .Field("_itemName", &UI_StoreItemDisplay::_itemName)
        .Field("_itemPrice", &UI_StoreItemDisplay::_itemPrice)
        .Field("_itemDescription", &UI_StoreItemDisplay::_itemDescription)
        .Field("_soldOutObject", &UI_StoreItemDisplay::_soldOutObject)
        .Field("_purchaseDialog", &UI_StoreItemDisplay::_purchaseDialog)
        .Field("_yesBackground", &UI_StoreItemDisplay::_yesBackground)
        .Field("_noBackground", &UI_StoreItemDisplay::_noBackground)
        .Field("_yesText", &UI_StoreItemDisplay::_yesText)
        .Field("_noText", &UI_StoreItemDisplay::_noText)
        .Field("_purchaseText", &UI_StoreItemDisplay::_purchaseText)
        .Field("_nonUseableYesX", &UI_StoreItemDisplay::_nonUseableYesX)
        .Field("_dialogUnselectedTextColor", &UI_StoreItemDisplay::_dialogUnselectedTextColor)
        .Field("_transitionHeightAdd", &UI_StoreItemDisplay::_transitionHeightAdd)
        .Field("_transitionTime", &UI_StoreItemDisplay::_transitionTime)
        .Field("_transitionCurve", &UI_StoreItemDisplay::_transitionCurve)
        .Field("_selectedMaterial", &UI_StoreItemDisplay::_selectedMaterial)
        .Field("_unselectedMaterial", &UI_StoreItemDisplay::_unselectedMaterial)
        .Field("_chaChingSpawnPosition", &UI_StoreItemDisplay::_chaChingSpawnPosition)
        .Field("_noMoneyAnimationHolder", &UI_StoreItemDisplay::_noMoneyAnimationHolder)
        .Field("_noMoneyAnimationTime", &UI_StoreItemDisplay::_noMoneyAnimationTime)
        .Field("_noMoneyAnimationFactor", &UI_StoreItemDisplay::_noMoneyAnimationFactor)
        .Field("_noMoneyAnimationCurve", &UI_StoreItemDisplay::_noMoneyAnimationCurve)
        .Field("_purchaseKey", &UI_StoreItemDisplay::_purchaseKey)
        .Field("_consumeKey", &UI_StoreItemDisplay::_consumeKey)
        .Field("_yesKey", &UI_StoreItemDisplay::_yesKey)
        .Field("_noKey", &UI_StoreItemDisplay::_noKey)
        .Field("_nowKey", &UI_StoreItemDisplay::_nowKey)
        .Field("_laterKey", &UI_StoreItemDisplay::_laterKey);
}

void UI_StoreItemDisplay::Awake() {
    TakeParts();
}

// Called from both Awake and Init. Whichever comes first does the work, and the stored transform
// makes the other return early.
void UI_StoreItemDisplay::TakeParts() {
    // A row may be set up under a hidden list, before it has woken.
    if (_rectTransform) return;
    if (!_inputSelectable) _inputSelectable = GetObject().GetComponent<UI_InputSelectable>();
    _rectTransform = &RectTransform::Of(GetObject());
    // The closed height is read once, before Update can have stretched the row. Reading it again
    // on an open row would take the grown height as the new base.
    _startTransitionSize = _rectTransform->SizeDelta().y;
}

bool UI_StoreItemDisplay::IsConsumable() const {
    return _item && _item->ItemType() == InventoryItemTypes::Useable;
}

// A null item leaves the row as it was. Otherwise the row needs a selectable, either wired up or
// on the same object, since it is used unchecked below.
void UI_StoreItemDisplay::Init(Ref<Data_Item> item, Ref<UI_InputSelectable> prevSelectable) {
    if (!item) return;
    // Has to come before StackUnder, because this is where a selectable that was not wired up gets
    // found.
    TakeParts();
    _item = item;
    GetObject().SetName("StoreItem: " + item->ItemName());
    if (_itemImage) _itemImage->SetSprite(item->Sprite());
    StackUnder(*_inputSelectable, prevSelectable);
    OnRelocalize();
}

void UI_StoreItemDisplay::OnRelocalize() {
    if (!_item || !Localizer::instance()) return;
    if (_itemDescription) {
        // The word "null" anywhere in the description key means there is nothing to describe, and
        // the field gets a single space.
        if (Contains(_item->ItemDescription(), "null")) {
            _itemDescription->SetText(" ");
        } else if (PlayerGlobalInventory::instance()->HaveYouSeenThis(_item)) {
            Translate(_itemDescription, _item->ItemDescription());
        } else {
            // An item the player has not seen keeps its description hidden. That is looked up only
            // here, so the question marks stay until OnRelocalize runs again.
            _itemDescription->SetText("???");
        }
    }
    Translate(_itemName, _item->ItemName());
    if (_itemPrice) _itemPrice->SetText(fmt::format("${}", _item->ItemPrice()));
    // A useable item is asked about with the consume question and answered now or later; anything
    // else gets the purchase question.
    const std::string& question = IsConsumable() ? _consumeKey : _purchaseKey;
    if (!IsConsumable()) {
        // Goods have one answer: the Yes highlight moves to the middle and No goes.
        if (_noBackground) _noBackground->GetObject().SetActive(false);
        if (_yesBackground) {
            SceneObject& yes = _yesBackground->GetObject();
            // Only the sideways position changes; the height within the dialog is kept.
            yes.SetLocalPosition({_nonUseableYesX, yes.LocalPosition().y, 0});
        }
    }
    Translate(_yesText, IsConsumable() ? _nowKey : _yesKey);
    Translate(_noText, IsConsumable() ? _laterKey : _noKey);
    // The question mark is added after translation, so the translated text should not end in one.
    if (_purchaseText)
        _purchaseText->SetText(Localizer::instance()->GetTranslatedKey(question, kRowFont, *_purchaseText) + "?");
}

// The hover look comes from one material: the picture wears it, and the name and price borrow its
// colour. With no material set, the texts keep the colour they had.
void UI_StoreItemDisplay::SetDisplayMaterial(bool hovered) {
    const Ref<Material> material = hovered ? _selectedMaterial : _unselectedMaterial;
    if (_itemImage) _itemImage->SetMaterial(material);
    if (!material) return;
    for (const Ref<Text>& text : {_itemName, _itemPrice}) {
        if (text) text->SetColor(material->color);
    }
}

void UI_StoreItemDisplay::ToggleItemDialog(bool open) {
    _opened = open;
    if (open) Log::Info("HEY OPEN THE ITEM PURCHASE DIALOG STUPID");
}

// On stands for the first answer, yes or now, and Off for the second. Only the image components
// are switched here, so for goods the No object that OnRelocalize deactivated stays hidden.
void UI_StoreItemDisplay::ShowChoice(OnOff choice) {
    _selectionState = choice;
    const bool first = choice == OnOff::On;
    if (_yesBackground) _yesBackground->SetEnabled(first);
    if (_noBackground) _noBackground->SetEnabled(!first);
    if (_yesText) _yesText->SetColor(first ? kWhite : _dialogUnselectedTextColor);
    if (_noText) _noText->SetColor(first ? _dialogUnselectedTextColor : kWhite);
}

// Returns true when the row has used up the press, which includes pressing towards the side
// already chosen. Left on Off switches to On and returns true; left again changes nothing but
// still returns true. Other directions, and goods with their single answer, return false.
bool UI_StoreItemDisplay::ChangeOption(Vec2 dir) {
    if (!IsConsumable()) return false;
    if (SameDirection(dir, {-1, 0})) {
        if (_selectionState == OnOff::Off) ShowChoice(OnOff::On);
        return true;
    }
    if (SameDirection(dir, {1, 0})) {
        if (_selectionState == OnOff::On) ShowChoice(OnOff::Off);
        return true;
    }
    return false;
}

// Hides the whole dialog along with showing the sign, so no question is left on a sold out row.
void UI_StoreItemDisplay::MarkSoldOut() {
    if (_soldOutObject) _soldOutObject->SetActive(true);
    if (_purchaseDialog) _purchaseDialog->SetActive(false);
}

void UI_StoreItemDisplay::Shake() {
    if (!_noMoneyAnimationHolder) return;
    _noMoneyAnimationTimer = 0;
    _canDoNoMoneyAnimation = true;
    // A stored position other than zero is kept, so a second Shake in the middle of the first
    // starts from the resting place and not from wherever the holder had swung to.
    if (_noMoneyAnimationStartPosition == Vec2{})
        _noMoneyAnimationStartPosition = _noMoneyAnimationHolder->AnchoredPosition();
    _noMoneyAnimationHolder->SetAnchoredPosition(_noMoneyAnimationStartPosition);
}

// Falls back to the row's own position when no spawn point is set.
Vec3 UI_StoreItemDisplay::ChaChingPosition() const {
    return _chaChingSpawnPosition ? _chaChingSpawnPosition->Position() : GetObject().Position();
}

void UI_StoreItemDisplay::Update() {
    const float step = Time::UnscaledDeltaTime();
    // One timer serves both directions, so a row closed halfway shrinks back from where it is.
    // With a transition time of 0.4, a row open for 0.1 seconds is closed again 0.1 seconds later.
    _transitionEval = std::clamp(_transitionEval + (_opened ? step : -step), 0.0f, _transitionTime);
    if (_rectTransform && _transitionTime > 0) {
        // The growth is added to the stored closed height, not to the current one, so it does not
        // pile up from frame to frame.
        const float grown = _transitionHeightAdd * _transitionCurve.Evaluate(_transitionEval / _transitionTime);
        _rectTransform->SetSizeDelta({_rectTransform->SizeDelta().x, _startTransitionSize + grown});
    }
    if (!_canDoNoMoneyAnimation || !_noMoneyAnimationHolder) return;
    // The store stops game time, so the shake runs in real time.
    _noMoneyAnimationTimer += Time::UnscaledDeltaTime();
    // A shake time of zero counts as finished, so the shake ends in its first frame without a
    // division by zero.
    const float share = _noMoneyAnimationTime > 0 ? _noMoneyAnimationTimer / _noMoneyAnimationTime : 1;
    const Vec2 at = _noMoneyAnimationHolder->AnchoredPosition();
    _noMoneyAnimationHolder->SetAnchoredPosition(
        {at.x + _noMoneyAnimationCurve.Evaluate(share) * _noMoneyAnimationFactor, 0});
    // The offsets are added to the current position and need not cancel out, so the end puts the
    // holder back exactly where it rested.
    if (share >= 1) {
        _canDoNoMoneyAnimation = false;
        _noMoneyAnimationHolder->SetAnchoredPosition(_noMoneyAnimationStartPosition);
    }
}

} // namespace TVX
