#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(AnimatorController);

namespace {

constexpr int kUsualHold = 6;
constexpr std::array<std::string_view, 10> kStateKeys{"sprites", "holds", "into",        "length", "loop",
                                                      "events",  "next",  "transitions", "select", "clips"};

int StateFor(const Node& name, const AnimatorController::StateLayer& layer) {
    const auto found = layer.indices.find(name.Text());
    if (found == layer.indices.end()) name.Fail(UnknownName("state", name.Text(), KeysOf(layer.indices)));
    return found->second;
}

void ReadEvents(Clip& clip, const Node& events) {
    for (const NodeEntry& entry : events.Entries()) {
        const float frame = entry.key.AsFloat();
        if (frame < 0 || frame > clip.length) entry.key.Fail(fmt::format("the clip lasts {} frames", clip.length));
        for (const Node& line : entry.value.IsList() ? entry.value.Items() : std::span(&entry.value, 1)) {
            clip.events.emplace_back(frame, line);
        }
    }
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::Frame);
}

} // namespace

void AnimatorController::Read(const Node& node, const ReadContext& /*context*/) {
    node.AllowKeys({"parameters", "into", "states", "any", "layers"});
    _spriteChannel = node["into"] ? node["into"] : node.WithText("@SpriteRenderer.sprite");
    for (const NodeEntry& entry : node["parameters"].Entries()) {
        const std::string& text = entry.value.Text();
        const bool isOff = text == "trigger" || text == "false";
        parameters.push_back({entry.Name(), isOff ? 0 : text == "true" ? 1 : entry.value.AsFloat(), text == "trigger"});
    }
    ReadLayer("Base", node);
    for (const NodeEntry& entry : node["layers"].Entries()) {
        entry.value.AllowKeys({"weight", "states", "any"});
        ReadLayer(entry.Name(), entry.value);
        layers.back().weight = entry.value["weight"].AsFloat(0);
    }
}

void AnimatorController::ReadLayer(std::string name, const Node& node) {
    StateLayer layer{std::move(name)};
    const auto states = node["states"].Entries();
    if (states.empty()) node.Fail("a layer needs a state");
    for (const NodeEntry& entry : states) layer.indices.emplace(entry.Name(), static_cast<int>(layer.indices.size()));
    for (const NodeEntry& entry : states) {
        State& state = layer.states.emplace_back(State{entry.Name()});
        for (const Node& item : node["any"].Items()) state.transitions.push_back(ReadTransition(item, layer));
        ReadState(state, entry.value, layer);
    }
    layers.push_back(std::move(layer));
}

void AnimatorController::ReadState(State& state, const Node& node, const StateLayer& layer) {
    if (node.Has("select")) {
        state.selector = ParameterFor(node["select"]);
        for (const Node& clip : node["clips"].Items()) state.clips.push_back(ReadClip(clip));
        if (state.clips.empty()) node.Fail("'select' needs 'clips' to choose from");
    } else {
        state.clips.push_back(ReadClip(node));
    }
    for (const Node& item : node["transitions"].Items()) state.transitions.push_back(ReadTransition(item, layer));
    if (node["next"]) state.transitions.push_back({.target = StateFor(node["next"], layer), .exitTime = 1});
}

AnimatorController::Transition AnimatorController::ReadTransition(const Node& node, const StateLayer& layer) const {
    node.AllowKeys({"to", "if", "unless", "after"});
    if (node["if"] && node["unless"]) node.Fail("a transition takes 'if' or 'unless', not both");
    const Node& condition = node["if"] ? node["if"] : node["unless"];
    return {StateFor(node.Require("to"), layer), condition ? ParameterFor(condition) : -1, !node["unless"],
            node["after"].AsFloat(condition ? 0 : 1)};
}

Clip AnimatorController::ReadClip(const Node& node) {
    Clip clip;
    if (node["sprites"]) ReadSprites(clip, node);
    for (const NodeEntry& entry : node.Entries()) {
        if (Contains(entry.Name(), ".")) {
            clip.length =
                std::max(clip.length, clip.tracks.emplace_back(ChannelFor(entry.key), entry.value).LastFrame());
        } else if (std::ranges::find(kStateKeys, entry.Name()) == kStateKeys.end()) {
            entry.key.Fail(UnknownName("key", entry.Name(), kStateKeys));
        }
    }
    clip.length = node["length"].AsFloat(clip.length);
    if (!(clip.length >= 1)) node.Fail("a clip lasts at least one frame");
    clip.loops = node["loop"].AsBool(false);
    ReadEvents(clip, node["events"]);
    return clip;
}

void AnimatorController::ReadSprites(Clip& clip, const Node& node) {
    const Node& sprites = node["sprites"];
    const Node& holds = node["holds"];
    std::vector<NodeEntry> keys;
    int frame = 0;
    for (size_t i = 0;; ++i) {
        std::string path = fmt::format("{}_{}", sprites.Text(), i);
        if (holds.IsList() ? i == holds.Items().size() : i > 0 && !Assets::Exists(path)) break;
        keys.push_back({sprites.WithText(std::to_string(frame)), sprites.WithText(std::move(path))});
        frame += (holds.IsList() ? holds.Items()[i] : holds).AsInt(kUsualHold);
    }
    clip.tracks.emplace_back(ChannelFor(node["into"] ? node["into"] : _spriteChannel),
                             sprites.WithEntries(std::move(keys)));
    clip.length = static_cast<float>(frame);
}

int AnimatorController::ChannelFor(const Node& name) {
    const auto found = std::ranges::find_if(channels, [&](const Node& known) { return known.Text() == name.Text(); });
    const int index = static_cast<int>(found - channels.begin());
    if (found == channels.end()) channels.push_back(name);
    return index;
}

int AnimatorController::ParameterFor(const Node& name) const {
    std::vector<std::string_view> names;
    for (const Parameter& parameter : parameters) {
        if (parameter.name == name.Text()) return static_cast<int>(names.size());
        names.push_back(parameter.name);
    }
    name.Fail(UnknownName("parameter", name.Text(), names));
}

} // namespace engine
