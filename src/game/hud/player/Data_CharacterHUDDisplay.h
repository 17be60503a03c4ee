#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

/// How one playable character looks on the HUD: the panel's face and the talking head beside it.
class Data_CharacterHUDDisplay : public Asset {
public:
    static void Describe(Type<Data_CharacterHUDDisplay>& type);

    PlayerCharacters Character() const { return _character; }
    Ref<Sprite> Portrait() const { return _portrait; }
    /// At least two talking frames.
    const std::vector<Ref<Sprite>>& ChattyPortaits() const { return _chattyPortraits; }
    Ref<Sprite> ChattyIdle() const { return _chattyIdlePortrait; }

private:
    void Check() override;

    PlayerCharacters _character = PlayerCharacters::Ridoze;
    Ref<Sprite> _portrait;
    std::vector<Ref<Sprite>> _chattyPortraits;
    Ref<Sprite> _chattyIdlePortrait;
};

} // namespace TVX
