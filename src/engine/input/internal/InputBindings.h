#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/input/Input.h"

namespace engine {

class DataFolder;

/// What works a button, or one side of an axis.
struct BoundControls {
    std::vector<PadControl> pad;
    /// By player.
    std::array<std::vector<Key>, Input::kPlayerCount> keys;
};

struct BoundAction {
    const BoundControls& On(AxisSide side) const { return side == AxisSide::Positive ? positive : negative; }

    std::string name;
    uint64_t hash = 0;
    bool isAxis = false;
    BoundControls positive;
    BoundControls negative;
};

/// The contents of settings/input.yaml.
struct InputBindings {
    /// Without the file there are no actions.
    static InputBindings Load(const DataFolder& data);

    /// Both throw for an unknown action.
    size_t IndexOf(InputAction action) const;
    const BoundAction& Find(InputAction action) const { return actions[IndexOf(action)]; }

    /// Filled by Load, which also files them by hash for IndexOf.
    std::vector<BoundAction> actions;
    /// The action that each one reads.
    StringMap<std::string> rawAxes;
    float stickDeadZone = 0;
    float pressPoint = 0;
    float tapPoint = 0;
    int doublePressFrames = 0;

private:
    void FileByHash();

    /// Open addressing by the low bits of an action's hash: each slot holds an index into `actions` plus one, or 0.
    /// Players ask about a dozen actions each frame, and a slot is found in about one probe.
    std::vector<uint32_t> _slots;
};

} // namespace engine
