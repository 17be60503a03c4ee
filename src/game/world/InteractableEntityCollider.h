#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/core/input/InteractEntityType.h"
#include "game/core/util/ParentSearchMemo.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

class CombatEntity;
class CombatInput;
class EnemyWeaponController;
class IInteractable;

/// A fighter's reach: it gathers the interactables that it touches, tells the fighter's input what is in reach, and
/// on the interact button uses the one of highest priority, once per press.
class InteractableEntityCollider : public Component {
public:
    static void Describe(Type<InteractableEntityCollider>& type);

    /// In order of entry.
    std::vector<Ref<Collider>> Stays() const;
    void ResetStays() { _stays.clear(); }
    /// Whether a stay of `other` can change anything: not while nothing is in reach, nor for another reach.
    bool MindsStayOf(const Collider& other) const { return !_stays.empty() && !HasInteractableEntityCollider(&other); }

    /// Another character's reach, which all contact handling passes over.
    static bool HasInteractableEntityCollider(const Collider* collider);
    /// The first interactable on the object or above it, active or not.
    static Ref<IInteractable> Get_IInteractable_FromEnableDisableGameobject(const SceneObject& object);

    Ref<IInteractable> GetHighestInteract() const;
    /// Takes it out of reach, with the collider that brought it, and hides its prompt.
    void RemoveThisIInteractable(const Ref<IInteractable>& item);
    void RemoveInactives();
    bool IsOwnerEntityInDisallowedState() const;
    bool IsPlayerInAttackStateOnHoldingButtonObject() const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// A collider in reach and the interactable that it belongs to.
    struct Stay {
        Ref<Collider> collider;
        Ref<IInteractable> interactable;
    };

    void Awake() override;
    void Update() override;

    bool MayReachWeapon(const SceneObject& object) const;
    bool IsEligible(const Ref<IInteractable>& item, const Collider& reported) const;
    void UseHighest();
    /// -1 for enemies, whose reach shows no prompts.
    int PromptPlayer() const;
    void ShowPrompt(IInteractable& item, bool shown) const;
    /// Hides the prompt of a live interactable that nothing else in reach still holds.
    void Forget(const Stay& stay);
    void ClearHint() const;

    Ref<CombatInput> _playerInput;
    std::vector<Stay> _stays;
    /// Set by a successful use and cleared when the button is let go.
    bool _justInteracted = false;
    Ref<CombatEntity> _ownerCombatEntity;
    Ref<EnemyWeaponController> _enemyWeaponController;
};

/// The reach of an enemy that picks up weapons.
class InteractableEntityCollider_EnemyWeapon : public InteractableEntityCollider {};

/// A second volume of a player's reach that passes on either only fixtures, such as doors, or only things to pick up.
class InteractableEntityCollider_PlayerToDoor : public Component {
public:
    static void Describe(Type<InteractableEntityCollider_PlayerToDoor>& type);

    static bool IsThisADoor(const Collider& other);

private:
    static bool IsDoorLike(const Ref<IInteractable>& item);

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Whether the main collider is to hear of a contact. Those of another character's reach it would pass over.
    bool Passes(Collider& other);

    bool _ToDoor = true;
    Ref<InteractableEntityCollider> _InteractableEntityCollider;
    /// The interactable of each collider that touches the volume.
    ParentSearchMemo<IInteractable> _interactables{Inactive::Include};
};

} // namespace TVX
