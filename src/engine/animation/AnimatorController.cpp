/*
 * Reads a controller document into flat lists that an Animator can play by index. Parameters and
 * the default sprite target come first, because layers refer to them; the root's own states form
 * the layer "Base", and those under `layers` follow. Each state gets its motions and its
 * transitions in order of precedence, while targets and clips are gathered once for the whole
 * controller. Animators keep pointers to the states, so the lists must not change while one plays
 * them.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <functional>

#include "engine/assets/internal/AssetLibrary.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(AnimatorController);

namespace {

int StateFor(const Node& name, const AnimatorController::StateLayer& layer) {
    const auto found = layer.indices.find(name.Text());
    if (found == layer.indices.end()) name.Fail(UnknownName("state", name.Text(), KeysOf(layer.indices)));
    return found->second;
}

/// Positive, and the same in every controller.
int HashOf(const std::string& layer, const std::string& state) {
    // The remainder is below 2^30, so with 1 added the result fits an int and leaves 0 free to
    // mean no layer.
    constexpr size_t kRange = 1U << 30U;
    return static_cast<int>(std::hash<std::string>{}(layer + "." + state) % kRange) + 1;
}

} // namespace

void AnimatorController::Read(const Node& node, const ReadContext& /*context*/) {
    node.AllowKeys({"parameters", "into", "states", "any", "layers"});
    _spriteTarget = node["into"] ? node["into"] : node.WithText(AnimationClip::kUsualSpriteTarget);
    for (const NodeEntry& entry : node["parameters"].Entries()) {
        const std::string& text = entry.value.Text();
        const bool isOff = text == "trigger" || text == "false";
        // Each kind becomes a number: "trigger" and "false" give 0, "true" gives 1, and other text
        // is read as a float.
        parameters.push_back({entry.Name(), isOff ? 0 : text == "true" ? 1 : entry.value.AsFloat(), text == "trigger"});
    }
    ReadLayer("Base", node);
    for (const NodeEntry& entry : node["layers"].Entries()) {
        entry.value.AllowKeys({"weight", "states", "any"});
        ReadLayer(entry.Name(), entry.value);
        // An added layer without a weight starts silent, until SetLayerWeight raises it.
        layers.back().weight = entry.value["weight"].AsFloat(0);
    }
}

void AnimatorController::ReadLayer(std::string name, const Node& node) {
    StateLayer layer{std::move(name)};
    const auto states = node["states"].Entries();
    if (states.empty()) node.Fail("a layer needs a state");
    // All names are numbered before a state is read, so that transitions can lead to later states.
    // With idle, run and jump, the indices 0, 1 and 2 match the positions in `layer.states`.
    for (const NodeEntry& entry : states) layer.indices.emplace(entry.Name(), static_cast<int>(layer.indices.size()));
    for (const NodeEntry& entry : states) {
        State& state = layer.states.emplace_back(State{entry.Name(), HashOf(layer.name, entry.Name())});
        // Copied into each state ahead of its own transitions, so that these are tried first.
        for (const Node& item : node["any"].Items()) state.transitions.push_back(ReadTransition(item, layer));
        ReadState(state, entry, layer);
    }
    layers.push_back(std::move(layer));
}

void AnimatorController::ReadState(State& state, const NodeEntry& entry, StateLayer& layer) {
    if (!entry.value.IsMap()) {
        // A state without a value uses its own name to refer to the clip.
        state.motions.push_back(ReadMotion(entry.value ? entry.value : entry.key, entry.key, layer));
        return;
    }
    const Node node = AssetLibrary::Get().GetDocuments().Expand(entry.value, SourceContext().file);
    if (node.Has("select")) {
        node.AllowKeys({"select", "clips", "next", "transitions"});
        // The parameter's rounded value is the position in `clips`, so their order matters.
        state.selector = ParameterFor(node["select"]);
        for (const Node& clip : node["clips"].Items()) state.motions.push_back(ReadMotion(clip, entry.key, layer));
        if (state.motions.empty()) node.Fail("'select' needs 'clips' to choose from");
    } else {
        if (node.Has("clip")) node.AllowKeys({"clip", "next", "transitions"});
        // Without a `clip` key the map is itself the clip, which is why a clip accepts `next` and
        // `transitions` among its keys.
        state.motions.push_back(ReadMotion(node.Has("clip") ? node.Require("clip") : node, entry.key, layer));
    }
    for (const Node& item : node["transitions"].Items()) state.transitions.push_back(ReadTransition(item, layer));
    // Added last, so that a listed transition that is due at the same time goes first. It waits
    // for one full pass.
    if (node["next"]) state.transitions.push_back({.target = StateFor(node["next"], layer), .exitTime = 1});
}

AnimatorController::Transition AnimatorController::ReadTransition(const Node& node, const StateLayer& layer) const {
    node.AllowKeys({"to", "if", "unless", "after"});
    if (node["if"] && node["unless"]) node.Fail("a transition takes 'if' or 'unless', not both");
    const Node& condition = node["if"] ? node["if"] : node["unless"];
    // An index of -1 means no condition. Without `after`, a conditional transition can leave at
    // once, while one without a condition waits for the end of the clip.
    return {StateFor(node.Require("to"), layer), condition ? ParameterFor(condition) : -1, !node["unless"],
            node["after"].AsFloat(condition ? 0 : 1)};
}

AnimatorController::Motion AnimatorController::ReadMotion(const Node& node, const Node& stateName, StateLayer& layer) {
    // A fresh node, so that states stamped from one source do not share a clip and its name.
    const Node own = node.IsMap() ? node.WithEntries({node.Entries().begin(), node.Entries().end()}) : node;
    const auto clip = ReadValue<Ref<AnimationClip>>(own, SourceContext());
    if (!clip) stateName.Fail("a state needs a clip");
    // A clip written inside the state is named after it, so that FindClip and the animator's
    // ClipName can tell it.
    if (node.IsMap() && !node.Has("name")) clip->SetName(stateName.Text());
    if (std::ranges::find(clips, clip.Get(), &Ref<AnimationClip>::Get) == clips.end()) clips.push_back(clip);
    Motion motion{clip};
    for (const Track& track : clip->Tracks()) {
        // One target for each track, in the same order; Animator relies on the two lists matching.
        // A track without a target of its own takes the controller's.
        const int target = motion.targets.emplace_back(TargetFor(track.Target() ? track.Target() : _spriteTarget));
        // The layer's list holds each target once, across all its states, for Animator::Enter to
        // release.
        if (std::ranges::find(layer.targets, target) == layer.targets.end()) layer.targets.push_back(target);
    }
    return motion;
}

Ref<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip->Name() == name; });
    return found == clips.end() ? nullptr : *found;
}

int AnimatorController::TargetFor(const Node& name) {
    const auto found = std::ranges::find_if(targets, [&](const Node& known) { return known.Text() == name.Text(); });
    // Taken before push_back, which may invalidate the iterators. For a new name it is already the
    // right position: after three known targets, the fourth gets 3.
    const int index = static_cast<int>(found - targets.begin());
    if (found == targets.end()) targets.push_back(name);
    return index;
}

int AnimatorController::ParameterFor(const Node& name) const {
    std::vector<std::string_view> names;
    for (const Parameter& parameter : parameters) {
        // The names passed so far number as many as this parameter's index: for the third
        // parameter, 2. If none matches, the full list goes into the message.
        if (parameter.name == name.Text()) return static_cast<int>(names.size());
        names.push_back(parameter.name);
    }
    name.Fail(UnknownName("parameter", name.Text(), names));
}

} // namespace engine
