/*
 * Fills and empties the two player slots and lets the rest of the game ask about them. A finished
 * scene load drives the main path: the old players are destroyed, hand-placed or template players
 * take the slots, they are positioned, and then the camera and the OnPlayersSpawned listeners are
 * told. GlobalSettings and PlayerDeathManager decide which slots are filled, and a requested
 * battle intro starts last, as a routine that outlasts the call. Joining and quitting change the
 * slots between loads. Either slot may be null at any time, so code that walks them has to test
 * each one.
 */
#include "game/player/PlayerManager.h"

#include "engine/assets/Template.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/core/RegisteredInstance.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/input/Rumble.h"
#include "game/core/input/RumbleDefs.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/hud/StartSceneWithPortraits.h"
#include "game/hud/UI_BattleIntroSequence.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/world/Door.h"

namespace TVX {

namespace {

/// Seconds between hiding a removed player and destroying it.
constexpr float kDeleteDelay = 0.2f;
// Used to enter PlayerBattleStart; the return to idle after the fanfare uses the ordinary priority
// instead.
constexpr int kBattleStartPriority = 10;

void SetupCameraTargets() {
    if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) camera->SetupTargets();
}

/// A conversation that opens the scene, or any other that is playing, comes before the fanfare.
bool ConversationComesFirst() {
    const Ref<UI_PortraitDialogSystem> portraits = UI_PortraitDialogSystem::instance();
    if (portraits && portraits->IsPlaying) return true;
    for (const Ref<StartSceneWithPortraits>& opening : Scenes::FindAll<StartSceneWithPortraits>()) {
        if (opening->IsActiveAndEnabled() && opening->IsAhead()) return true;
    }
    return false;
}

} // namespace

REGISTER_TYPE(PlayerManager);

void PlayerManager::Describe(Type<PlayerManager>& type) {
    type.Field("_playerTemplates", &PlayerManager::_playerTemplates)
        .Field("_battleFanfareDelay", &PlayerManager::_battleFanfareDelay)
        .Field("_battleFanfareDuration", &PlayerManager::_battleFanfareDuration)
        .Field("_isGamepadActive", &PlayerManager::_isGamepadActive)
        .Field("_inputActiveVariables", &PlayerManager::_inputActiveVariables);
}

Ref<PlayerManager> PlayerManager::Instance() {
    return RegisteredInstance(s_instance, "PlayerManager");
}

void PlayerManager::Awake() {
    // An object that fails to claim the instance stops here, so it is not kept across scene loads.
    if (!ClaimInstance(s_instance, *this, "PlayerManager")) return;
    GetObject().KeepAcrossSceneLoads();
}

void PlayerManager::Start() {
    if (!GlobalSettings::instance()) Log::Error("[PlayerManager::Validate] - Failure, no GlobalSettings found!");
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    // Without a loader there is no subscription, and so no scene load will spawn players.
    if (!loader) return Log::Error("[PlayerManager::Validate] - Failure, no SceneLoader found!");
    loader->OnLoadingSceneFinished.Add(this, &PlayerManager::OnSceneLoaded);
}

void PlayerManager::OnDestroy() {
    ReleaseInstance(s_instance, *this);
}

// Tests that the template list has, at each character's own index, an entry whose root carries a
// Player. SpawnPlayer makes the same tests at run time, but there a failure only logs and yields
// null.
void PlayerManager::Check() {
    const Node& source = GetObject().Source();
    for (const PlayerCharacters character : kAllCharacters) {
        const auto index = static_cast<size_t>(character);
        if (index >= _playerTemplates.size() || !_playerTemplates[index]) {
            source.Fail(fmt::format("_playerTemplates has no template for {}", EnumName(character)));
        } else if (!_playerTemplates[index]->Root().GetComponent<Player>()) {
            source.Fail(fmt::format("the template for {} has no Player", EnumName(character)));
        }
    }
}

// Questions

Ref<Player> PlayerManager::GetPlayer(int playerID) const {
    Ref<Player> found;
    for (const Ref<Player>& player : m_players) {
        if (!player || !player->IsActiveAndEnabled()) continue;
        // The input that a player found on waking stays the first on its object for as long as it lives.
        const Ref<PlayerInput> input = player->Input() ? player->Input() : player->GetComponent<PlayerInput>();
        // The search goes on after a match, which is why the later slot wins.
        if (input->PlayerID() == playerID) found = player;
    }
    return found;
}

