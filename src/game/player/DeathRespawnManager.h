#pragma once

#include <array>
#include <string>

#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace TVX {

class BoolVariable;
class PlayerInput;
class PlayerManager;

/// Lets a second player drop in with the quick-attack button, and a fallen player of two come back in the next
/// room. Once the game has been beaten, a joining player first picks a character with left and right.
class DeathRespawnManager : public Component {
public:
    static void Describe(Type<DeathRespawnManager>& type);
    /// Logs an error when there is none.
    static Ref<DeathRespawnManager> Instance();

    /// Steps a slot's character choice; only a change of the held direction counts.
    void StepCharacterChoice(int slot, int direction);
    void SpawnNewPlayer(int slot, PlayerCharacters character);

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void WatchController(int slot, const PlayerInput& input);
    /// Whether a press of that slot's controller may bring a player in now.
    bool CanJoin(int slot) const;
    void Join(int slot);

    static inline Ref<DeathRespawnManager> s_instance;

    Ref<PlayerManager> _PlayerManager;
    Ref<PlayerInput> _PlayerInput_0;
    Ref<PlayerInput> _PlayerInput_1;
    std::string _playerJoinAudioEvent;
    std::array<bool, 2> _PlayerCanNotJoin{};
    /// While false, only the first controller is watched.
    Ref<BoolVariable> _isMultiplayerActive;
    std::array<int, 2> _LastPlayerDir{};
};

} // namespace TVX
