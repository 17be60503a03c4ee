#pragma once

#include <memory>
#include <string>

#include "game/core/Game.h"
#include "game/core/localization/TextKey.h"
#include "game/persistence/save/SavedRecords.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

/// Anything that a character can own, wear, learn, carry for a quest or swing. Saves know it by its asset name.
class Data_Item : public Asset {
public:
    static void Describe(Type<Data_Item>& type);

    /// Copies the authored values that both items have, and resets any progress.
    virtual void Init(const Data_Item& _item);

    InventoryItemTypes ItemType() const { return _itemType; }
    /// A text key. Two items with the same one count as duplicates.
    const std::string& ItemName() const { return _itemName; }
    const std::string& ItemNameEnglish() const { return _itemNameEnglish; }
    int ItemPrice() const { return _itemPrice; }
    /// A text key.
    const std::string& ItemDescription() const { return _itemDescription; }
    Ref<engine::Sprite> Sprite() const { return _sprite; }
    void SetSprite(Ref<engine::Sprite> sprite) { _sprite = sprite; }

private:
    InventoryItemTypes _itemType = InventoryItemTypes::Useable;
    TextKey _itemName;
    std::string _itemNameEnglish;
    int _itemPrice = 0;
    TextKey _itemDescription;
    Ref<engine::Sprite> _sprite;
};

/// A namesake of an authored move or quest, to carry the progress that the asset must not.
template <class Kind>
std::unique_ptr<Kind> MakeRunTimeCopy(const Data_Item& authored) {
    auto copy = std::make_unique<Kind>();
    copy->Init(authored);
    copy->SetName(authored.Name());
    return copy;
}

} // namespace TVX
