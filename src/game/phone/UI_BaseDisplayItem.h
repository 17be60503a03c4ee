#pragma once

#include "game/core/Game.h"

namespace engine {
class Graphic;
class Image;
class Sprite;
} // namespace engine

namespace TVX {

class UI_InputSelectable;

/// A row or slot of a phone page: its menu item, its background and the mark of something newly unlocked. Its hover
/// and unhover are wired to its menu item's events.
class UI_BaseDisplayItem : public Component {
public:
    static void Describe(Type<UI_BaseDisplayItem>& type);

    virtual void OnHover() {}
    virtual void OnUnhover() {}

    void ToggleUnlockGraphic(bool enabled);
    void SetBackgroundImage(Ref<Sprite> sprite);

    Ref<UI_InputSelectable> InputSelectable() const { return _inputSelectable; }
    Ref<Image> BackgroundImage() const { return _backgroundImage; }
    Ref<Graphic> UnlockGraphic() const { return _unlockGraphic; }
    bool Unlocked() const { return _unlocked; }

protected:
    Ref<UI_InputSelectable> _inputSelectable;
    Ref<Image> _backgroundImage;
    Ref<Graphic> _unlockGraphic;
    bool _unlocked = false;
};

/// A slot of the character page's useables grid: the item's picture, a hover frame, and dimmed while locked.
class UI_InventoryItemDisplay : public UI_BaseDisplayItem {
public:
    static void Describe(Type<UI_InventoryItemDisplay>& type);

    void OnHover() override;
    void OnUnhover() override;

    void SetItemDisplay(Ref<Sprite> sprite, Color color);
    void ClearItemDisplay();
    /// The slot is open to the cursor; the argument is not used.
    void UnlockItem(bool startUnlock);
    void LockItem();
    Ref<Image> ContentImage() const { return _contentImage; }

private:
    void OnEnable() override;

    Ref<SceneObject> _selectedSprite;
    Ref<Image> _contentImage;
};

} // namespace TVX
