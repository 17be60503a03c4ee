/*
 * Runs a doorway from its opening cooldown to the change of room. Entry is governed by a lock
 * count, the arena's state and the cooldown; an accepted use then either leaves at once or, in
 * co-op, waits for the partner. The waiting door and the countdown's seconds are static, so all
 * doors share them. Normal entry, an expired countdown and a forced exit all end in ChangeRoom,
 * which picks the destination and clears the arena and phones before handing over to RoomSwitch.
 */
#include "game/world/Door.h"

#include <cmath>
#include <string>

#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/hud/KeepClearOfHud.h"
#include "game/hud/prompts/ButtonPromptText.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// Seconds that the first player in waits for the second.
constexpr float kCoopCountdown = 9.9f;

/// Doors refuse fighters from the moment an arena battle is being set up.
bool IsArenaStarting() {
    const Ref<ScreenLock> arena = ScreenLock::Instance();
    return arena && arena->GetState() == ScreenLock::State::Setup;
}

} // namespace

void DoorData::Describe(Type<DoorData>& type) {
    type.Field("ToScene", &DoorData::ToScene)
        .Field("ToDoor", &DoorData::ToDoor)
        .Field("SpawnPoint1", &DoorData::SpawnPoint1)
        .Field("SpawnPoint2", &DoorData::SpawnPoint2)
        .Field("FaceRight", &DoorData::FaceRight)
        .Field("DoorEnterDirection", &DoorData::DoorEnterDirection)
        .Field("UseAlternativeDirectionToo", &DoorData::UseAlternativeDirectionToo)
        .Field("DoorEnterDirection_Alternative", &DoorData::DoorEnterDirection_Alternative)
        .Field("CanEnterDoorByFalling", &DoorData::CanEnterDoorByFalling)
        .Field("DisableDoorAfterPositioning", &DoorData::DisableDoorAfterPositioning)
        .Field("RemoveWeapon", &DoorData::RemoveWeapon);
}

REGISTER_TYPE(Door, InteractEntity);

void Door::Describe(Type<Door>& type) {
    type.Field("DoorData", &Door::_doorData)
        .Field("TVXEvent_ToUseAnotherDoorData", &Door::TVXEvent_ToUseAnotherDoorData)
        .Field("EquipEffects_ToUseAnotherDoor", &Door::EquipEffects_ToUseAnotherDoor)
        .Field("DoorData_Alternative", &Door::DoorData_Alternative)
        .Field("_countdownText", &Door::_countdownText)
        .Field("_initialCooldownDuration", &Door::_initialCooldownDuration)
        .Field("_unlockedSprite", &Door::_unlockedSprite)
        .Field("_lockedSprite", &Door::_lockedSprite)
        .Method("ToggleCanEnter", &Door::ToggleCanEnter)
        .Method("ForcePlayerLeave_callback", &Door::ForcePlayerLeave_callback)
        .Method("DoorTrigger_Normal_QuickUnlock", &Door::DoorTrigger_Normal_QuickUnlock)
        .Method("DebugUnlockDoor", &Door::DebugUnlockDoor);
}

void Door::Awake() {
    InteractEntity::Awake();
    _howLongToHold = kHoldToUse;
    _color_interactiveSymbol_alphaMax = 1;
    SetFillPercentage();
    RefreshInteractSprite();
    ShowCountdown(false);
    // The seconds stand above the sign, and keep above it when it steps down out from under a panel: their holder
    // moves with them, unless that is the door itself, whose trigger and arrival stands stay where they are.
    if (const Ref<SceneObject> countdown = ObjectOf(_countdownText)) {
        const Ref<SceneObject> holder = countdown->Parent();
        KeepClearOfHud::AddTo(GetObject()).Keep(holder && holder.Get() != &GetObject() ? *holder : *countdown);
    }
    StartRoutine(CooldownCountdown());
}

// Holds one lock of its own for the duration: the count goes from 0 to 1 and back to 0. With a
// duration of 2 and frames of 0.5 seconds it waits four frames; a duration of 0 waits for none.
Routine Door::CooldownCountdown() {
    _initialCooldownComplete = false;
    SetInteractSymbolColor(Color(0, 0, 0, 0));
    ToggleCanEnter(false);
    for (float left = _initialCooldownDuration; left > 0; left -= Time::DeltaTime()) co_await NextFrame();
    // Its own lock only: a quick unlock may have released it already.
    if (_canEnterCounter != 0) ToggleCanEnter(true);
    // White, but still at alpha 0, so this line alone does not make the symbol visible.
    SetInteractSymbolColor(Color(1, 1, 1, 0));
    _initialCooldownComplete = true;
}

