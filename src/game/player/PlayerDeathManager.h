#pragma once

#include <array>
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

class Player;

/// Keeps, per slot, whether its player died in this room and whether it is out of the game, and runs what follows a
/// final death: the money penalty, the save, and once nobody is left, the continue-or-quit prompt.
class PlayerDeathManager : public Singleton<PlayerDeathManager>, public IAssetable {
public:
    /// A final death. Several death paths may report one player: a slot already dead is ignored.
    void Die(Player& player);
    void Die(const Ref<Player>& player);
    /// Whether this very object's final death has run, whatever has been reset since.
    bool HasDied(const Player& player) const;

    /// With `_UseAlternative`, by stamina; otherwise by the slots' dead flags.
    bool AnyPlayersAlive(bool _UseAlternative) const;
    bool Only1PlayerAlive() const;
    bool PlayerOneAlive() const { return !_playerDead[0] && !_playerIsNotInGame[0]; }
    bool PlayerTwoAlive() const { return !_playerDead[1] && !_playerIsNotInGame[1]; }
    bool HadPlayerDiedInThisScene(int slot) const { return _playerDead.at(slot); }
    void SetPlayerDeadValue(int slot) { _playerDead.at(slot) = true; }
    void PlayerRevive(int slot) { _playerIsNotInGame.at(slot) = false; }
    void Reset();

    bool GetPlayerCharacterSelecting(int slot) const { return _playerCharSelect.at(slot); }
    void SetPlayerCharacterSelecting(int slot, bool selecting) { _playerCharSelect.at(slot) = selecting; }

    /// Forgets the instance, so that the next use finds a fresh one.
    static void Kill() { DestroyInstance(); }

    /// After the iris closed, or at once after a tap: restart the room or return to the main menu.
    void OnIrisFinished();
    static void ReturnToMainMenu();

    Ref<Player> LastPlayerIris;
    bool bStartedIris = false;

private:
    void Awake() override;
    void Start() override;
    void OnSceneLoaded();

    void EndOfGame(Player& player);
    void OnContinueClosed();
    void Restart();
    /// The slot that one-player mode plays.
    static int ActiveSlot();

    std::array<bool, 2> _playerDead{};
    std::array<bool, 2> _playerIsNotInGame{};
    std::array<bool, 2> _playerCharSelect{};
    std::vector<Ref<Player>> _finalDeaths;
};

} // namespace TVX
