/*
 * Gives the contents of a heavy object at its first successful lift and leaves the carrying to
 * PickupObject. _canPickup remembers that the contents were handed over, so lifting it again does
 * not give them twice, until UndoPickup clears the flag. From OnEnable on, Update plays the hop
 * for as long as nobody holds the object.
 */
#include "game/world/InteractEntity_HeavyDrop.h"

#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/player/Player.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/DropGiving.h"

namespace TVX {

REGISTER_TYPE(InteractEntity_HeavyDrop, PickupObject);

void InteractEntity_HeavyDrop::Describe(Type<InteractEntity_HeavyDrop>& type) {
    DropHop::DescribeFields(type);
    type.Method("DEBUGDoSpawnAnim", [](InteractEntity_HeavyDrop& drop) { drop.DEBUGDoSpawnAnim(); });
}

void InteractEntity_HeavyDrop::OnEnable() {
    BeginHop(GetObject(), _avatar);
    if (_dropType == DropTypes::Item) {
        InitItem(_item);
    } else {
        // A money drop starts with the amount 1; a later InitMonies call can show another.
        InitMonies(1);
    }
}

void InteractEntity_HeavyDrop::InitMonies(float amount) {
    ShowMonies(amount, _avatarSprite);
}

void InteractEntity_HeavyDrop::InitItem(const Ref<Data_Item>& item) {
    ShowItem(item, _avatarSprite);
}

Ref<Data_QuestItemRequirement> InteractEntity_HeavyDrop::QuestItem() const {
    return _item.As<Data_QuestItemRequirement>();
}

void InteractEntity_HeavyDrop::Update() {
    PickupObject::Update();
    // Once someone owns it the hop must stop, or the line below would pull it back to its starting
    // x and z out of the carrier's hands.
    if (!_canDoSpawnAnim || !_hasSpawnAnim || HasOwner()) return;
    // It hops in place: nothing pushes it aside meanwhile.
    if (_rigidBody) _rigidBody->MoveTo({_spawnAnimStartPos.x, Position().y, _spawnAnimStartPos.z});
    StepHop(Time::DeltaTime(), _avatar);
}

// Takes back the events and the quest's count, then clears the flag that blocks a second giving.
// Contents that are not a quest requirement have no count to take back.
void InteractEntity_HeavyDrop::UndoPickup() {
    if (const Ref<EventManager> events = EventManager::instance()) events->RemoveCalledEvents(_onInteractEvents);
    if (const Ref<Data_QuestItemRequirement> item = QuestItem())
        QuestManager::instance()->RemoveQuestItemRequirement(*item);
    _canPickup = false;
}

bool InteractEntity_HeavyDrop::Give(int player) {
    _canPickup = DropGiving::Give(player, _dropType, _item, _moniesValue);
    return _canPickup;
}

void InteractEntity_HeavyDrop::Interact(CombatEntity& fighter, bool& successfulInteract) {
    const auto* player = dynamic_cast<Player*>(&fighter);
    // Read before giving, so an object that has already paid out skips Give but still plays its
    // sound and calls its events at each new lift.
    const bool alreadyGiven = _canPickup;
    if (_canInteract && player && !alreadyGiven) Give(player->PlayerID());
    if (_canPickup) {
        TVXAudio::PlayOneShot(_onInteractSound, Position());
        if (const Ref<EventManager> events = EventManager::instance()) events->CallEvents(_onInteractEvents);
    }
    bool lifted = false;
    // The lift's own result is dropped; the caller learns only whether the contents have been
    // given.
    PickupObject::Interact(fighter, lifted);
    successfulInteract = _canPickup;
}

void InteractEntity_HeavyDrop::Interact(int player, bool& successfulInteract) {
    successfulInteract = false;
    if (_canInteract && !_canPickup) Give(player);
    if (_canPickup) PickupObject::Interact(player, successfulInteract);
}

} // namespace TVX
