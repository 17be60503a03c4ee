#include "playtest/gallery/StorePictures.h"

#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Enum.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/phone/Data_Store.h"
#include "game/phone/UI_StoreItemDisplayV2.h"
#include "game/phone/UI_StoreScreen.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace TVX;

constexpr float kOpenSeconds = 4;
constexpr float kCloseSeconds = 3;

void Pause() {
    Time::SetScale(0);
    GameState::CurrentState = GameStates::Paused;
}

/// Texts are written as the store builds, so each language opens it again.
template <class Screen>
void ShootOpen(Gallery& gallery, Screen& screen, std::string_view store, std::string_view name,
               const std::function<void()>& afterOpening = {}) {
    gallery.InEachLanguage([&](const std::string& language) {
        screen.StoreDisplayData = Assets::Load<Data_Store>(store);
        screen.ShowStore(0);
        Pause();
        gallery.game.RunSeconds(kOpenSeconds);
        if (afterOpening) afterOpening();
        gallery.ShootInEachShape(fmt::format("{}-{}", name, language));
        screen.LeaveStore();
        gallery.game.RunSeconds(kCloseSeconds);
    });
}

} // namespace

void ShootStores(Gallery& gallery) {
    // The shop behind the counter, where no one comes to fight while the pictures are taken in every language.
    gallery.game.EnterScene("World_2_CornerShop");
    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    for (const PlayerCharacters character : kAllCharacters) inventory.Of(character).Money = 120;
    UI_StoreScreenV2& store = *UI_StoreScreenV2::Instance();
    ShootOpen(gallery, store, "stores/CornerShop", "store-shop");
    // The question's answers come a moment after it.
    constexpr float kAnswersSeconds = 0.6f;
    ShootOpen(gallery, store, "stores/CornerShop", "store-shop-question", [&] {
        store.SpawnedItems().front()->Select(true);
        gallery.game.RunSeconds(kAnswersSeconds);
    });
    // A yes to it with an empty wallet: the row and the prompt both say why not.
    for (const PlayerCharacters character : kAllCharacters) inventory.Of(character).Money = 1;
    ShootOpen(gallery, store, "stores/CornerShop", "store-shop-not-enough", [&] {
        store.PromptYesTapped();
        gallery.game.RunSeconds(kAnswersSeconds);
        store.PromptYesTapped();
        gallery.game.RunSeconds(0.15f);
    });
    for (const PlayerCharacters character : kAllCharacters) inventory.Of(character).Money = 120;
    // A row tells what its item does once someone has had one; until then it keeps it a secret.
    for (const Data_Store::StoreDataItem& entry : Assets::Load<Data_Store>("stores/CornerShop")->Items()) {
        inventory.AddToSeenItems(entry.Item);
        for (const PlayerCharacters character : kAllCharacters) inventory.AddToConsumedItems(entry.Item, character);
    }
    ShootOpen(gallery, store, "stores/CornerShop", "store-shop-known");
    // On a phone the question comes with answers to tap.
    const Ref<BoolVariable> padActive = Assets::Load<BoolVariable>("boot/variables/GamepadActive");
    padActive->SetValue(false);
    ShootOpen(gallery, store, "stores/CornerShop", "store-shop-touch", [&] {
        store.SpawnedItems().front()->OnTappedPressed();
        gallery.game.RunSeconds(kAnswersSeconds);
    });
    padActive->SetValue(true);
    ShootOpen(gallery, store, "stores/Dojo", "store-dojo");
    ShootOpen(gallery, store, "stores/Boutique", "store-boutique");
    // Two pieces that the shopper has bought already, one of them under the cursor.
    for (const PlayerCharacters character : kAllCharacters) {
        inventory.ReceiveItem(character, InventoryDatabase::instance()->GetItem("GoldStarSticker"));
        inventory.ReceiveItem(character, InventoryDatabase::instance()->GetItem("PinataKeyring"));
    }
    ShootOpen(gallery, store, "stores/Boutique", "store-boutique-owned", [&] {
        store.SpawnedItems().front()->ToggleHover(false);
        store.SpawnedItems().at(1)->ToggleHover(true);
        gallery.game.RunFrames(2);
    });
    ShootOpen(gallery, store, "stores/SurfShack", "store-surf-shack");
    ShootOpen(gallery, store, "stores/LobbyKiosk", "store-kiosk");

    const Ref<SceneObject> stall = Instantiate(Assets::Load<Template>("ui/store/InlineScreen"));
    gallery.game.RunFrames(2);
    ShootOpen(gallery, *stall->GetComponent<UI_StoreScreen>(), "stores/SnackStall", "store-stall");
    stall->Destroy();
}

} // namespace playtest
