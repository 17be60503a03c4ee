#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "game/core/PlayerCharacters.h"
#include "playtest/CampaignMode.h"
#include "playtest/Playtest.h"

namespace TVX {
class SlotData;
class UI_ScreenManager;
} // namespace TVX

namespace playtest {

std::optional<TVX::PlayerCharacters> CharacterNamed(const std::string& name);
/// Player one's character: the one named, or the one that character select offers first.
TVX::PlayerCharacters PlayerOne(const CampaignSettings& settings);
/// What new game plus is to keep of player one's character and of a slot, and what it is to clear.
Json SlotSnapshot(const TVX::SlotData& saved, TVX::PlayerCharacters character);

/// The front end, by the first pad: the title, the game's mode, the first save slot and the character.
class FrontEnd {
public:
    FrontEnd(Playtest& game, const CampaignSettings& settings) : _game(game), _settings(settings) {}

    /// Why it cannot get into the game, once it cannot.
    const std::string& GaveUp() const { return _gaveUp; }
    /// Once it has started new game plus: what the slot held before.
    const std::optional<Json>& SlotBeforeNewGamePlus() const { return _slotBefore; }

    /// Works the pads for this frame of the main menu.
    void Step();

private:
    void ChooseMode(TVX::UI_ScreenManager& menu);
    void ChooseCharacter(TVX::UI_ScreenManager& menu);

    Playtest& _game;
    const CampaignSettings& _settings;
    int _wait = 0;
    int _steps = 0;
    /// The players who have chosen their character.
    std::array<bool, 2> _picked{};
    size_t _tilts = 0;
    std::string _gaveUp;
    std::optional<Json> _slotBefore;
};

} // namespace playtest
