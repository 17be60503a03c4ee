/*
 * Turns a clip's written tracks and events into values and calls for live objects. A Track splits
 * its keys into frames and nodes when built, but can read the nodes as values only once Prepare
 * names the field's type, so Prepare has to come before Write. A ClipEvent likewise splits its
 * line into a name and arguments first, and matches them to a class's methods when CallOn first
 * meets that class.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"
#include "engine/types/Codec.h"

namespace engine {

Track::Track(int channel, const Node& node)
    : _channel(channel), _stepped(node.IsMap() && node.Has("step")), _eased(node.IsMap() && node.Has("smooth")) {
    if (node.IsMap() && node.Has("during")) {
        node.AllowKeys({"during"});
        AddKey(node.WithText("0"), node.WithText("false"));
        // The number of keys so far picks the next value, so [10, 20] becomes false at 0, true at
        // 10 and false at 20.
        for (const Node& frame : node["during"].Items())
            AddKey(frame, frame.WithText(_frames.size() % 2 ? "true" : "false"));
    } else if (node.IsMap()) {
        const Node& keys = _stepped ? node["step"] : _eased ? node["smooth"] : node;
        for (const NodeEntry& key : keys.Entries()) AddKey(key.key, key.value);
    } else {
        AddKey(node.WithText("0"), node);
    }
    if (_frames.empty()) node.Fail("a track needs a key");
}

void Track::AddKey(const Node& frame, Node value) {
    // The negated test also turns away NaN. Equal frames pass and make a jump, since Write then
    // takes the later key.
    if (!(frame.AsFloat() >= (_frames.empty() ? 0 : _frames.back()))) frame.Fail("keys go forward in time, from 0");
    _frames.push_back(frame.AsFloat());
    _written.push_back(std::move(value));
}

void Track::Prepare(const ValueType& type, const ReadContext& context) {
    if (_values.empty()) {
        // Filled aside first, so that a key that fails to read leaves _values empty for the next
        // try.
        std::vector<Value> values;
        for (const Node& node : _written) values.push_back(Value::Read(type, node, context));
        _values = std::move(values);
    }
    if (ValueView(_values.front()).type != &type) _written.front().Fail("this track drives fields of two types");
}

template <class V>
bool Track::Blend(size_t key, float share, const Field& field, Instance owner) const {
    if (field.type != &kValueType<V>) return false;
    const V& from = *_values[key].As<V>();
    const V& to = *_values[key + 1].As<V>();
    if constexpr (std::is_same_v<V, Color>) {
        field.Set(owner, ViewOf(Color{Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share),
                                      Lerp(from.a, to.a, share)}));
    } else {
        field.Set(owner, ViewOf(Lerp(from, to, share)));
    }
    return true;
}

void Track::Write(float frame, const Field& field, Instance owner) const {
    const size_t passed = std::ranges::upper_bound(_frames, frame) - _frames.begin();
    const size_t key = passed > 0 ? passed - 1 : 0;
    // Before the first key its value holds, and from the last key on that one does. In between,
    // _frames[key] <= frame < _frames[key + 1], so the share never comes from two equal frames.
    if (!_stepped && passed > 0 && passed < _frames.size()) {
        float share = InverseLerp(_frames[key], _frames[key + 1], frame);
        if (_eased) share = share * share * (3 - 2 * share);
        if (Blend<float>(key, share, field, owner) || Blend<Vec2>(key, share, field, owner) ||
            Blend<Vec3>(key, share, field, owner) || Blend<Color>(key, share, field, owner)) {
            return;
        }
    }
    field.Set(owner, _values[key]);
}

ClipEvent::ClipEvent(float frame, const Node& line) : _frame(frame), _line(line) {
    const std::string_view text = Trim(line.Text());
    const size_t open = text.find('(');
    _method = Trim(text.substr(0, open));
    if (open == std::string_view::npos) return;
    if (!text.ends_with(')')) line.Fail("expected ')' at the end of the call");
    // For "Shake(2, 0.5)" open is 5 and the size 13, which leaves the 6 characters "2, 0.5".
    const std::string_view values = text.substr(open + 1, text.size() - open - 2);
    _arguments = Node::ParseYaml(fmt::format("[{}]", values), line.File(), line.Line());
}

// The result refers into _calls, and lasts only until a call for another new class, which may move
// the vector.
const ClipEvent::Call& ClipEvent::CallOn(const TypeInfo& type, const ReadContext& context) {
    if (const auto known = std::ranges::find(_calls, &type, &Call::type); known != _calls.end()) return *known;
    const auto written = _arguments.Items();
    std::exception_ptr mismatch;
    for (const Method& method : type.methods) {
        if (method.name != _method || method.parameters.size() != written.size()) continue;
        try {
            Call call{&type, &method};
            for (size_t i = 0; i < written.size(); ++i) {
                call.arguments.push_back(Value::Read(*method.parameters[i], written[i], context));
            }
            return _calls.emplace_back(std::move(call));
        } catch (const ContentError&) {
            // A failed read rules out just this overload. It is thrown again if no later one fits,
            // and nothing is cached then.
            mismatch = std::current_exception();
        }
    }
    if (mismatch) std::rethrow_exception(mismatch);
    return _calls.emplace_back(Call{&type});
}

void ClipEvent::FailUnheard(std::span<const std::string_view> methods) const {
    const bool exists = std::ranges::find(methods, _method) != methods.end();
    _line.Fail(exists ? fmt::format("{} does not take {} arguments", _method, _arguments.Items().size())
                      : UnknownName("method", _method, methods));
}

} // namespace engine
