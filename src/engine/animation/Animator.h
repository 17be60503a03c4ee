#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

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
    /// Stands for the layer's and the state's names; 0 only without such a layer.
    int StateHash(int layer = 0) const { return HasLayer(layer) ? _layers[layer].state->hash : 0; }
    /// Empty without such a layer.
    Ref<AnimationClip> CurrentClip(int layer = 0) const;
    std::string_view ClipName(int layer = 0) const;
    /// Inside a method that an event calls, the state that the event belongs to.
    std::string_view EventStateName() const { return _eventState; }
    /// Goes on growing past 1, also in a loop.
    float NormalizedTime(int layer = 0) const;
    bool IsFinished(int layer = 0) const { return NormalizedTime(layer) >= 1; }
    /// In seconds.
    float StateLength(int layer = 0) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// -1 when there is none.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const { return HasLayer(layer) ? _layers[layer].weight : 0; }
    /// A layer overrides those below it. At weight 0 it runs on, but neither writes nor fires.
    void SetLayerWeight(int layer, float weight);

    bool HasParameter(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition takes it, or the animator is enabled anew. Dropped while the animator is off.
    void SetTrigger(std::string_view name) { SetFloat(name, IsActiveAndEnabled() ? 1 : 0); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetRealTime(bool realTime) { _realTime = realTime; }
    Ref<AnimatorController> Controller() const { return _controller; }
    /// Another controller starts afresh, at the next pose. Going back to one that was used before is cheap.
    void SetController(Ref<AnimatorController> controller);

    /// Fails if something that the controller keys or calls is missing here. For the Check of whoever swaps it in.
    void CheckController(const AnimatorController& controller) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Check() override;

private:
    friend struct Animators;

    struct Binding {
        const AnimatorController* controller = nullptr;
        /// The rig's channel for each of the controller's targets.
        std::vector<int> channels;
    };
    struct Playhead {
        const AnimatorController::State* state = nullptr;
        float weight = 0;
        float frame = 0;
        /// Events up to this frame have fired.
        float heard = -1;
        /// A state shows its first frame before it advances.
        bool isFresh = true;
    };

    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    const AnimatorController::Motion& MotionOf(const Playhead& playhead) const;
    void Bind();
    void Rewind();
    void Enter(int layer, int state, float normalizedTime);
    void Step();
    void FollowTransitions(int layer);
    void FireEvents(int layer);

    Ref<AnimatorController> _controller;
    float _speed = 1;
    bool _realTime = false;

    Rig _rig;
    std::vector<Binding> _bindings;
    /// The one that belongs to `_controller`.
    size_t _binding = 0;
    std::vector<Playhead> _layers;
    std::vector<float> _parameters;
    std::string_view _eventState;
    /// Counts the states entered, so that a step can tell when a call has changed what plays.
    unsigned _entries = 0;
    bool _isAwake = false;
};

} // namespace engine