Ref<Player> PlayerManager::GetOtherPlayer(const Ref<Player>& player) const {
    // Anything that is not player one, a null included, gets player one as its other, as long as
    // slot 0 is filled.
    return player == PlayerOne() ? PlayerTwo() : PlayerOne();
}

// Goes through GetPlayer, so a player whose component is disabled or inactive counts as not alive
// here. GetNumberOfAlivePlayers looks at stamina alone and would still count that player.
bool PlayerManager::IsPlayerAlive(int playerID) const {
    const Ref<Player> player = GetPlayer(playerID);
    return player && player->Stamina() > 0;
}

int PlayerManager::GetNumberOfAlivePlayers() const {
    return static_cast<int>(
        std::ranges::count_if(m_players, [](const Ref<Player>& p) { return p && p->Stamina() > 0; }));
}

bool PlayerManager::BothPlayersAlive() const {
    return GetNumberOfAlivePlayers() == 2;
}

bool PlayerManager::PlayersLoaded() const {
    return std::ranges::any_of(m_players, [](const Ref<Player>& p) { return p && p->GetObject().ActiveSelf(); });
}

Ref<Player> PlayerManager::GetRandomAlivePlayer() const {
    const auto inPlay = [](const Ref<Player>& p) {
        return p && p->GetObject().ActiveInHierarchy() && p->Stamina() > 0;
    };
    // The draw is between index 0 and 1, and is made only when both players are active in the
    // scene with stamina left. With one such player there is no draw, and with none the result is
    // null.
    if (inPlay(PlayerOne()) && inPlay(PlayerTwo())) return m_players[static_cast<size_t>(Random.Range(0, 2))];
    if (inPlay(PlayerOne())) return PlayerOne();
    if (inPlay(PlayerTwo())) return PlayerTwo();
    return nullptr;
}

Ref<Player> PlayerManager::GetAlivePlayer_LeftMost() const {
    const auto down = [](const Ref<Player>& p) { return !p || p->Stamina() <= 0; };
    if (down(PlayerOne())) return PlayerTwo();
    if (down(PlayerTwo())) return PlayerOne();
    // Player two must be strictly further left, so at equal x player one is returned.
    return PlayerTwo()->Position().x < PlayerOne()->Position().x ? PlayerTwo() : PlayerOne();
}

void PlayerManager::StopAllInputToggle(bool locked) const {
    for (const Ref<Player>& player : m_players) {
        // A player whose room is being torn down has lost its input already.
        const Ref<PlayerInput> input = player ? player->GetComponent<PlayerInput>() : nullptr;
        // Looks the input up on the object at each call, and skips an empty slot or a player
        // without one.
        if (input) input->SetLockInput(locked);
    }
}

void PlayerManager::UpdatePosition(Player& player, Vec3 position, bool faceRight) {
    player.GetObject().SetPosition(position);
    // Facing is set along with the position, so a player does not arrive still facing the way it
    // did in the last place.
    player.Facing.SetFacingFromSign(faceRight ? 1 : -1);
}

Vec3 PlayerManager::GetDoorSpawnPos(const SceneObject& spawnPoint) {
    const Ref<Collider> collider = spawnPoint.GetComponent<Collider>();
    if (!collider) {
        Log::Error("[PlayerManager::GetDoorSpawnPos] - {} has no collider to stand on", spawnPoint.Path());
        return spawnPoint.Position();
    }
    const Bounds bounds = collider->WorldBounds();
    // The lowest y puts the player at the foot of the box and not at its middle. Bounds from (2,
    // 0, 4) to (4, 3, 6) give (3, 0, 5).
    return {bounds.Center().x, bounds.min.y, bounds.Center().z};
}

Ref<Door> PlayerManager::FindDoorFromName(std::string_view name) {
    // An empty name is not searched for. Both an unknown name and an object without a Door give
    // null, which SetupPlayers takes as the cue to use another door.
    const Ref<SceneObject> object = name.empty() ? nullptr : Scenes::FindObject(name);
    return object ? object->GetComponent<Door>() : nullptr;
}

Ref<Door> PlayerManager::FindRandomDoor() {
    // No random draw is made: this is whichever door the scene search returns, or null when there
    // is none.
    return Scenes::Find<Door>();
}

// Scene loads

