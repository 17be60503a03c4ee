/*
 * Draws the state of a phone slot: locked or open, hovered or not, with or without an item
 * picture. Locking dims the background and hides the picture, while unlocking restores only the
 * background, so a caller shows the picture afterwards with SetItemDisplay. Graphics are optional,
 * and one that is not set is skipped.
 */
#include "game/phone/UI_BaseDisplayItem.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "game/menus/UI_InputSelectable.h"

namespace TVX {
namespace {

constexpr float kLockedAlpha = 0.5f;

} // namespace

REGISTER_TYPE(UI_BaseDisplayItem);
REGISTER_TYPE(UI_InventoryItemDisplay, UI_BaseDisplayItem);

void UI_BaseDisplayItem::Describe(Type<UI_BaseDisplayItem>& type) {
    type.Field("_inputSelectable", &UI_BaseDisplayItem::_inputSelectable)
        .Field("_backgroundImage", &UI_BaseDisplayItem::_backgroundImage)
        .Field("_unlockGraphic", &UI_BaseDisplayItem::_unlockGraphic)
        .Method("OnHover", [](UI_BaseDisplayItem& self) { self.OnHover(); })
        .Method("OnUnhover", [](UI_BaseDisplayItem& self) { self.OnUnhover(); });
}

void UI_BaseDisplayItem::ToggleUnlockGraphic(bool enabled) {
    if (_unlockGraphic) _unlockGraphic->SetEnabled(enabled);
}

void UI_BaseDisplayItem::SetBackgroundImage(Ref<Sprite> sprite) {
    if (_backgroundImage) _backgroundImage->SetSprite(sprite);
}

void UI_InventoryItemDisplay::Describe(Type<UI_InventoryItemDisplay>& type) {
    type.Field("_selectedSprite", &UI_InventoryItemDisplay::_selectedSprite)
        .Field("_contentImage", &UI_InventoryItemDisplay::_contentImage);
}

// A slot starts locked, so its first enabling dims it unless UnlockItem ran before. A picture set
// on a locked slot is hidden again here.
void UI_InventoryItemDisplay::OnEnable() {
    if (!_unlocked) LockItem();
}

void UI_InventoryItemDisplay::OnHover() {
    if (_selectedSprite) _selectedSprite->SetActive(true);
}

void UI_InventoryItemDisplay::OnUnhover() {
    if (_selectedSprite) _selectedSprite->SetActive(false);
}

// Turns the image on again as well, since ClearItemDisplay and LockItem only disable it and leave
// the old sprite in place.
void UI_InventoryItemDisplay::SetItemDisplay(Ref<Sprite> sprite, Color color) {
    if (!_contentImage) return;
    _contentImage->SetSprite(sprite);
    _contentImage->SetColor(color);
    _contentImage->SetEnabled(true);
}

void UI_InventoryItemDisplay::ClearItemDisplay() {
    if (_contentImage) _contentImage->SetEnabled(false);
}

void UI_InventoryItemDisplay::UnlockItem(bool /*startUnlock*/) {
    _unlocked = true;
    if (_backgroundImage) _backgroundImage->SetAlpha(1);
}

void UI_InventoryItemDisplay::LockItem() {
    _unlocked = false;
    if (_contentImage) _contentImage->SetEnabled(false);
    if (_backgroundImage) _backgroundImage->SetAlpha(kLockedAlpha);
}

} // namespace TVX
