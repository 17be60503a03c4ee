#pragma once

#include "game/core/input/InteractEntityType.h"

namespace TVX {

class CombatEntity;

/// Whatever a fighter's reach can find and use: doors, drops, props, givers, carriable objects.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// Higher wins when several are in reach.
    virtual int InteractPriority() const = 0;
    virtual bool CanInteract() const = 0;
    virtual void SetCanInteract(bool canInteract) = 0;
    /// Its object exists and is active in the hierarchy.
    virtual bool IsActive() const = 0;
    virtual InteractEntityType InteractType() const = 0;
    /// A player came into reach (true) or left it (false).
    virtual void ToggleInteractSymbol(int player, bool enabled) = 0;
    virtual void Interact(int player, bool& successfulInteract) = 0;
    virtual void Interact(CombatEntity& fighter, bool& successfulInteract) = 0;
    /// Lets it be used again.
    virtual void ResetInteract() = 0;
    /// Whether the fighter has held the button long enough.
    virtual bool IsFinishHolding(CombatEntity& fighter) = 0;
    /// The fighter holds the button at it this frame.
    virtual void OnUpdate_HoldingDown(CombatEntity& fighter) = 0;
    /// In seconds; zero or less is an instant use.
    virtual float GetHoldingButtonValue() const = 0;
};

} // namespace TVX