void PlayerManager::OnSceneLoaded() {
    const SceneLoader& loader = *SceneLoader::instance();
    if (loader.ActiveScene && loader.ActiveScene->IsFrontEnd) {
        // In a front-end scene the players are only hidden and keep their slots; they are
        // destroyed at the next load that gets past these early returns.
        for (const Ref<Player>& player : m_players) {
            if (player) player->GetObject().SetActive(false);
        }
        return;
    }
    if (Scenes::ActiveName() == "MainMenu") return;

    // The old players must be gone before the search for hand-placed ones, which looks through all
    // Player components. One hand-placed player is enough to skip the templates for both slots.
    // Positions are set before the camera picks its targets and before listeners hear of the
    // players.
    DestroyPlayers();
    if (!SwapWithDebugPlayers()) SpawnPlayers();
    SetupPlayers();
    SetupCameraTargets();
    OnPlayersSpawned.Invoke({m_players.begin(), m_players.end()});
    // One intro waits for its fanfare at a time, however many rooms load meanwhile.
    if (_battleStartTrigger && !_battleStart.IsRunning()) _battleStart = StartRoutine(BattleStartSequence());
}

void PlayerManager::DestroyPlayers() {
    for (Ref<Player>& player : m_players) {
        // Destroyed at once and not at the end of the frame, so that the searches that follow in
        // the same load do not find them.
        if (player) player->GetObject().DestroyNow();
        player = nullptr;
    }
}

bool PlayerManager::SwapWithDebugPlayers() {
    bool swapped = false;
    for (const Ref<Player>& placed : Scenes::FindAll<Player>()) {
        // A player that already holds a slot is passed over, so it is neither replaced by itself
        // nor logged again.
        if (std::ranges::find(m_players, placed) != m_players.end()) continue;
        const int slot = placed->GetComponent<PlayerInput>()->PlayerID();
        // A hand-placed player whose input id matches no slot stays in the scene but is not
        // managed here.
        if (!HasIndex(m_players, slot)) continue;
        // Two placed players can share an id. The one found later takes the slot and the earlier
        // one is destroyed.
        if (const Ref<Player> previous = m_players[slot]; previous && previous != placed) {
            previous->GetObject().DestroyNow();
        }
        m_players[slot] = placed;
        // The manager's object is kept across scene loads, and as its child the placed player is
        // kept with it until DestroyPlayers removes it.
        placed->GetObject().SetParent(&GetObject());
        Log::Info(
            "<color=green>[PlayerManager::SwapWithDebugPlayers]</color> - Replacing player {} with manually "
            "placed player: {}",
            slot + 1, placed->GetObject().Name());
        swapped = true;
    }
    return swapped;
}

void PlayerManager::SpawnPlayers() {
    const GlobalSettings& settings = *GlobalSettings::instance();
    m_players = {};

    // In single-player mode exactly the chosen slot is allowed: with PlayerTwoOnly, slot 0 stays
    // empty and slot 1 is filled. Otherwise both are allowed.
    const bool single = settings.SinglePlayer();
    const bool slotOneAllowed = !single || settings.ActivePlayer() == GlobalSettings::eActivePlayer::PlayerOneOnly;
    const bool slotTwoAllowed = !single || settings.ActivePlayer() == GlobalSettings::eActivePlayer::PlayerTwoOnly;

    // The flags of the scene that ends: a slot that died or left there sits this one out.
    PlayerDeathManager& deaths = *PlayerDeathManager::instance();
    // Both flags are read before Reset, so the reset cannot change who is spawned now.
    const bool slotOneAlive = deaths.PlayerOneAlive();
    const bool slotTwoAlive = deaths.PlayerTwoAlive();
    deaths.Reset();

    if (slotOneAllowed && slotOneAlive) SpawnIntoSlot(settings.Player0Character(), 0);
    if (slotTwoAllowed && slotTwoAlive) {
        const Ref<Player> player = SpawnIntoSlot(settings.Player1Character(), 1);
        // Moving player two alone is enough to put the players on different teams; player one
        // keeps the team it was made with.
        if (player && settings.FriendlyFire()) {
            CombatEnitityMainManager::GetInstance(true)->SwitchTeamReference(*player, TeamType::Player2);
        }
    }
}

Ref<Player> PlayerManager::SpawnIntoSlot(PlayerCharacters character, int slot) {
    const Ref<Player> player = SpawnPlayer(character);
    // Stored even when null, so a failed spawn leaves the slot plainly empty.
    m_players[slot] = player;
    if (!player) return nullptr;
    PlayerInput& input = *player->GetComponent<PlayerInput>();
    input.InputActiveVariable = _inputActiveVariables[slot];
    input.SetGamepadActiveVariable(_isGamepadActive);
    // Setting the lock to its present value looks idle, but it runs the setter again now that both
    // variables are in place.
    input.SetLockInput(input.LockInput());
    input.SetInputMapperPlayerId(slot);
    return player;
}

