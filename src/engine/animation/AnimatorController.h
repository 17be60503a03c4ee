#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Asset.h"
#include "engine/base/Strings.h"

namespace engine {

/// Layers of states, with their clips and transitions, shared by every Animator that plays them.
class AnimatorController : public Asset {
public:
    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };
    struct Transition {
        int target = 0;
        /// An index into `parameters`, or -1.
        int parameter = -1;
        bool wanted = true;
        /// The normalised time that has to be reached.
        float exitTime = 0;
    };
    struct Motion {
        AnimationClip* clip = nullptr;
        /// For each of the clip's tracks, an index into `targets`.
        std::vector<int> targets{};
    };
    struct State {
        std::string name;
        int hash = 0;
        /// One, or several for the parameter `selector` to choose from by index.
        std::vector<Motion> motions{};
        int selector = -1;
        std::vector<Transition> transitions{};
    };
    struct StateLayer {
        std::string name;
        float weight = 1;
        /// The first is the one that it starts in.
        std::vector<State> states{};
        StringMap<int> indices{};
        /// What its clips key, as indices into `targets`.
        std::vector<int> targets{};
    };

    /// The first of that name, or empty.
    Ref<AnimationClip> FindClip(std::string_view name) const;
    Asset* FindPart(std::string_view name) override { return FindClip(name).Get(); }

    std::vector<Parameter> parameters;
    std::vector<StateLayer> layers;
    std::vector<Ref<AnimationClip>> clips;
    /// Each "Path@Component.field" that some clip keys, once.
    std::vector<Node> targets;

protected:
    void Read(const Node& node, const ReadContext& context) override;

private:
    void ReadLayer(std::string name, const Node& node);
    void ReadState(State& state, const NodeEntry& entry, StateLayer& layer);
    Transition ReadTransition(const Node& node, const StateLayer& layer) const;
    Motion ReadMotion(const Node& node, const Node& stateName, StateLayer& layer);
    int TargetFor(const Node& name);
    int ParameterFor(const Node& name) const;

    Node _spriteTarget;
};

} // namespace engine
