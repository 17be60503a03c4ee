#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"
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
    struct State {
        std::string name;
        /// One, or several for the parameter `selector` to choose from by index.
        std::vector<Clip> clips{};
        int selector = -1;
        std::vector<Transition> transitions{};
    };
    struct StateLayer {
        std::string name;
        float weight = 1;
        /// The first is the one that it starts in.
        std::vector<State> states{};
        StringMap<int> indices{};
    };

    std::vector<Parameter> parameters;
    std::vector<StateLayer> layers;
    /// Each "Path@Component.field" that some clip keys, once.
    std::vector<Node> channels;

protected:
    void Read(const Node& node, const ReadContext& context) override;

private:
    void ReadLayer(std::string name, const Node& node);
    void ReadState(State& state, const Node& node, const StateLayer& layer);
    Transition ReadTransition(const Node& node, const StateLayer& layer) const;
    Clip ReadClip(const Node& node);
    void ReadSprites(Clip& clip, const Node& node);
    int ChannelFor(const Node& name);
    int ParameterFor(const Node& name) const;

    Node _spriteChannel;
};

} // namespace engine
