/*
 * Reads the settings file into bound actions and thresholds, and finds actions by hash. Load
 * parses and checks everything first and builds the hash table last, when the list of actions is
 * final. The index that IndexOf returns is also the place of the action's state in each player and
 * of its touch control, so the order must not change afterwards.
 */
#include "engine/input/internal/InputBindings.h"

#include <bit>
#include <stdexcept>
#include <string_view>

#include "engine/assets/DataFolder.h"
#include "engine/base/Enum.h"
#include "engine/base/Lists.h"
#include "engine/base/Node.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr std::string_view kBindingsFile = "settings/input.yaml";
constexpr std::string_view kKeysOfPlayer[Input::kPlayerCount] = {"keys0", "keys1"};

float ReadFraction(const Node& node, float least = 0) {
    const float value = node.AsFloat();
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(value >= least && value < 1)) node.Fail("expected a number from " + std::to_string(least) + " to below 1");
    return value;
}

template <class E>
std::vector<E> ReadControls(const Node& list) {
    std::vector<E> controls;
    for (const Node& item : list.Items()) {
        if (!item.IsScalar()) item.Fail("expected the name of a key or button");
        controls.push_back(ReadEnum<E>(item));
    }
    return controls;
}

BoundControls ReadSide(const Node& node) {
    node.AllowKeys({"pad", kKeysOfPlayer[0], kKeysOfPlayer[1]});
    BoundControls bound;
    bound.pad = ReadControls<PadControl>(node["pad"]);
    for (int player = 0; player < Input::kPlayerCount; ++player) {
        bound.keys[player] = ReadControls<Key>(node[kKeysOfPlayer[player]]);
    }
    return bound;
}

BoundAction ReadAction(const NodeEntry& entry) {
    BoundAction action;
    action.name = entry.Name();
    action.hash = InputAction(action.name).Hash();
    // One side is enough to make it an axis, and then both are required. Otherwise the entry
    // itself holds the controls: they become the positive side, and the negative one stays empty.
    action.isAxis = entry.value.Has("positive") || entry.value.Has("negative");
    if (action.isAxis) {
        entry.value.AllowKeys({"positive", "negative"});
        action.negative = ReadSide(entry.value.Require("negative"));
    }
    action.positive = ReadSide(action.isAxis ? entry.value.Require("positive") : entry.value);
    return action;
}

// The views point into the actions' own strings, so they hold only while the list is left
// unchanged.
std::vector<std::string_view> NamesOf(const std::vector<BoundAction>& actions) {
    std::vector<std::string_view> names;
    for (const BoundAction& action : actions) names.emplace_back(action.name);
    return names;
}

} // namespace

InputBindings InputBindings::Load(const DataFolder& data) {
    InputBindings bindings;
    // The slots stay empty here, which IndexOf checks before it computes a mask.
    if (!data.Has(kBindingsFile)) return bindings;

    const Node file = Node::ParseYaml(data.Read(kBindingsFile), kBindingsFile);
    file.AllowKeys({"stickDeadZone", "pressPoint", "tapPoint", "doublePressSeconds", "actions", "rawAxes"});
    bindings.stickDeadZone = ReadFraction(file.Require("stickDeadZone"));
    bindings.pressPoint = ReadFraction(file.Require("pressPoint"));
    // The tap point may not lie below the press point. Side::Follow forgets a counted tap when the
    // side is not held, so a level between the two would otherwise tap again in each frame.
    bindings.tapPoint = ReadFraction(file.Require("tapPoint"), bindings.pressPoint);
    bindings.doublePressFrames = RoundToInt(ReadFraction(file.Require("doublePressSeconds")) * kFramesPerSecond);
    for (const NodeEntry& entry : file["actions"].Entries()) bindings.actions.push_back(ReadAction(entry));

    const std::vector<std::string_view> names = NamesOf(bindings.actions);
    for (const auto& [axis, action] : file["rawAxes"].Entries()) {
        if (!Contains(names, action.Text())) action.Fail(UnknownName("action", action.Text(), names));
        bindings.rawAxes.emplace(axis.Text(), action.Text());
    }
    bindings.FileByHash();
    return bindings;
}

void InputBindings::FileByHash() {
    // At most half full, so that a search for an unknown action soon meets an empty slot.
    _slots.assign(std::bit_ceil(2 * actions.size() + 1), 0);
    // The size is a power of two, so the mask keeps a hash's low bits: 3 actions give bit_ceil(7)
    // = 8 slots and a mask of 7.
    const size_t mask = _slots.size() - 1;
    for (size_t i = 0; i < actions.size(); ++i) {
        // If two hashes both end in slot 7 of 8, the second wraps round to slot 0, or to the next
        // free one.
        size_t slot = actions[i].hash & mask;
        while (_slots[slot] != 0) slot = (slot + 1) & mask;
        // Plus one, because 0 marks an empty slot.
        _slots[slot] = static_cast<uint32_t>(i + 1);
    }
}

size_t InputBindings::IndexOf(InputAction action) const {
    if (!_slots.empty()) {
        const size_t mask = _slots.size() - 1;
        // Follows the same steps as the filing, so an empty slot proves that the action is absent.
        // More slots than actions ensure that there is one to stop at.
        for (size_t slot = action.Hash() & mask; _slots[slot] != 0; slot = (slot + 1) & mask) {
            const size_t index = _slots[slot] - 1;
            if (actions[index].hash == action.Hash()) return index;
        }
    }
    throw std::invalid_argument(UnknownName("input action", action.Name(), NamesOf(actions)));
}

} // namespace engine