void Door::Update() {
    if (_initialCooldownComplete) {
        const bool arenaRunning = IsArenaRunning();
        if (arenaRunning) _showInteractSymbol = false;
        // Written every frame once the cooldown is over, so a refusal during an arena battle lifts
        // by itself when the battle ends. The lock count is separate and still applies through
        // CanInteract().
        _canInteract = !arenaRunning;
        InteractEntity::Update();
        // Comes after the base update so that a locked door's prompt ends the frame transparent,
        // whatever colour it had before.
        if (!CanEnter()) SetPromptTextColor(Color(1, 1, 1, 0));
    }
    Update_ButtonHold();
}

// Locks and prompt

void Door::ToggleCanEnter(bool _enabled) {
    // Two locks and one unlock leave 1, still shut. Calls must be paired: an unlock without a lock
    // gives -1, and the next lock then only brings the count to 0, which counts as open.
    _canEnterCounter += _enabled ? -1 : 1;
    RefreshInteractSprite();
    // Follows the latest call rather than the count; CanInteract() needs both, so an unlock that
    // leaves other locks in place does not open the door.
    _canInteract = _enabled;
}

void Door::DoorTrigger_Normal_QuickUnlock() {
    _initialCooldownComplete = true;
    // Walking in again and again must not bank unlocks, which would then cancel a later arena's lock.
    if (_canEnterCounter > 0) ToggleCanEnter(true);
    // Needed even when no lock was held, because ToggleCanEnter is then skipped and the flag could
    // still be off.
    _canInteract = true;
}

void Door::RefreshInteractSprite() {
    if (_interactSymbol) _interactSymbol->sprite = CanEnter() ? _unlockedSprite : _lockedSprite;
    UpdatePromptText();
}

void Door::UpdatePromptText() {
    if (!_promptText || !_buttonPrompt) return;
    _promptText->SetSpriteAsset(_buttonPrompt->GetPlatformSpriteAsset());
    _promptText->SetText(CanEnter() ? ButtonPromptText::GetPromptKey(PromptType::X) : "");
}

void Door::ToggleInteractSymbol(int player, bool enabled) {
    if (player < 0 || player > 1) return;
    // Each player's presence is kept apart so that one leaving does not hide the symbol from the
    // other: with both present, player 0 leaving still passes true to the base.
    playersAtDoor[player] = enabled;
    InteractEntity::ToggleInteractSymbol(player, playersAtDoor[0] || playersAtDoor[1]);
}

void Door::ShowCountdown(bool shown) const {
    if (const Ref<SceneObject> text = ObjectOf(_countdownText)) text->SetActive(shown);
}

// Going through

void Door::Interact(CombatEntity& fighter, bool& successfulInteract) {
    successfulInteract = false;
    // Also refuses during the arena's setup, which the overload taking a player number does not
    // test.
    if (IsArenaStarting() || IsArenaRunning()) {
        _canInteract = false;
        return;
    }
    const Ref<PlayerInput> input = fighter.GetComponent<PlayerInput>();
    if (!input) return;
    Interact(input->PlayerID(), successfulInteract);
    _canInteract = true;
}

void Door::Interact(int player, bool& successfulInteract) {
    successfulInteract = false;
    if (IsArenaRunning()) {
        _canInteract = false;
        return;
    }
    // A refused door must not have started the room change.
    if (!_initialCooldownComplete || !CanInteract() || _noInteract) return;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> user = players && player >= 0 && player <= 1 ? players->Players()[player] : nullptr;
    if (!user) return;
    // While one player waits in a door, the partner can use only that same door, so the two cannot
    // leave by different ways.
    if (s_activeDoor && s_activeDoor != this) return;

    CheckForSwitch(*user);
    DoorInteract(successfulInteract);
    _canInteract = true;
}

void Door::DoorInteract(bool& successfulInteract) {
    if (IsArenaRunning()) {
        _canInteract = false;
        return;
    }
    InteractEntity::Interact(0, successfulInteract);
}

void Door::CheckForSwitch(Player& player) {
    if (PlayerDeathManager::instance()->Only1PlayerAlive()) {
        SinglePlayerCheckForSwitch(player);
    } else {
        MultiPlayerCheckForSwitch(player);
    }
}

void Door::SinglePlayerCheckForSwitch(Player& player) {
    // A latch that the class never lowers, so repeated uses cannot start a second room change.
    if (_entering) return;
    _entering = true;
    player.EnterDoor(this);
    ChangeRoom(-1, false);
}

