#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentList.h"

namespace engine {

/// Plays a controller on its object. Queries describe a state as soon as it is played; its pose and events follow
/// at the frame's animation step.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Without a time, a state that is already playing goes on.
    void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = {});
    /// Applies the pose now, without advancing.
    void Refresh();

    bool HasState(std::string_view state, int layer = 0) const;
    std::string_view StateName(int layer = 0) const;
    /// Goes on growing past 1, also in a loop.
    float NormalizedTime(int layer = 0) const;
    bool IsFinished(int layer = 0) const { return NormalizedTime(layer) >= 1; }
    /// In seconds.
    float StateLength(int layer = 0) const;

    /// -1 when there is none.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const { return HasLayer(layer) ? _layers[layer].weight : 0; }
    /// A layer above 0 overrides those below it; at weight 0 it is silent. Layer 0 always plays.
    void SetLayerWeight(int layer, float weight);

    bool HasParameter(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition takes it, or the animator is enabled anew.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Ref<AnimatorController> Controller() const { return _controller; }
    /// Another controller starts afresh.
    void SetController(Ref<AnimatorController> controller);

    void Awake() override { Bind(); }
    void OnEnable() override;
    void OnDisable() override;
    void Check() override;

private:
    friend class Animators;

    struct Channel {
        Ref<DescribedObject> owner;
        const Field* field = nullptr;
        Value rest;
        const Track* track = nullptr;
        float frame = 0;
        bool wasDriven = false;
    };
    struct Playhead {
        AnimatorController::State* state = nullptr;
        float weight = 0;
        float frame = 0;
        /// Events up to this frame have fired.
        float heard = -1;
        /// A state shows its first frame before it advances.
        bool isFresh = true;
    };

    bool HasLayer(int layer) const { return layer >= 0 && layer < static_cast<int>(_layers.size()); }
    bool IsAudible(size_t layer) const { return layer == 0 || _layers[layer].weight > 0; }
    Clip& ClipOf(const Playhead& playhead) const;
    void Bind();
    Channel BindChannel(const Node& name) const;
    void Rewind();
    void Enter(size_t layer, int state, float normalizedTime);
    void Step();
    void FollowTransitions(size_t layer);
    void FireEvents(size_t layer);
    void Deliver(ClipEvent& event, bool invoke);

    Ref<AnimatorController> _controller;
    float _speed = 1;
    bool _realTime = false;

    std::vector<Channel> _channels;
    std::vector<Playhead> _layers;
    std::vector<float> _parameters;
    bool _isBound = false;
};

/// The enabled animators.
class Animators : public Service<Animators> {
public:
    void Step();

    ComponentList<Animator> list;
};

} // namespace engine
