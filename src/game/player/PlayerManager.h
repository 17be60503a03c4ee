#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

class Player;

/// The two player slots.
class PlayerManager : public Component, public IAssetable {
public:
    static Ref<PlayerManager> Instance() { return Scenes::Find<PlayerManager>(); } // UNBUILT
    Ref<Player> PlayerOne() const { return nullptr; }                              // UNBUILT
    Ref<Player> PlayerTwo() const { return nullptr; }                              // UNBUILT

    Ref<Player> GetRandomAlivePlayer() const { return nullptr; }    // UNBUILT
    Ref<Player> GetAlivePlayer_LeftMost() const { return nullptr; } // UNBUILT
    void StopAllInputToggle(bool /*locked*/) {}                     // UNBUILT
    /// Empty unless that player is active and enabled.
    Ref<Player> GetPlayer(int playerID) const;

    // What an enemy's move conditions ask.
    Ref<Player> GetOtherPlayer(const Player& /*player*/) const { return nullptr; } // UNBUILT

    std::array<Ref<Player>, 2> m_players;
    Event<const std::vector<Ref<Player>>&> OnPlayersSpawned;

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); } // UNBUILT
};

} // namespace TVX