void Door::MultiPlayerCheckForSwitch(Player& player) {
    const int id = player.GetComponent<PlayerInput>()->PlayerID();
    // A player already waiting here changes nothing by using the door again; in particular the
    // countdown does not restart.
    if (_playerEnteredDoor[id]) return;
    _playerEnteredDoor[id] = true;
    player.EnterDoor(this);
    s_activeDoor = this;
    // 1 - id is the other slot: 0 gives 1 and 1 gives 0. With both in, nobody is left to wait for.
    if (_playerEnteredDoor[1 - id]) {
        ChangeRoom(-1, false);
        return;
    }
    // An earlier countdown must end first, or two routines would both drain the shared timer.
    _countdownRoutine.Stop();
    _countdownRoutine = StartRoutine(ExitCountdown(id));
}

Routine Door::ExitCountdown(int exitPlayerID) {
    SetTimer(kCoopCountdown);
    ShowCountdown(true);
    const PlayerManager& players = *PlayerManager::Instance();
    const Ref<Player> other = players.GetOtherPlayer(exitPlayerID);
    if (!other) {
        ChangeRoom(-1, false);
        co_return;
    }
    // Evaluated anew each frame, as the partner may leave, be disabled or run out of stamina
    // during the wait. The reference is tested before it is used.
    const auto stillComing = [&] {
        return timer() > 0 && other && other->IsActiveAndEnabled() && other->Stamina() > 0;
    };
    if (!other->IsDying()) {
        while (stillComing()) {
            // Rounded down, so the count starts at 9 for 9.9 and shows 0 during the last second.
            if (_countdownText) _countdownText->SetText(std::to_string(static_cast<int>(std::floor(timer()))));
            SetTimer(timer() - Time::DeltaTime());
            co_await NextFrame();
        }
    }
    // Only a partner who is still there can be down; one who has left is simply not waited for.
    if (other && other->Stamina() <= 0) PlayerDeathManager::instance()->Die(other);
    ChangeRoom(-1, false);
}

void Door::PlayerDoorStatusExit(int index) {
    if (index >= 0 && index <= 1) _playerEnteredDoor[index] = false;
    // The door stays the active one until both slots are empty; only then may another door be used
    // in co-op.
    if (!_playerEnteredDoor[0] && !_playerEnteredDoor[1]) s_activeDoor = nullptr;
    _countdownRoutine.Stop();
    ShowCountdown(false);
    // Invoked last, so listeners that move the player find the slot already cleared. An index out
    // of range is passed on too, so they must check it themselves.
    _Action_PlayerLeaveDoor.Invoke(index);
}

void Door::ForcePlayerLeave(float _overrideFateTime, bool _irisInTransistion) {
    ChangeRoom(_overrideFateTime, _irisInTransistion);
}

bool Door::UsesAlternative() const {
    // When effects are listed they alone decide, and the event is not consulted. One player must
    // have all of them: two players with one effect each do not qualify.
    if (!EquipEffects_ToUseAnotherDoor.empty()) {
        const Ref<PlayerEquipEffectManager> effects = PlayerEquipEffectManager::FindInstance();
        const Ref<PlayerManager> players = PlayerManager::FindInstance();
        if (!effects || !players) return false;
        return std::ranges::any_of(players->Players(), [&](const Ref<Player>& player) {
            return player && std::ranges::all_of(EquipEffects_ToUseAnotherDoor, [&](EquipEffect effect) {
                       return effects->IsInEffect(player->ClassNameToPlayerCharacter(), effect);
                   });
        });
    }
    const Ref<EventManager> events = EventManager::instance();
    return TVXEvent_ToUseAnotherDoorData && events && events->GetEventTimesFired(TVXEvent_ToUseAnotherDoorData) > 0;
}

void Door::ChangeRoom(float overrideFadeTime, bool irisInTransition) {
    // Runs before anything else so that a derived door's preparations are in place when RoomSwitch
    // starts.
    OnLeaving();
    const DoorData& chosen = UsesAlternative() ? DoorData_Alternative : _doorData;
    const PlayerManager& players = *PlayerManager::Instance();
    PlayerDeathManager& deaths = *PlayerDeathManager::instance();
    // An empty player slot is recorded as dead before the room changes.
    if (!players.PlayerOne()) deaths.SetPlayerDeadValue(0);
    if (!players.PlayerTwo()) deaths.SetPlayerDeadValue(1);
    if (const Ref<ScreenLock> arena = ScreenLock::Instance()) arena->ReleaseAsSingleton();
    if (const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance()) phones->ClosePhones();
    RoomSwitch::instance()->ChangeRoom(chosen, overrideFadeTime, irisInTransition);
}

} // namespace TVX
