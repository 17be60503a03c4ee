#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/combat/InteractEntity.h"
#include "game/core/Game.h"

namespace engine {
class Sprite;
class TextField;
} // namespace engine

namespace TVX {

class Player;
class TVX_Event;
enum class EquipEffect;

/// Which way a player must push to walk into a door.
enum class DoorEnterDirection { Left, Right, Up, Down };

/// Where a door leads, and where the players stand when they come out of it.
struct DoorData {
    static void Describe(Type<DoorData>& type);

    std::string ToScene;
    /// A door of that scene by its object's name; any door of the scene when there is none of that name.
    std::string ToDoor;
    /// Their mesh colliders' bounds give the standing places of the first and second player.
    Ref<SceneObject> SpawnPoint1;
    Ref<SceneObject> SpawnPoint2;
    bool FaceRight = true;
    TVX::DoorEnterDirection DoorEnterDirection = TVX::DoorEnterDirection::Left;
    bool UseAlternativeDirectionToo = false;
    TVX::DoorEnterDirection DoorEnterDirection_Alternative = TVX::DoorEnterDirection::Left;
    bool CanEnterDoorByFalling = false;
    bool DisableDoorAfterPositioning = false;
    /// The players arrive empty-handed.
    bool RemoveWeapon = false;
};

/// A doorway to another room. A player holds the button at it; in co-op the first one in waits for the other, for a
/// shared countdown at most. It opens a moment after the room loads, and arena battles lock it.
class Door : public InteractEntity {
public:
    static void Describe(Type<Door>& type);

    /// Seconds left of the co-op countdown, shared by every door.
    static float timer() { return s_timer; }
    static void SetTimer(float seconds) { s_timer = std::max(seconds, 0.0f); }
    /// The door that a player already waits in, if any.
    static Ref<Door> activeDoor() { return s_activeDoor; }

    const DoorData& GetDoorData() const { return _doorData; }
    bool CanEnter() const { return _canEnterCounter <= 0; }
    const std::array<bool, 2>& playerEnteredDoor() const { return _playerEnteredDoor; }
    bool InitialCooldownComplete() const { return _initialCooldownComplete; }

    bool CanInteract() const override { return _canInteract && CanEnter(); }
    InteractEntityType InteractType() const override { return InteractEntityType::Door; }
    void UpdatePromptText() override;
    void ToggleInteractSymbol(int player, bool enabled) override;
    void Interact(CombatEntity& fighter, bool& successfulInteract) override;
    void Interact(int player, bool& successfulInteract) override;
    /// Takes the players through at once, without any check; a fade time of -1 is the loader's own.
    virtual void ForcePlayerLeave(float _overrideFateTime, bool _irisInTransistion);
    void ForcePlayerLeave_callback() { ForcePlayerLeave(1, false); }

    /// Locks are counted: each lock needs its own unlock.
    void ToggleCanEnter(bool _enabled);
    void RefreshInteractSprite();
    /// A walk-in trigger opens it at once, cooldown or not.
    void DoorTrigger_Normal_QuickUnlock();
    void SetSpawnPoint1(Ref<SceneObject> point) { _doorData.SpawnPoint1 = point; }
    void SetSpawnPoint2(Ref<SceneObject> point) { _doorData.SpawnPoint2 = point; }
    void DebugUnlockDoor() { _canEnterCounter = _canEnterCounter <= 0 ? 1 : 0; }
    /// That player has stepped back out, or left the game.
    void PlayerDoorStatusExit(int index);

    /// With the player who stepped back out.
    Event<int> _Action_PlayerLeaveDoor;

protected:
    void Awake() override;
    void Update() override;
    /// Runs as the players go through, by whichever way they were sent.
    virtual void OnLeaving() {}

private:
    Routine CooldownCountdown();
    Routine ExitCountdown(int exitPlayerID);
    /// The base use, with the arena's refusal.
    void DoorInteract(bool& successfulInteract);
    void CheckForSwitch(Player& player);
    void SinglePlayerCheckForSwitch(Player& player);
    void MultiPlayerCheckForSwitch(Player& player);
    void ChangeRoom(float overrideFadeTime, bool irisInTransition);
    bool UsesAlternative() const;
    void ShowCountdown(bool shown) const;

    DoorData _doorData;
    Ref<TVX_Event> TVXEvent_ToUseAnotherDoorData;
    std::vector<EquipEffect> EquipEffects_ToUseAnotherDoor;
    DoorData DoorData_Alternative;
    Ref<TextField> _countdownText;
    /// Seconds that it stays locked once the room has loaded.
    float _initialCooldownDuration = 2;
    Ref<Sprite> _unlockedSprite;
    Ref<Sprite> _lockedSprite;

    bool _initialCooldownComplete = false;
    /// One player's way through has begun; it begins only once.
    bool _entering = false;
    /// It can be entered while this is at most 0.
    int _canEnterCounter = 0;
    std::array<bool, 2> _playerEnteredDoor{};
    RoutineHandle _countdownRoutine;
    std::array<bool, 2> playersAtDoor{};

    static inline float s_timer = 0;
    static inline Ref<Door> s_activeDoor;
};

} // namespace TVX
