/*
 * Lets players use a door by walking into a volume. DoorTrigger forces the exit through the door
 * on its own object, while DoorTrigger_Normal goes through the door's usual interaction and
 * listens for players who step back out.
 */
#include "game/world/DoorTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

const Layer kBodies("EntityCollision");

/// A player's body, not its reach or its boxes, which touch these volumes too.
Ref<Player> PlayerBodyOf(const Collider& other) {
    // The Player may sit on a parent of the body's collider, so the search goes upwards.
    return other.GetObject().GetLayer() == kBodies ? other.GetComponentInParent<Player>() : nullptr;
}

} // namespace

REGISTER_TYPE(DoorTrigger);
REGISTER_TYPE(DoorTrigger_Normal);

void DoorTrigger::Describe(Type<DoorTrigger>& /*type*/) {}

void DoorTrigger::Awake() {
    myDoor = GetComponent<Door>();
}

void DoorTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = PlayerBodyOf(other);
    if (!player || !myDoor) return;
    Log::Info("DoorTrigger playerID = {0}", player->PlayerID());
    // Passes over the lock count, the cooldown, the arena tests and the wait for a partner. The
    // call is virtual, so a derived door's own preparations run too.
    myDoor->ForcePlayerLeave(1, false);
}

void DoorTrigger_Normal::Describe(Type<DoorTrigger_Normal>& type) {
    type.Field("myDoor", &DoorTrigger_Normal::myDoor).Field("_WhereToExitDoor", &DoorTrigger_Normal::_WhereToExitDoor);
}

void DoorTrigger_Normal::Awake() {
    GetObject().SetTag("Raycast_AIWalk");
    if (!myDoor) return;
    myDoor->_Action_PlayerLeaveDoor.Add(this, &DoorTrigger_Normal::Door_PlayerLeaveDoorCallback);
    myDoor->SetCanInteract(false);
}

void DoorTrigger_Normal::OnDestroy() {
    // Undoes the subscription from Awake; otherwise the door could call a listener that is gone.
    if (myDoor) myDoor->_Action_PlayerLeaveDoor.Remove(this, &DoorTrigger_Normal::Door_PlayerLeaveDoorCallback);
}

void DoorTrigger_Normal::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = PlayerBodyOf(other);
    if (!player || !myDoor) return;
    // Must come before Interact, which refuses while the cooldown runs or a lock is held.
    myDoor->DoorTrigger_Normal_QuickUnlock();
    bool entered = false;
    myDoor->Interact(*player, entered);
}

void DoorTrigger_Normal::Door_PlayerLeaveDoorCallback(int playerID) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // The list may be shorter than two: with one entry, player 1 is left where they are.
    if (!players || playerID < 0 || playerID > 1 || playerID >= static_cast<int>(_WhereToExitDoor.size())) return;
    const Ref<Player> player = players->Players()[playerID];
    if (player && _WhereToExitDoor[playerID]) player->SetPosition(_WhereToExitDoor[playerID]->Position());
}

} // namespace TVX
