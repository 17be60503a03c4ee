#pragma once

#include "engine/scene/Scenes.h"
#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace engine {
class Text;
} // namespace engine

namespace TVX {

class Player;

/// A slot's level number, kept up to date as the character levels up.
class UI_Player_LevelText : public Component {
public:
    static void Describe(Type<UI_Player_LevelText>& type);

    /// Only for the character that the text shows.
    void SetLevelText(PlayerCharacters playerId, int level);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    void OnSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) { Refresh(); }
    void OnPlayersSpawned(const std::vector<Ref<Player>>& /*players*/) { Refresh(); }
    void ShowLevelOf(PlayerCharacters character);

    int _playerNumber = 0;
    PlayerCharacters _playerId = PlayerCharacters::Ridoze;
    Ref<Text> _richText;
};

} // namespace TVX
