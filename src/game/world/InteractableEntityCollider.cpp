/*
 * Keeps the list of things within a fighter's reach and turns the interact button into a use of
 * one of them. OnTriggerEnter adds a collider and its interactable to _stays, OnTriggerStay tells
 * the input about the first eligible entry, and OnTriggerExit and RemoveInactives take entries
 * out. Update reads InteractQuick, uses the entry with the highest priority, and latches
 * _justInteracted until InteractQuick drops. Player and enemy rules part on whether the input is a
 * PlayerInput. The split volume at the end forwards contacts to the same handlers, filtered by
 * whether they are door-like.
 */
#include "game/world/InteractableEntityCollider.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/InteractEntity.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/weapons/EnemyWeaponController.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/core/input/PlayerInput.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"
#include "game/world/InteractEntity_Drop.h"
#include "game/world/InteractEntity_DropBehavior.h"
#include "game/world/InteractEntity_QuestNPC.h"

namespace TVX {
namespace {

// Objects with this tag are ignored on enter and exit, so reach volumes do not register each
// other.
constexpr std::string_view kReachTag = "InteractControl";

/// Food and money that a player's pick-up volume reaches rather than its door volume.
constexpr std::array<std::string_view, 6> kDropNames = {
    "DroppedItem_Apple",      "DroppedItem_Apple_Roveru", "DroppedItem_CornishHen",
    "DroppedItem_SpicyChili", "DroppedItem_Money",        "DroppedItem_MoneyV1",
};

// The cast fails for an empty reference and also for an interactable that is not an
// InteractEntity, so such an entry is purged from _stays as if it were destroyed.
bool IsLiveEntity(const Ref<IInteractable>& item) {
    return item.As<InteractEntity>() != nullptr;
}

bool IsAutomatic(const Ref<IInteractable>& item) {
    const Ref<InteractEntity> entity = item.As<InteractEntity>();
    return entity && entity->AutoInteract();
}

bool IsPickup(const Ref<IInteractable>& item) {
    return item.As<PickupObject>() != nullptr;
}

/// With the developer switch on, a move needs only to be in the inventory, bought or not.
bool HasMove(PlayerCharacters character, std::string_view moveName) {
    // A missing inventory means no move, even with the developer switch on.
    const auto inventory = PlayerGlobalInventory::instance();
    if (!inventory || !inventory->Of(character).MoveInventory) return false;
    const bool allUnlocked = GameplayTweaks::instance() && GameplayTweaks::instance()->UnlockAllMoves;
    for (const Ref<Data_Item>& item : inventory->Of(character).MoveInventory->Items()) {
        const auto move = item.As<Data_MovesItem>();
        if (move && move->ItemName() == moveName && (allUnlocked || move->Acquired())) return true;
    }
    return false;
}

} // namespace

REGISTER_TYPE(InteractableEntityCollider);
REGISTER_TYPE(InteractableEntityCollider_EnemyWeapon, InteractableEntityCollider);
REGISTER_TYPE(InteractableEntityCollider_PlayerToDoor);

void InteractableEntityCollider::Describe(Type<InteractableEntityCollider>& type) {
    type.Field("_playerInput", &InteractableEntityCollider::_playerInput);
}

// Parents are searched even while inactive. An input wired in the data wins over the owner's own,
// and without an owner the later handlers return early or treat the owner as barred.
void InteractableEntityCollider::Awake() {
    _ownerCombatEntity = GetComponentInParent<CombatEntity>(Inactive::Include);
    _enemyWeaponController = GetComponentInParent<EnemyWeaponController>(Inactive::Include);
    if (!_ownerCombatEntity) return;
    _ownerCombatEntity->_InteractableEntityCollider = this;
    if (!_playerInput) _playerInput = _ownerCombatEntity->GetComponent<CombatInput>();
}

// Builds a fresh list in order of entry. A collider appears here until its entry is purged, so it
// may already be disabled.
std::vector<Ref<Collider>> InteractableEntityCollider::Stays() const {
    std::vector<Ref<Collider>> colliders;
    for (const Stay& stay : _stays) colliders.push_back(stay.collider);
    return colliders;
}

bool InteractableEntityCollider::HasInteractableEntityCollider(const Collider* collider) {
    return collider && collider->GetObject().Tag() == kReachTag;
}

Ref<IInteractable> InteractableEntityCollider::Get_IInteractable_FromEnableDisableGameobject(
    const SceneObject& object) {
    // Inactive parents are included so that an object which has just been switched off still
    // resolves to its interactable, for instance when its exit is handled.
    return object.GetComponentInParent<IInteractable>(Inactive::Include);
}

// Gives -1 when the input is missing or is not a PlayerInput. The rest of the class takes a
// negative number to mean an enemy, which gets no prompts and reaches only pickups.
int InteractableEntityCollider::PromptPlayer() const {
    const Ref<PlayerInput> input = _playerInput.As<PlayerInput>();
    return input ? input->PlayerID() : -1;
}

void InteractableEntityCollider::ShowPrompt(IInteractable& item, bool shown) const {
    if (const int player = PromptPlayer(); player >= 0) item.ToggleInteractSymbol(player, shown);
}

void InteractableEntityCollider::ClearHint() const {
    if (_playerInput) _playerInput->SetInInteractRange(false, InteractEntityType::Generic, false, false);
}

// Contacts

bool InteractableEntityCollider::MayReachWeapon(const SceneObject& object) const {
    // Anything that is not part of a weapon passes, so doors and counters are not held back. A
    // weapon with no uses left is refused to players and enemies alike.
    const Ref<Weapon> weapon = object.GetComponentInParent<Weapon>(Inactive::Include);
    if (!weapon) return true;
    if (weapon->GetWeaponUsesLeft() <= 0) return false;
    if (const Ref<Player> player = _ownerCombatEntity.As<Player>()) {
        return !weapon.As<Weapon_EnemyBody_Controller>() ||
               HasMove(player->ClassNameToPlayerCharacter(), player->HumanWeaponMoveName);
    }
    if (!_enemyWeaponController || !weapon->GetWeaponData()) return false;
    return _enemyWeaponController->CanUseWeapon(weapon->GetWeaponData()->enumWeapon);
}

void InteractableEntityCollider::OnTriggerEnter(Collider& other) {
    if (HasInteractableEntityCollider(&other)) return;
    const Ref<IInteractable> item = Get_IInteractable_FromEnableDisableGameobject(other.GetObject());
    if (!item) return;
    // Dead entries go before the new one is added, without touching their prompts. Colliders are
    // not compared, so an item with two colliders can hold two entries.
    std::erase_if(_stays,
                  [](const Stay& stay) { return !IsLiveEntity(stay.interactable) || !stay.interactable->IsActive(); });
    // Only a player uses fixtures: for an enemy beside a door or a counter the hint would only swallow its jab.
    if (PromptPlayer() < 0 && !IsPickup(item)) return;
    if (!MayReachWeapon(other.GetObject())) return;

    _stays.push_back({&other, item});
    if (PromptPlayer() < 0) return;
    ShowPrompt(*_stays.back().interactable, true);
    // Automatic items are tried here, on contact, because GetHighestInteract passes over them and
    // the button never reaches them.
    if (const Ref<InteractEntity> entity = item.As<InteractEntity>(); entity && entity->AutoInteract()) {
        entity->AttemptAutoInteract(PromptPlayer());
    }
}

void InteractableEntityCollider::OnTriggerStay(Collider& other) {
    if (!MindsStayOf(other)) return;
    RemoveInactives();
    // The hint is cleared first and set again only if an entry qualifies, so a barred owner or an
    // item that stops being usable loses it in the same step.
    ClearHint();
    if (!_ownerCombatEntity || !_playerInput) return;
    // A barred state normally ends the step, but a player attacking beside something that needs a
    // hold keeps the hint, since UseHighest feeds the hold from an attack.
    if (IsOwnerEntityInDisallowedState() && !IsPlayerInAttackStateOnHoldingButtonObject()) return;

    // List order decides the hint, whereas GetHighestInteract decides the use by priority, so the
    // two can name different items when several are in reach.
    for (const Stay& stay : _stays) {
        if (!IsEligible(stay.interactable, other)) continue;
        const Ref<IInteractable>& item = stay.interactable;
        _playerInput->SetInInteractRange(true, item->InteractType(), item->GetHoldingButtonValue() > 0,
                                         IsAutomatic(item));
        return;
    }
}

bool InteractableEntityCollider::IsEligible(const Ref<IInteractable>& item, const Collider& reported) const {
    if (!item) return false;
    if (_ownerCombatEntity->IsCarryingPickupObject()) {
        if (IsPickup(item)) {
            ShowPrompt(*item, false);
            return false;
        }
        if (!item->CanInteract()) return false;
        // Food that would not heal is not worth the button while the hands are full.
        const int player = PromptPlayer();
        const Ref<InteractEntity_DropHealth> food =
            reported.GetObject().GetComponentInParent<InteractEntity_DropHealth>(Inactive::Include);
        // An enemy, whose player number is -1, and anything that is not food pass without CanApply
        // being asked.
        return player < 0 || !food || food->CanApply(player, false);
    }
    if (!item->CanInteract()) return false;
    if (IsPickup(item)) {
        // Shown again on each step because the carrying branch above hides it, and the prompt has
        // to return once the hands are empty.
        ShowPrompt(*item, true);
        return true;
    }
    // A drop collected by touch never turns the attack button into the interact button.
    if (const Ref<InteractEntity_Drop> drop = item.As<InteractEntity_Drop>()) return !drop->AutoInteract();
    // Nobody stops to talk once an arena battle is under way.
    if (item.As<InteractEntity_QuestNPC>()) {
        const Ref<ScreenLock> arena = ScreenLock::Instance();
        return !arena || arena->GetState() == ScreenLock::State::Waiting;
    }
    return true;
}

void InteractableEntityCollider::OnTriggerExit(Collider& other) {
    if (HasInteractableEntityCollider(&other)) return;
    const Ref<IInteractable> item = Get_IInteractable_FromEnableDisableGameobject(other.GetObject());
    // Matches by collider or by item, so leaving one collider of an item drops its other entries
    // too. The collider test still works when the item can no longer be found.
    const auto leaving = [&](const Stay& stay) {
        return stay.collider == &other || (item && stay.interactable == item);
    };
    std::erase_if(_stays, leaving);
    if (!item) return;
    ShowPrompt(*item, false);
    RemoveInactives();
    if (_stays.empty()) ClearHint();
}

// Keeping the lists true

void InteractableEntityCollider::Forget(const Stay& stay) {
    // The stay must be an element of _stays itself, because it is told apart from the others by
    // address.
    const Ref<IInteractable> item = stay.interactable;
    if (!IsLiveEntity(item)) return; // a destroyed one has no prompt left to hide
    const bool stillHeld = std::ranges::any_of(
        _stays, [&](const Stay& other) { return &other != &stay && other.interactable == item && other.collider; });
    if (!stillHeld) ShowPrompt(*item, false);
}

void InteractableEntityCollider::RemoveInactives() {
    const auto stale = [](const Stay& stay) {
        const bool colliderGone =
            !stay.collider || !stay.collider->IsEnabled() || !stay.collider->GetObject().ActiveInHierarchy();
        return colliderGone || !IsLiveEntity(stay.interactable) || !stay.interactable->IsActive();
    };
    // Prompts are settled while the list is still whole, since Forget looks through the other
    // entries; erasing comes after.
    for (const Stay& stay : _stays) {
        if (stale(stay)) Forget(stay);
    }
    std::erase_if(_stays, stale);
}

void InteractableEntityCollider::RemoveThisIInteractable(const Ref<IInteractable>& item) {
    // Searches from the back and removes one entry, the latest. For entries A, B, C with B found,
    // base() of the iterator points at C, so it is advanced once to make base() point at B.
    const auto found =
        std::find_if(_stays.rbegin(), _stays.rend(), [&](const Stay& stay) { return stay.interactable == item; });
    if (found == _stays.rend()) return;
    if (item) ShowPrompt(*item, false);
    _stays.erase(std::next(found).base());
}

// Choosing and using

bool InteractableEntityCollider::IsOwnerEntityInDisallowedState() const {
    // No owner counts as barred.
    if (!_ownerCombatEntity) return true;
    const CombatEntity& owner = *_ownerCombatEntity;
    return BodyStates::IsBarredFromInteracting(*owner.Fsm) || owner.Puppet.IsMaster || owner.Puppet.IsSlave;
}

bool InteractableEntityCollider::IsPlayerInAttackStateOnHoldingButtonObject() const {
    if (!_ownerCombatEntity || !BodyStates::IsPlayerAttack(*_ownerCombatEntity->Fsm)) return false;
    return std::ranges::any_of(
        _stays, [](const Stay& stay) { return stay.interactable && stay.interactable->GetHoldingButtonValue() > 0; });
}

// Skips automatic items, and pickups while the hands are full. With priorities 2, 5, 5 the second
// entry is returned; with nothing suitable the result is null.
Ref<IInteractable> InteractableEntityCollider::GetHighestInteract() const {
    Ref<IInteractable> best;
    int bestPriority = INT_MIN;
    const bool carrying = _ownerCombatEntity && _ownerCombatEntity->IsCarryingPickupObject();
    for (const Stay& stay : _stays) {
        const Ref<IInteractable>& item = stay.interactable;
        if (!IsLiveEntity(item) || (carrying && IsPickup(item)) || IsAutomatic(item)) continue;
        // Strictly greater, so that a tie goes to whichever came into reach first.
        if (item->InteractPriority() > bestPriority) {
            best = item;
            bestPriority = item->InteractPriority();
        }
    }
    return best;
}

void InteractableEntityCollider::Update() {
    RemoveInactives();
    // Returning here leaves InteractQuick and the latch as they were, so a press is neither used
    // nor cleared while the owner cannot interact.
    if (!_ownerCombatEntity || !_playerInput || !_ownerCombatEntity->CanInteract()) return;
    // After a use, the latch blocks another until InteractQuick has been seen false.
    if (!_playerInput->InteractQuick) {
        _justInteracted = false;
    } else if (!_justInteracted && !_stays.empty()) {
        UseHighest();
    }
    // With nothing in reach the press is dropped, so that it is not spent on the next thing to be
    // entered.
    if (_stays.empty()) {
        ClearHint();
        _playerInput->InteractQuick = false;
    }
}

void InteractableEntityCollider::UseHighest() {
    const Ref<IInteractable> best = GetHighestInteract();
    if (!best) return;
    CombatEntity& owner = *_ownerCombatEntity;
    bool used = false;
    // Pickups are handed the fighter and need no hold, so enemies can use them; everything below
    // requires a PlayerInput on a Player.
    if (IsPickup(best)) {
        best->Interact(owner, used);
    } else {
        const Ref<PlayerInput> input = _playerInput.As<PlayerInput>();
        if (!input || !input->GetComponent<Player>()) return;
        if (best->IsFinishHolding(owner) && !BodyStates::IsPlayerAttack(*owner.Fsm)) {
            // Carrying something, a player goes through doors with it in hand.
            if (owner.IsCarryingPickupObject()) best->Interact(owner, used);
            // Tried by player number when the hands are empty, or when the fighter overload did
            // not succeed.
            if (!used) best->Interact(input->PlayerID(), used);
        } else if (owner.IsPlayerDoingNonQuickAttack()) {
            best->OnUpdate_HoldingDown(owner);
        }
    }
    // A failed or unfinished use keeps its entry and leaves the latch open, so the next Update can
    // continue the hold or try again.
    if (!used) return;
    RemoveThisIInteractable(best);
    _justInteracted = true;
}

// The split volume

void InteractableEntityCollider_PlayerToDoor::Describe(Type<InteractableEntityCollider_PlayerToDoor>& type) {
    type.Field("_ToDoor", &InteractableEntityCollider_PlayerToDoor::_ToDoor);
}

void InteractableEntityCollider_PlayerToDoor::Awake() {
    _InteractableEntityCollider = GetComponentInParent<InteractableEntityCollider>(Inactive::Include);
}

bool InteractableEntityCollider_PlayerToDoor::IsThisADoor(const Collider& other) {
    return IsDoorLike(InteractableEntityCollider::Get_IInteractable_FromEnableDisableGameobject(other.GetObject()));
}

// Nothing found and pickups are not door-like, while an interactable that is no InteractEntity is.
// Names must match exactly: "DroppedItem_Money" is not door-like, but the same name with a suffix
// would be.
bool InteractableEntityCollider_PlayerToDoor::IsDoorLike(const Ref<IInteractable>& item) {
    if (!item || IsPickup(item)) return false;
    const Ref<InteractEntity> entity = item.As<InteractEntity>();
    if (!entity) return true;
    return std::ranges::find(kDropNames, std::string_view(entity->GetObject().Name())) == kDropNames.end();
}

bool InteractableEntityCollider_PlayerToDoor::Passes(Collider& other) {
    if (!_InteractableEntityCollider || InteractableEntityCollider::HasInteractableEntityCollider(&other)) return false;
    // A volume with _ToDoor set takes door-like contacts and one without it takes the rest, so of
    // two volumes with opposite settings just one forwards a given object.
    return IsDoorLike(_interactables.Find(other.GetObject())) == _ToDoor;
}

void InteractableEntityCollider_PlayerToDoor::OnTriggerEnter(Collider& other) {
    if (Passes(other)) _InteractableEntityCollider->OnTriggerEnter(other);
}

void InteractableEntityCollider_PlayerToDoor::OnTriggerStay(Collider& other) {
    // Every step for everything in the volume: the door question is asked only where the answer can matter.
    if (_InteractableEntityCollider && _InteractableEntityCollider->MindsStayOf(other) && Passes(other))
        _InteractableEntityCollider->OnTriggerStay(other);
}

void InteractableEntityCollider_PlayerToDoor::OnTriggerExit(Collider& other) {
    // Filtered like the entry, so leaving the pick-up volume does not drop a door that the other
    // volume still holds.
    if (Passes(other)) _InteractableEntityCollider->OnTriggerExit(other);
}

} // namespace TVX