Ref<Player> PlayerManager::SpawnPlayer(PlayerCharacters character) {
    // The character's enum value is its place in the template list, so the list's order has to
    // follow the enum.
    const auto index = static_cast<size_t>(character);
    if (index >= _playerTemplates.size()) {
        Log::Error("[PlayerManager::SpawnPlayer] - No template for {}: the list is too short", EnumName(character));
        return nullptr;
    }
    if (!_playerTemplates[index]) {
        Log::Error("[PlayerManager::SpawnPlayer] - The template for {} is missing", EnumName(character));
        return nullptr;
    }
    const Ref<SceneObject> object = Instantiate(_playerTemplates[index]);
    const Ref<Player> player = object->GetComponent<Player>();
    if (!player) {
        Log::Error("[PlayerManager::SpawnPlayer] - The template for {} has no Player", EnumName(character));
        // The object exists by the time the missing Player is noticed, so it is removed here and
        // not left behind in the scene.
        object->DestroyNow();
        return nullptr;
    }
    return player;
}

Ref<Player> PlayerManager::SpawnPlayer(PlayerCharacters character, int playerId) {
    const Ref<Player> player = SpawnPlayer(character);
    // With an id outside the slots the player is still returned, but none of the joining steps
    // below are taken for it.
    if (!player || !HasIndex(m_players, playerId)) return player;
    // A player already in this slot would be overwritten without being destroyed, so the caller
    // must pass a free one.
    m_players[playerId] = player;
    player->GetComponent<PlayerInput>()->SetInputMapperPlayerId(playerId);

    GlobalSettings& settings = *GlobalSettings::instance();
    if (settings.FriendlyFire()) {
        // Through the registry, so that turning friendly fire off later finds the player in its list.
        CombatEnitityMainManager::GetInstance(true)->SwitchTeamReference(
            *player, playerId == 0 ? TeamType::Player : TeamType::Player2);
    }
    // From here on both slots count as allowed, so SpawnPlayers also makes the joined player at
    // the next scene load. PlayerRevive below matters for the same reason, as that load reads the
    // alive flags too.
    settings.SetSinglePlayer(false);
    SetupCameraTargets();
    PlayerDeathManager::instance()->PlayerRevive(playerId);

    if (const Ref<RumbleDefs> rumble = RumbleDefs::FindInstance())
        Rumble::RumbleController(playerId, rumble->UI_Playerjoin);
    if (const Ref<UI_HUDManager> hud = UI_HUDManager::FindInstance()) hud->SetActivePlayerHud();
    return player;
}

// Placement

void PlayerManager::SetupPlayers() {
    const Ref<StartSceneWithPortraits> portraits = Scenes::Find<StartSceneWithPortraits>();
    // Input starts locked when the scene has an opening conversation that can still be played.
    const bool lockInput = portraits && portraits->CanBePlayed();

    const Ref<PlayerSpawnPoint> spawnPoint = Scenes::Find<PlayerSpawnPoint>();
    // An available spawn point takes precedence over the doors, and the return below means the two
    // are never mixed.
    if (spawnPoint && spawnPoint->IsAvailable()) {
        for (size_t slot = 0; slot < m_players.size(); ++slot) {
            // Slots are matched to points by index. An empty slot, or one with no point of its
            // own, is skipped.
            if (!m_players[slot] || slot >= spawnPoint->Points().size()) continue;
            UpdatePosition(*m_players[slot], spawnPoint->Points()[slot], spawnPoint->FaceRight());
            m_players[slot]->GetComponent<PlayerInput>()->SetLockInput(lockInput);
        }
        return;
    }

    // The saved door name is tried first; a name that leads to no door falls back to one the scene
    // does have.
    Ref<Door> door = FindDoorFromName(SaveScene::GetDoor());
    if (!door) door = FindRandomDoor();
    if (!door) {
        if (Scenes::ActiveName() != "MainMenu") Log::Error("No door Found");
        return;
    }
    PlaceAtDoor(*door, lockInput);
}

