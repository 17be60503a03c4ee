#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/core/Game.h"

namespace engine {
class Text;
} // namespace engine

namespace TVX {

class Player;

/// A meter's value and maximum as numbers, shown while the developers' switch for them is on.
class UI_Meter_DebugText : public Component {
public:
    static void Describe(Type<UI_Meter_DebugText>& type);

protected:
    virtual void UpdateValues() {}
    /// The player of the authored slot, when there is one.
    Ref<Player> SlotPlayer() const;

    int _value = 0;
    int _maxValue = 0;
    int playerId = 0;

private:
    void Awake() override;
    void Update() override;

    Ref<Text> _text;
    /// The numbers that `_text` was last written from, and what it was given.
    std::optional<std::pair<int, int>> _shownValues;
    std::string _shownText;
};

/// The special meter's numbers.
class UI_Meter_DebugText_Special : public UI_Meter_DebugText {
public:
    static void Describe(Type<UI_Meter_DebugText_Special>& type);

private:
    void UpdateValues() override;
};

/// The stamina meter's numbers.
class UI_Meter_DebugText_Stamina : public UI_Meter_DebugText {
public:
    static void Describe(Type<UI_Meter_DebugText_Stamina>& type);

private:
    void UpdateValues() override;
};

} // namespace TVX
