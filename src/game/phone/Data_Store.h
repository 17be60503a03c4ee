#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/localization/TextKey.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

class Data_AllInventoryDatabases;
class Data_Item;
class TVX_Event;

enum class StoreTypes { Regular, Dojo };

/// One shop of the world: its title and counter scene, what it sells, the keeper's voice and the music. A store
/// whose asset name contains "Debug" is a test store, where everything is free.
class Data_Store : public Asset {
public:
    /// One entry of the sale list, resolved from its item name.
    struct StoreDataItem {
        static void Describe(Type<StoreDataItem>& type);

        std::string Name;
        Ref<Data_Item> Item;
        /// A quest event, whose quest decides whether the purchase counts.
        Ref<TVX_Event> EventOnPurchase;
    };

    static void Describe(Type<Data_Store>& type);

    /// Copies the title, the kind and the counter scene's main pictures, nothing else.
    virtual void Init(const Data_Store& other);

    /// Rebuilds the entries from the item names. The purchase events stay with their indices while the number of
    /// names stays the same, and are all dropped when it changes.
    void LoadItems();

    const std::vector<StoreDataItem>& Items() const { return _items; }
    const std::vector<std::string>& ItemNames() const { return _itemNames; }
    const std::string& StoreName() const { return _storeName; }
    StoreTypes StoreType() const { return _storeType; }
    int CounterArtSiblingIndex() const { return _counterArtSiblingIndex; }
    int StoreNPCSiblingIndex() const { return _storeNPCSiblingIndex; }
    Ref<Sprite> StoreBackgroundArt() const { return _storeBackgroundArt; }
    Ref<Sprite> StoreCounterArt() const { return _storeCounterArt; }
    Ref<Sprite> StoreNPCArt() const { return _storeNPCArt; }
    Ref<Sprite> Player0Art() const { return _ridozeArt; }
    Ref<Sprite> Player1Art() const { return _zodirArt; }
    const std::string& StoreMusic() const { return _storeMusic; }
    /// Each read picks one line at random.
    std::string VOOnEnter() const { return PickLine(_voOnEnter); }
    std::string VOOnPurchase() const { return PickLine(_voOnPurchase); }
    std::string VOOnExit() const { return PickLine(_voOnExit); }
    /// None for a value that is no playable character.
    Ref<Sprite> GetCharacterArt(PlayerCharacters character) const;
    /// A test store, with every price 0 and every quest item listed.
    bool IsDebugStore() const;

private:
    void Check() override;
    static std::string PickLine(const std::vector<std::string>& lines);

    TextKey _storeName;
    StoreTypes _storeType = StoreTypes::Regular;
    int _counterArtSiblingIndex = 0;
    int _storeNPCSiblingIndex = 0;
    Ref<Sprite> _storeBackgroundArt;
    Ref<Sprite> _storeCounterArt;
    Ref<Sprite> _storeNPCArt;
    Ref<Sprite> _ridozeArt;
    Ref<Sprite> _zodirArt;
    Ref<Sprite> _tobiruArt;
    Ref<Sprite> _vadiArt;
    Ref<Data_AllInventoryDatabases> _allItems;
    std::vector<std::string> _itemNames;
    std::vector<StoreDataItem> _items;
    std::string _storeMusic;
    std::vector<std::string> _voOnEnter;
    std::vector<std::string> _voOnPurchase;
    std::vector<std::string> _voOnExit;
};

/// Whether receiving the item has already counted it toward the quests that ask for it.
bool CountedOnReceipt(const Data_Item& item);

} // namespace TVX
