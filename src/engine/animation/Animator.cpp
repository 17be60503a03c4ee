#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Order(kEngineOrder)
        .Property("controller", &Animator::_controller, &Animator::SetController)
        .Field("speed", &Animator::_speed)
        .Field("realTime", &Animator::_realTime)
        .Method("Play", [](Animator& animator, std::string_view state) { animator.Play(state); })
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::OnEnable() {
    Animators::Get().list.Add(*this);
    for (size_t i = 0; i < _parameters.size(); ++i) _parameters[i] = _controller->parameters[i].value;
    Rewind();
}

void Animator::OnDisable() {
    Animators::Get().list.Remove(*this);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    if (controller.Get() == _controller.Get()) return;
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].wasDriven && _channels[i].owner)
            _channels[i].field->Set(*_channels[i].owner, _channels[i].rest);
    }
    _controller = controller;
    if (_isBound) Bind();
}

void Animator::Bind() {
    _isBound = true;
    _channels.clear();
    _layers.clear();
    _parameters.clear();
    if (!_controller) return;
    for (const Node& name : _controller->channels) _channels.push_back(BindChannel(name));
    for (const auto& parameter : _controller->parameters) _parameters.push_back(parameter.value);
    for (auto& layer : _controller->layers) _layers.push_back({&layer.states.front(), layer.weight});
}

Animator::Channel Animator::BindChannel(const Node& name) const {
    const std::string_view text = name.Text();
    const std::string_view target = text.substr(0, text.rfind('.'));
    const size_t at = target.find('@');
    const std::string_view path = target.substr(0, at);
    const Ref<SceneObject> object = GetObject().FindChild(path.empty() ? "." : path);
    if (!object) name.Fail(fmt::format("{} has no child '{}'", GetObject().Path(), path));

    DescribedObject* owner = object.Get();
    if (at != std::string_view::npos) {
        const TypeInfo* type = TypeInfo::Find(target.substr(at + 1));
        const auto components = object->Components();
        const auto found =
            std::ranges::find_if(components, [&](auto& one) { return type && one->GetType().DerivesFrom(*type); });
        if (found == components.end()) name.Fail(fmt::format("{} has no {}", object->Path(), target.substr(at + 1)));
        owner = found->get();
    }
    const Field& field = owner->GetType().RequireField(text.substr(text.rfind('.') + 1), name);
    return {owner, &field, field.Get(*owner)};
}

void Animator::Check() {
    Bind();
    if (!_controller) return;
    for (auto& layer : _controller->layers) {
        for (auto& state : layer.states) {
            for (Clip& clip : state.clips) {
                for (Track& track : clip.tracks)
                    track.Prepare(*_channels[track.Channel()].field->type, _controller->SourceContext());
                for (ClipEvent& event : clip.events) Deliver(event, false);
            }
        }
    }
}

void Animator::Rewind() {
    for (size_t layer = 0; layer < _layers.size(); ++layer) Enter(layer, 0, 0);
}

void Animator::Enter(size_t layer, int state, float normalizedTime) {
    Playhead& playhead = _layers[layer];
    playhead.state = &_controller->layers[layer].states[state];
    playhead.frame = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) * ClipOf(playhead).length : 0;
    playhead.heard = std::nextafter(playhead.frame, -1.0f);
    playhead.isFresh = true;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (!_isBound) return;
    if (!HasState(state, layer))
        return Log::Error("{} has no state '{}' on layer {}", GetObject().Path(), state, layer);
    if (!normalizedTime && StateName(layer) == state) return;
    Enter(layer, _controller->layers[layer].indices.find(state)->second, normalizedTime.value_or(0));
}

bool Animator::HasState(std::string_view state, int layer) const {
    return HasLayer(layer) && _controller->layers[layer].indices.contains(state);
}

std::string_view Animator::StateName(int layer) const {
    return HasLayer(layer) ? std::string_view(_layers[layer].state->name) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    return HasLayer(layer) ? _layers[layer].frame / ClipOf(_layers[layer]).length : 0;
}

float Animator::StateLength(int layer) const {
    return HasLayer(layer) ? ClipOf(_layers[layer]).length / kFramesPerSecond : 0;
}

int Animator::LayerIndex(std::string_view name) const {
    for (int layer = 0; HasLayer(layer); ++layer) {
        if (_controller->layers[layer].name == name) return layer;
    }
    return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) _layers[layer].weight = weight;
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller &&
           std::ranges::any_of(_controller->parameters, [&](const auto& one) { return one.name == name; });
}

