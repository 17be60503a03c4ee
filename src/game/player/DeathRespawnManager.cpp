/*
 * Lets a player drop into a running game and choose a character first. `Update` watches up to two
 * controllers. A quick press goes to `Join`, which either opens the character choice or spawns the
 * player, and while the choice is open the horizontal direction steps through the characters.
 * Whether a slot is choosing is kept in `PlayerDeathManager` and the chosen character in
 * `GlobalSettings`, so this class itself remembers only the last direction of each slot.
 */
#include "game/player/DeathRespawnManager.h"

#include <algorithm>

#include "engine/types/Type.h"
#include "game/core/RegisteredInstance.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/hud/UI_HUDManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {

namespace {

/// The order of the character choice, left to right.
constexpr std::array kChoiceOrder{PlayerCharacters::Zodir, PlayerCharacters::Ridoze, PlayerCharacters::Vadi,
                                  PlayerCharacters::Tobiru};

// The next state counts too, so a join is already refused when a player is about to enter the
// battle start.
bool InBattleStart(const Ref<Player>& player) {
    return player && player->Fsm->IsCurrentOrNextState<PlayerBattleStart>();
}

} // namespace

REGISTER_TYPE(DeathRespawnManager);

void DeathRespawnManager::Describe(Type<DeathRespawnManager>& type) {
    type.Field("_PlayerInput_0", &DeathRespawnManager::_PlayerInput_0)
        .Field("_PlayerInput_1", &DeathRespawnManager::_PlayerInput_1)
        .Field("_playerJoinAudioEvent", &DeathRespawnManager::_playerJoinAudioEvent)
        .Field("_PlayerCanNotJoin", &DeathRespawnManager::_PlayerCanNotJoin)
        .Field("_isMultiplayerActive", &DeathRespawnManager::_isMultiplayerActive);
}

Ref<DeathRespawnManager> DeathRespawnManager::Instance() {
    return RegisteredInstance(s_instance, "DeathRespawnManager");
}

void DeathRespawnManager::Awake() {
    // An instance that fails to claim the place stops here and never gets its `_PlayerManager`.
    if (!ClaimInstance(s_instance, *this, "DeathRespawnManager")) return;
    _PlayerManager = GetComponent<PlayerManager>();
}

void DeathRespawnManager::OnDestroy() {
    ReleaseInstance(s_instance, *this);
}

void DeathRespawnManager::Update() {
    if (_PlayerInput_0) WatchController(0, *_PlayerInput_0);
    // The second controller is ignored unless the multiplayer variable is set and true. The first
    // is watched regardless.
    if (_PlayerInput_1 && _isMultiplayerActive && _isMultiplayerActive->Value()) WatchController(1, *_PlayerInput_1);
}

void DeathRespawnManager::WatchController(int slot, const PlayerInput& input) {
    if (input.Quick) Join(slot);
    if (PlayerDeathManager::instance()->GetPlayerCharacterSelecting(slot))
        StepCharacterChoice(slot, input.HorizontalDir);
}

// A slot can join only while time runs, no scene is loading and joining isn't blocked for it.
// Someone must be alive to join, the slot must be empty and must not have died in this scene, and
// neither player may be in a battle start. `Join` asks again at each press, so the press that
// confirms a choice can be refused as well.
bool DeathRespawnManager::CanJoin(int slot) const {
    if (Time::Scale() == 0) return false;
    if (const Ref<SceneLoader> loader = SceneLoader::FindInstance(); loader && loader->_isSceneLoading) return false;
    if (_PlayerCanNotJoin[slot]) return false;
    if (_PlayerManager->GetNumberOfAlivePlayers() == 0) return false;
    if (_PlayerManager->IsPlayerAlive(slot) || _PlayerManager->GetPlayer(slot)) return false;
    if (PlayerDeathManager::instance()->HadPlayerDiedInThisScene(slot)) return false;
    return !InBattleStart(_PlayerManager->PlayerOne()) && !InBattleStart(_PlayerManager->PlayerTwo());
}

void DeathRespawnManager::Join(int slot) {
    if (!CanJoin(slot)) return;
    PlayerDeathManager& deaths = *PlayerDeathManager::instance();
    const GlobalSettings& settings = *GlobalSettings::instance();
    // An open choice means that this is the second press: the choice closes and the player spawns
    // below. Before the game has been beaten there is no choice, and the first press spawns the
    // character from the settings.
    if (deaths.GetPlayerCharacterSelecting(slot)) {
        deaths.SetPlayerCharacterSelecting(slot, false);
    } else if (EventManager::instance()->GetHasBeatenGameTimes() > 0) {
        // After the first win, the first press opens the choice and the next one joins.
        deaths.SetPlayerCharacterSelecting(slot, true);
        UI_HUDManager::UpdatePlayerHUDIfPresent();
        return;
    }
    SpawnNewPlayer(slot, settings.GetPlayerCharacter(slot));
    if (!_playerJoinAudioEvent.empty()) {
        TVXAudio::PlayOneShot(_playerJoinAudioEvent);
    }
}

void DeathRespawnManager::StepCharacterChoice(int slot, int direction) {
    // Only a change of direction counts, so a held stick moves the choice once. It has to return
    // to 0 before the same direction works again.
    if (direction == _LastPlayerDir[slot]) return;
    _LastPlayerDir[slot] = direction;
    if (direction == 0) return;

    GlobalSettings& settings = *GlobalSettings::instance();
    const PlayerCharacters partner = settings.GetPlayerCharacter(1 - slot);
    const auto* current = std::ranges::find(kChoiceOrder, settings.GetPlayerCharacter(slot));
    if (current == kChoiceOrder.end()) return;
    const int step = direction > 0 ? 1 : -1;
    // Walks in the pressed direction, passes over the partner's character and doesn't wrap around.
    // From Zodir with Ridoze as partner, a step right gives Vadi. From Vadi with Tobiru as
    // partner, a step right finds nothing and the choice stays.
    for (auto index = current - kChoiceOrder.begin() + step; HasIndex(kChoiceOrder, index); index += step) {
        if (kChoiceOrder[index] == partner) continue;
        settings.SetPlayerCharacter(slot, kChoiceOrder[index]);
        if (const Ref<UI_HUDManager> hud = UI_HUDManager::FindInstance())
            hud->SetPlayerHUDData(slot, kChoiceOrder[index]);
        return;
    }
}

// Puts a new player next to the partner. `slot` must be 0 or 1, as the partner is looked up at `1
// - slot`.
void DeathRespawnManager::SpawnNewPlayer(int slot, PlayerCharacters character) {
    const Ref<Player> partner = _PlayerManager->Players()[static_cast<size_t>(1 - slot)];
    // Uses the partner's last known place on the ground instead of its current position, which may
    // be in the air. Without a partner it is the origin.
    Vec3 position = partner ? partner->_FallIntoPit_LastKnownOnGroundLocation : Vec3{};

    const Ref<Player> player = _PlayerManager->SpawnPlayer(character, slot);
    if (!player) return;
    PlayerAttributes::Instance()->InitPlayerCharacter(slot, character);
    PlayerGlobalInventory::instance()->InitSelectedPlayerInventory(character);

    // While the partner's `ZNavLock` is on, the depth comes from where the partner is now, so both
    // share the same z.
    if (partner && partner->ZNavLock.Enabled()) position.z = partner->Position().z;
    // The newcomer takes over the partner's facing. Without a partner the flag is false.
    PlayerManager::UpdatePosition(*player, position, partner && partner->Facing.FacingSign() == 1);
    player->StartInvincible();
    UI_HUDManager::UpdatePlayerHUDIfPresent();
}

} // namespace TVX
