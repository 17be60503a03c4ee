#pragma once

#include <array>
#include <vector>

#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

class BoolVariable;
class Door;
class Player;

/// The two player slots. At every scene load it destroys both players and makes them again from their characters'
/// templates, at the room's spawn point or at the door of the resume point; it also answers the whole game's
/// questions about who is playing, and lets players join and quit.
class PlayerManager : public Component, public IAssetable {
public:
    static void Describe(Type<PlayerManager>& type);

    /// Logs an error when there is none.
    static Ref<PlayerManager> Instance();
    /// The same, silent, for those that do without.
    static Ref<PlayerManager> FindInstance() { return s_instance; }
    static bool HasInstance() { return s_instance != nullptr; }

    // Slots and questions

    Ref<Player> PlayerOne() const { return m_players[0]; }
    Ref<Player> PlayerTwo() const { return m_players[1]; }
    void SetPlayerOne(Ref<Player> player) { m_players[0] = player; }
    void SetPlayerTwo(Ref<Player> player) { m_players[1] = player; }
    const std::array<Ref<Player>, 2>& Players() const { return m_players; }

    /// The player of that input id whose component is active and enabled; slot 1 wins when both match.
    Ref<Player> GetPlayer(int playerID) const;
    Ref<Player> GetOtherPlayer(const Ref<Player>& player) const;
    Ref<Player> GetOtherPlayer(int playerID) const { return GetOtherPlayer(GetPlayer(playerID)); }
    /// For a caller that holds the player itself rather than a reference to it.
    Ref<Player> GetOtherPlayer(const Player& player) const {
        return &player == PlayerOne().Get() ? PlayerTwo() : PlayerOne();
    }
    bool IsPlayerAlive(int playerID) const;
    int GetNumberOfAlivePlayers() const;
    bool BothPlayersAlive() const;
    /// Some slot's object is itself active.
    bool PlayersLoaded() const;
    Ref<Player> GetRandomAlivePlayer() const;
    /// Player two as soon as player one is missing or down, whatever state player two is in.
    Ref<Player> GetAlivePlayer_LeftMost() const;
    void StopAllInputToggle(bool locked) const;

    static void UpdatePosition(Player& player, Vec3 position, bool faceRight);
    /// From the bounds of the spawn point's mesh collider: centre x, lowest y, centre z.
    static Vec3 GetDoorSpawnPos(const SceneObject& spawnPoint);
    static Ref<Door> FindDoorFromName(std::string_view name);
    static Ref<Door> FindRandomDoor();

    // Coming and going

    /// Null, with a logged error, when the character has no usable template.
    Ref<Player> SpawnPlayer(PlayerCharacters character);
    /// Into a free slot, for a player who joins.
    Ref<Player> SpawnPlayer(PlayerCharacters character, int playerId);
    void PlayerQuit(Player& player);
    void PlayerQuit(int playerID);
    void DeletePlayer(Player& player);

    /// Plays the battle-start intro after the next scene load.
    static void TriggerBattleStartSequence(float delay, float duration);
    float battleFanfareDelay() const { return std::max(_battleFanfareDelay, 0.0f); }
    void SetBattleFanfareDelay(float seconds) { _battleFanfareDelay = std::max(seconds, 0.0f); }
    float battleFanfareDuration() const { return std::max(_battleFanfareDuration, 0.0f); }
    void SetBattleFanfareDuration(float seconds) { _battleFanfareDuration = std::max(seconds, 0.0f); }

    std::array<Ref<Player>, 2> m_players;
    /// After every scene-load spawn, with both slots.
    Event<const std::vector<Ref<Player>>&> OnPlayersSpawned;
    /// After a player quit.
    Event<> OnPlayerDied;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Check() override;

    void OnSceneLoaded();
    void DestroyPlayers();
    /// Players placed by hand in the scene take over their slots; false when there are none.
    bool SwapWithDebugPlayers();
    void SpawnPlayers();
    Ref<Player> SpawnIntoSlot(PlayerCharacters character, int slot);
    void SetupPlayers();
    void PlaceAtDoor(const Door& door, bool lockInput);
    Routine BattleStartSequence();

    static inline Ref<PlayerManager> s_instance;
    static inline bool _battleStartTrigger = false;

    std::vector<Ref<Template>> _playerTemplates;
    float _battleFanfareDelay = 0.05f;
    float _battleFanfareDuration = 1;
    Ref<BoolVariable> _isGamepadActive;
    std::array<Ref<BoolVariable>, 2> _inputActiveVariables;
    RoutineHandle _battleStart;
};

} // namespace TVX