void Animator::SetFloat(std::string_view name, float value) {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_controller->parameters[i].name != name) continue;
        _parameters[i] = value;
        return;
    }
    if (_isBound) Log::Warning("{} has no animation parameter '{}'", GetObject().Path(), name);
}

Clip& Animator::ClipOf(const Playhead& playhead) const {
    auto& clips = playhead.state->clips;
    const long chosen = playhead.state->selector < 0 ? 0 : std::lround(_parameters[playhead.state->selector]);
    return clips[std::clamp<long>(chosen, 0, std::ssize(clips) - 1)];
}

void Animator::Step() {
    const float frames = std::max(_speed, 0.0f) * (_realTime ? 1 : Time::DeltaTime() / Time::UnscaledDeltaTime());
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        if (!_layers[layer].isFresh) _layers[layer].frame += frames;
        // A state that is about to end by itself still gets its last events.
        if (frames > 0 && !_layers[layer].isFresh) FireEvents(layer);
        if (layer < _layers.size()) FollowTransitions(layer);
    }
    Refresh();
    for (size_t layer = 0; layer < _layers.size() && frames > 0; ++layer) {
        if (std::exchange(_layers[layer].isFresh, false)) FireEvents(layer);
    }
}

void Animator::FollowTransitions(size_t layer) {
    for (const auto& transition : _layers[layer].state->transitions) {
        if (NormalizedTime(static_cast<int>(layer)) < transition.exitTime) continue;
        if (const int index = transition.parameter; index >= 0) {
            if ((_parameters[index] != 0) != transition.wanted) continue;
            if (_controller->parameters[index].isTrigger)
                _parameters[index] = 0;
            else if (&_controller->layers[layer].states[transition.target] == _layers[layer].state)
                continue;
        }
        return Enter(layer, transition.target, 0);
    }
}

void Animator::Refresh() {
    for (Channel& channel : _channels) channel.track = nullptr;
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        if (!IsAudible(layer)) continue;
        Clip& clip = ClipOf(_layers[layer]);
        const float frame = _layers[layer].frame;
        for (Track& track : clip.tracks) {
            Channel& channel = _channels[track.Channel()];
            track.Prepare(*channel.field->type, _controller->SourceContext());
            channel.track = &track;
            channel.frame = clip.loops ? std::fmod(frame, clip.length) : std::min(frame, clip.length);
        }
    }
    // By index, because a write can run hooks that change the controller.
    for (size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        const bool wasDriven = std::exchange(channel.wasDriven, channel.track != nullptr);
        if (!channel.owner) continue;
        if (channel.track)
            channel.track->Write(channel.frame, *channel.field, *channel.owner);
        else if (wasDriven)
            channel.field->Set(*channel.owner, channel.rest);
    }
}

void Animator::FireEvents(size_t layer) {
    const float to = _layers[layer].frame;
    const float from = std::exchange(_layers[layer].heard, to);
    Clip& clip = ClipOf(_layers[layer]);
    if (!IsAudible(layer) || clip.events.empty()) return;
    const auto passAt = [&](float frame) { return clip.loops ? static_cast<int>(frame / clip.length) : 0; };
    const auto* state = _layers[layer].state;
    for (int pass = passAt(from); pass <= passAt(to); ++pass) {
        for (ClipEvent& event : clip.events) {
            const float frame = static_cast<float>(pass) * clip.length + event.Frame();
            if (frame <= from || frame > to) continue;
            Guard("an animation event", [&] { Deliver(event, true); });
            const bool isReplaced = layer >= _layers.size() || _layers[layer].state != state || _layers[layer].isFresh;
            if (isReplaced || !IsActiveAndEnabled()) return;
        }
    }
}

void Animator::Deliver(ClipEvent& event, bool invoke) {
    const ReadContext context = _controller->SourceContext();
    bool isHeard = false;
    for (size_t i = 0; i < GetObject().Components().size(); ++i) {
        Component& component = *GetObject().Components()[i];
        const ClipEvent::Call& call = event.CallOn(component.GetType(), context);
        if (!call.method) continue;
        isHeard = true;
        std::array<ValueView, Method::kMostParameters> arguments;
        std::ranges::copy(call.arguments, arguments.begin());
        if (invoke) call.method->Invoke(component, std::span(arguments.data(), call.arguments.size()));
    }
    if (isHeard) return;
    std::vector<std::string_view> names;
    for (const auto& component : GetObject().Components()) {
        for (const Method& method : component->GetType().methods) names.push_back(method.name);
    }
    event.FailUnheard(names);
}

void Animators::Step() {
    list.ForEach([](Animator& animator) {
        if (!animator.Guard("animation", [&] { animator.Step(); })) animator.SetEnabled(false);
    });
}

} // namespace engine