void PlayerManager::PlaceAtDoor(const Door& door, bool lockInput) {
    const DoorData& data = door.GetDoorData();
    // A lone player uses the first point whichever slot it is in. With only player two present, it
    // stands at SpawnPoint1 and SpawnPoint2 goes unused.
    const Ref<Player> first = PlayerOne() ? PlayerOne() : PlayerTwo();
    if (!first) {
        Log::Error("Both player is not there");
    } else if (data.SpawnPoint1) {
        UpdatePosition(*first, GetDoorSpawnPos(*data.SpawnPoint1), data.FaceRight);
    }
    if (PlayerOne() && PlayerTwo() && data.SpawnPoint2) {
        UpdatePosition(*PlayerTwo(), GetDoorSpawnPos(*data.SpawnPoint2), data.FaceRight);
    }
    // Runs even when a point is missing, so the lock does not depend on whether anyone was moved.
    StopAllInputToggle(lockInput);
}

// The battle-start intro

void PlayerManager::TriggerBattleStartSequence(float delay, float duration) {
    // Without a manager the request is dropped entirely, and the flag is not left set for a later
    // one. Negative times are raised to 0 by the setters, so a delay of -1 means no wait.
    if (!s_instance) return;
    s_instance->SetBattleFanfareDelay(delay);
    s_instance->SetBattleFanfareDuration(duration);
    _battleStartTrigger = true;
}

Routine PlayerManager::BattleStartSequence() {
    while (!UI_BattleIntroSequence::FindInstance() || ConversationComesFirst()) co_await NextFrame();
    // Cleared only once the waiting is over. If the routine is lost while it still waits, the
    // request stands and the next scene load can start it again.
    _battleStartTrigger = false;

    // Asked for anew each time instead of being held across the waits, since the registry may be
    // gone by the time the routine resumes.
    const auto registry = [] { return CombatEnitityMainManager::GetInstance(false); };
    if (const auto fighters = registry()) {
        fighters->EnableControlsOnAllPlayers(false);
        fighters->TurnEnableAllAIOnEnemies(false, true);
    }
    // Controls and enemy AI are already off when the frame ends, so the intro state is entered
    // after this frame's remaining updates.
    co_await EndOfFrame();

    for (const Ref<Player>& player : m_players) {
        if (player) player->ChangeState<PlayerBattleStart>(kBattleStartPriority);
    }
    co_await Seconds(battleFanfareDelay());
    UI_BattleIntroSequence::FindInstance()->PlayIntro();
    // The fanfare's length is a set time and not a signal from the intro, so the duration has to
    // cover what PlayIntro shows.
    co_await Seconds(battleFanfareDuration());

    if (const auto fighters = registry()) {
        fighters->EnableControlsOnAllPlayers(true);
        fighters->TurnEnableAllAIOnEnemies(true, true);
    }
    // The slots are read again after the waits, so a player who quit during the intro is skipped.
    for (const Ref<Player>& player : m_players) {
        if (player) player->ChangeState<PlayerIdle>(Fsm::kOrdinaryPriority);
    }
}

// Quitting

void PlayerManager::PlayerQuit(int playerID) {
    // GetPlayer finds only active, enabled players, so quitting twice with the same id does
    // nothing the second time.
    if (const Ref<Player> player = GetPlayer(playerID)) PlayerQuit(*player);
}

void PlayerManager::PlayerQuit(Player& player) {
    // The death and the door are settled and the player saved while it still holds its slot.
    // OnPlayerDied comes last, so listeners who count players no longer find this one.
    if (player.Stamina() <= 0) PlayerDeathManager::instance()->Die(player);
    if (player.DoorEntered) player.DoorEntered->PlayerDoorStatusExit(player.PlayerID());
    player.Save();
    DeletePlayer(player);
    OnPlayerDied.Invoke();
}

void PlayerManager::DeletePlayer(Player& player) {
    // The slot is emptied first, so that the camera and HUD updates at the end work with the
    // players who remain.
    for (Ref<Player>& slot : m_players) {
        if (slot == &player) slot = nullptr;
    }
    // A carried enemy would stay parked out of sight, and an arena that waits for its defeat would never end.
    if (player.PickupObject().As<Weapon_EnemyBody>()) player.DropPickupObject();
    player.GetObject().SetActive(false);
    // Hidden at once but destroyed 0.2 seconds later, so the reference PlayerQuit holds is still
    // good when this returns.
    player.GetObject().DestroyAfter(kDeleteDelay);
    if (ScreenLock::Instance()) SetupCameraTargets();
    UI_HUDManager::UpdatePlayerHUDIfPresent();
}

} // namespace TVX
