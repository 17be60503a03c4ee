/*
 * Plays an AnimatorController on one object, with a playhead for each layer. Bind links the
 * controller's targets to channels of the rig, and Rewind puts every layer in its first state.
 * From then on, each Step advances the playheads, poses the rig, fires the events passed and
 * follows transitions. Event calls may play another state, swap the controller or disable the
 * component in the middle of a step, so the loops ask again for layers and activity, and
 * `_entries` tells whether something new has begun.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/Animators.h"
#include "engine/base/Log.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Animator);

// An assigned controller goes through SetController and is bound at once on an awake animator.
// Play is wrapped because a method pointer carries no default arguments.
void Animator::Describe(Type<Animator>& type) {
    type.Order(kEngineOrder)
        .Property("controller", &Animator::_controller, &Animator::SetController)
        .Field("speed", &Animator::_speed)
        .Field("realTime", &Animator::_realTime)
        .Method("Play", [](Animator& animator, std::string_view state) { animator.Play(state); })
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::Awake() {
    // Until this is set, SetController only stores the controller, and the binding is left to
    // Awake.
    _isAwake = true;
    Bind();
}

void Animator::OnEnable() {
    Animators::Get().animators.Add(*this);
    // Rewind reads through `_controller`, so it must not run without one.
    if (_layers.empty()) return;
    Rewind();
    // What the interrupted state left on, an attack's box for one, must not last into a physics step.
    _rig.Apply();
}

void Animator::OnDisable() {
    Animators::Get().animators.Remove(*this);
}

void Animator::Check() {
    if (_controller) CheckController(*_controller);
}

void Animator::CheckController(const AnimatorController& controller) const {
    // A rig of its own keeps the trial away from `_rig` and `_bindings`. Apply is never called on
    // it.
    Rig rig;
    std::vector<int> channels;
    for (const Node& target : controller.targets) channels.push_back(rig.Bind(GetObject(), target));
    for (const auto& layer : controller.layers) {
        for (const auto& state : layer.states) {
            for (const auto& [clip, targets] : state.motions) {
                for (size_t i = 0; i < targets.size(); ++i)
                    rig.Drive(channels[targets[i]], clip->Tracks()[i], 0, *clip);
                for (ClipEvent& event : clip->Events()) event.Check(GetObject(), clip->SourceContext());
            }
        }
    }
}

void Animator::SetController(Ref<AnimatorController> controller) {
    // Setting the same controller again must not restart what plays.
    if (controller.Get() == _controller.Get()) return;
    _controller = controller;
    if (_isAwake) Bind();
}

void Animator::Bind() {
    // Without layers the animator is inert, which is how a controller that does not fit leaves it.
    _layers.clear();
    _parameters.clear();
    ++_entries;
    if (!_controller) return;
    // When nothing is found, the index equals the size, which is just where push_back puts the new
    // binding. If a target fails to bind before that, the index points past the end, but without
    // layers nothing reads it.
    _binding = std::ranges::find(_bindings, _controller.Get(), &Binding::controller) - _bindings.begin();
    if (_binding == _bindings.size()) {
        std::vector<int> channels;
        for (const Node& target : _controller->targets) channels.push_back(_rig.Bind(GetObject(), target));
        _bindings.push_back({_controller, std::move(channels)});
    }
    Rewind();
}

void Animator::Rewind() {
    _layers.clear();
    _parameters.clear();
    ++_entries;
    // Values lie in the controller's order, so an index from a transition or selector fits both
    // lists. Triggers still waiting are lost here.
    for (const auto& parameter : _controller->parameters) _parameters.push_back(parameter.value);
    for (const auto& layer : _controller->layers) _layers.push_back({&layer.states.front(), layer.weight});
}

void Animator::Enter(int layer, int state, float normalizedTime) {
    constexpr float kLatestStart = 1000;
    const auto& authored = _controller->layers[layer];
    if (_layers[layer].weight > 0) {
        // Lets go of the channels that any state of this layer drives, since the new state may key
        // fewer of them than the old one.
        for (const int target : authored.targets) _rig.Release(_bindings[_binding].channels[target]);
    }
    Playhead& playhead = _layers[layer];
    playhead.state = &authored.states[state];
    // MotionOf reads the state, so that is set first. A start at 0.5 in a clip of 24 frames gives
    // frame 12.
    playhead.frame =
        normalizedTime > 0 ? std::min(normalizedTime, kLatestStart) * MotionOf(playhead).clip->Frames() : 0;
    // The span of events excludes its start, so this lies just below the first frame: an event
    // exactly there fires, earlier ones do not.
    playhead.heard = std::nextafter(playhead.frame, -1.0f);
    playhead.isFresh = true;
    ++_entries;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (_layers.empty()) return;
    // Many callers ask for the state that plays in every step; it is on the layer, and it goes on.
    if (!normalizedTime && HasLayer(layer) && StateName(layer) == state) return;
    if (!HasState(state, layer)) {
        // The layer keeps playing what it had.
        Log::Error("{} has no state '{}' on layer {}", GetObject().Path(), state, layer);
    } else if (normalizedTime || StateName(layer) != state) {
        Enter(layer, _controller->layers[layer].indices.find(state)->second, normalizedTime.value_or(0));
    }
}

bool Animator::HasState(std::string_view state, int layer) const {
    return HasLayer(layer) && _controller->layers[layer].indices.contains(state);
}

std::string_view Animator::StateName(int layer) const {
    return HasLayer(layer) ? std::string_view(_layers[layer].state->name) : std::string_view();
}

Ref<AnimationClip> Animator::CurrentClip(int layer) const {
    return HasLayer(layer) ? MotionOf(_layers[layer]).clip : nullptr;
}

std::string_view Animator::ClipName(int layer) const {
    return HasLayer(layer) ? std::string_view(CurrentClip(layer)->Name()) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    // A selector can switch clips while the frame stays: 12 frames played are 0.5 of a clip of 24,
    // but 1 of a clip of 12.
    return HasLayer(layer) ? _layers[layer].frame / MotionOf(_layers[layer]).clip->Frames() : 0;
}

float Animator::StateLength(int layer) const {
    return HasLayer(layer) ? CurrentClip(layer)->Length() : 0;
}

int Animator::LayerIndex(std::string_view name) const {
    for (int layer = 0; HasLayer(layer); ++layer) {
        if (_controller->layers[layer].name == name) return layer;
    }
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Lasts until the next Rewind, which brings back the weight from the controller.
    if (HasLayer(layer)) _layers[layer].weight = weight;
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller &&
           std::ranges::any_of(_controller->parameters, [&](const auto& one) { return one.name == name; });
}

// Flags and triggers are stored as floats too. Without layers there are no values to set, so a
// call before Awake is dropped without a warning, although HasParameter may already say yes.
void Animator::SetFloat(std::string_view name, float value) {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_controller->parameters[i].name != name) continue;
        _parameters[i] = value;
        return;
    }
    if (!_layers.empty()) Log::Warning("{} has no animation parameter '{}'", GetObject().Path(), name);
}

const AnimatorController::Motion& Animator::MotionOf(const Playhead& playhead) const {
    const auto& motions = playhead.state->motions;
    if (playhead.state->selector < 0) return motions.front();
    // Rounds and clamps, so any ordinary value finds a clip: of three clips, 1.6 picks the last, 7
    // the last and -3 the first.
    return motions[std::clamp<long>(std::lround(_parameters[playhead.state->selector]), 0, std::ssize(motions) - 1)];
}

void Animator::Step() {
    const float frames = AnimationClip::FramesToAdvance(_speed, _realTime);
    for (Playhead& playhead : _layers) {
        // The playhead is not wrapped in a loop; FrameAt does that for the pose, and events and
        // exit times need the full count.
        if (!playhead.isFresh) playhead.frame += frames;
    }
    const auto show = [&] {
        Refresh();
        // While time stands still no events fire, and a fresh state stays fresh until time moves
        // again.
        for (int layer = 0; frames > 0 && HasLayer(layer) && IsActiveAndEnabled(); ++layer) FireEvents(layer);
    };
    // A state that ends by itself shows its last keys and fires its last events before the next one begins.
    const unsigned entries = _entries;
    show();
    for (int layer = 0; HasLayer(layer); ++layer) FollowTransitions(layer);
    // Something was entered by a transition or an event call, so its first frame is shown in this
    // step. Layers that went on fire nothing twice, since they have already heard up to their
    // frame.
    if (_entries != entries && IsActiveAndEnabled()) show();
}

// The first transition in order whose tests all pass is taken, and at most one for the layer in a
// step.
void Animator::FollowTransitions(int layer) {
    for (const auto& transition : _layers[layer].state->transitions) {
        if (NormalizedTime(layer) < transition.exitTime) continue;
        if (const int index = transition.parameter; index >= 0) {
            if ((_parameters[index] != 0) != transition.wanted) continue;
            const bool isTrigger = _controller->parameters[index].isTrigger;
            // A flag that stays on would otherwise restart its own target in every step. A trigger
            // may restart it, because it is used up.
            if (!isTrigger && &_controller->layers[layer].states[transition.target] == _layers[layer].state) continue;
            // Cleared only when the transition is taken; a trigger set before the exit time waits
            // for it.
            if (isTrigger) _parameters[index] = 0;
        }
        return Enter(layer, transition.target, 0);
    }
}

void Animator::Refresh() {
    for (const Playhead& playhead : _layers) {
        // Weight is a switch here and does not blend: 0.3 writes as fully as 1.
        if (playhead.weight <= 0) continue;
        const auto& [clip, targets] = MotionOf(playhead);
        const float frame = clip->FrameAt(playhead.frame);
        for (size_t i = 0; i < targets.size(); ++i) {
            // Entry i of `targets` belongs to track i. It is an index into the controller's
            // targets, which the binding turns into the rig's channel.
            _rig.Drive(_bindings[_binding].channels[targets[i]], clip->Tracks()[i], frame, *clip);
        }
    }
    _rig.Apply();
}

void Animator::FireEvents(int layer) {
    Playhead& playhead = _layers[layer];
    playhead.isFresh = false;
    // Moves on even for a silent layer, so that raising its weight later does not release a
    // backlog of events.
    const float from = std::exchange(playhead.heard, playhead.frame);
    if (playhead.weight <= 0) return;
    AnimationClip& clip = *MotionOf(playhead).clip;
    _eventState = playhead.state->name;
    clip.ForEventsIn(from, playhead.frame, [&](ClipEvent& event) {
        // The call may rebuild `_layers`, so the test below looks the layer up anew instead of
        // using `playhead`.
        Guard("an animation event", [&] { event.Fire(GetObject(), clip.SourceContext()); });
        // A call that replaces or silences the clip loses the rest of its events.
        return IsActiveAndEnabled() && HasLayer(layer) && !_layers[layer].isFresh && _layers[layer].weight > 0;
    });
    _eventState = {};
}

} // namespace engine
