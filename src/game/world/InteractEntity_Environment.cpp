/*
 * Lets a player use a prop once, either to receive a quest's item or to complete a quest. Start
 * finds the object by name in the item database, and its type decides which of the two paths
 * Interact takes. Both paths end in UseUp, which swaps the picture and blocks further uses until
 * ResetInteract. A refused item or an unfinished quest leaves the prop usable, so the player can
 * come back later.
 */
#include "game/world/InteractEntity_Environment.h"

#include "engine/types/Type.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {

REGISTER_TYPE(InteractEntity_Environment, InteractEntity);
REGISTER_TYPE(InteractEntity_EnvironmentQuestComplete, InteractEntity_Environment);

void InteractEntity_Environment::Describe(Type<InteractEntity_Environment>& type) {
    type.Field("_interactType", &InteractEntity_Environment::_interactType)
        .Field("_replacementSprite", &InteractEntity_Environment::_replacementSprite)
        .Field("_itemDatabase", &InteractEntity_Environment::_itemDatabase)
        .Field("_objectToGiveName", &InteractEntity_Environment::_objectToGiveName)
        .Field("_useItemPickupUI", &InteractEntity_Environment::_useItemPickupUI)
        .Method("ResetInteract", &InteractEntity_Environment::ResetInteract)
        .Method("UseUp", &InteractEntity_Environment::UseUp);
}

void InteractEntity_EnvironmentQuestComplete::Describe(Type<InteractEntity_EnvironmentQuestComplete>& /*type*/) {}

// The first item with the wanted name wins. If none matches, _objectToGive stays null and Interact
// refuses every use.
void InteractEntity_Environment::Start() {
    if (_shadowSprite) _shadowSprite->SetEnabled(false);
    if (_itemDatabase) {
        for (const Ref<Data_Item>& item : _itemDatabase->ItemList()) {
            if (item && item->Name() == _objectToGiveName) {
                _objectToGive = item;
                break;
            }
        }
    }
    if (_interactSymbol) {
        _howLongToHold = kHoldToUse;
        SetFillPercentage();
    }
}

// _canPickup starts out false, so a prop that hands over an item refuses until this has run. The
// spent picture, if already shown, is left in place.
void InteractEntity_Environment::ResetInteract() {
    SetEnabled(true);
    _canInteract = true;
    _canPickup = true;
}

void InteractEntity_Environment::Update() {
    // Its own step: the prompt never re-arms it, and it is never used by touch.
    if (!_interactSymbol && !_promptText) return;
    // The timer gains or loses one per second and stays between 0 and 1, so a full fade takes a
    // second. With fading on, half a second of showing gives an alpha of 0.5; with fading off, the
    // symbol is simply shown or hidden.
    _showInteractSymbolTimer = std::clamp(
        _showInteractSymbolTimer + (_showInteractSymbol ? Time::DeltaTime() : -Time::DeltaTime()), 0.0f, 1.0f);
    const float alpha = _fadeInteractSymbol ? _showInteractSymbolTimer : (_showInteractSymbol ? 1.0f : 0.0f);
    SetInteractSymbolColor(Color(1, 1, 1, alpha));
    Update_ButtonHold();
}

void InteractEntity_Environment::Interact(int player, bool& successfulInteract) {
    successfulInteract = false;
    if (!_canInteract || !_objectToGive) return;
    if (_objectToGive.As<Data_QuestItemRequirement>()) {
        successfulInteract = _canPickup && GiveRequirement(player);
    } else if (_objectToGive.As<Data_QuestItem>()) {
        // _canPickup plays no part here; _canInteract alone guards the quest path.
        CompleteQuest(successfulInteract);
    }
}

bool InteractEntity_Environment::GiveRequirement(int player) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> taker = players ? players->GetPlayer(player) : nullptr;
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    // Refused, the prop stays as it was: still full, and still to be used.
    if (!taker || !inventory || !inventory->ReceiveItem(taker->ClassNameToPlayerCharacter(), _objectToGive))
        return false;
    // Cleared before the listeners run, so a handler that uses the prop again cannot draw a second
    // item.
    _canPickup = false;
    OnEnvironmentInteractedWith.Invoke(_interactType);
    bool used = false;
    // The base's verdict is dropped: the item is already in the inventory, so the use counts as a
    // success either way.
    InteractEntity::Interact(player, used);
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvents(_onInteractEvents);
    TVXAudio::PlayOneShot(_onInteractSound, GetObject().Position());
    // The row is shown only: the item has been given already.
    if (const Ref<UI_ItemPickup> popup = UI_ItemPickup::Instance(); popup && _useItemPickupUI)
        popup->ShowItemPickupMenu({{.DisplayDataItem = _objectToGive, .AlreadyGiven = true}});
    UseUp();
    return true;
}

void InteractEntity_Environment::CompleteQuest(bool& successfulInteract) {
    successfulInteract = true;
    const Ref<QuestManager> quests = QuestManager::instance();
    const Ref<Data_QuestItem> quest = _objectToGive.As<Data_QuestItem>();
    // Not ready yet: the use counts, and changes nothing.
    if (!quests || !quests->CheckQuestDone(quest)) return;
    quests->FullCompleteQuest(quest);
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvents(_onInteractEvents);
    TVXAudio::PlayOneShot(_onInteractSound, GetObject().Position());
    UseUp();
}

// Without a replacement the old picture stays, but the prop is spent all the same. It gives
// nothing and calls no events, so it can be applied to a prop on its own.
void InteractEntity_Environment::UseUp() {
    if (_avatarSprite && _replacementSprite) _avatarSprite->sprite = _replacementSprite;
    _canInteract = false;
}

} // namespace TVX
