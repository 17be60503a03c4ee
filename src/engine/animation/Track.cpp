/*
 * Holds the keys of one target and writes the value for a given frame into a field. The
 * constructor keeps the keys as nodes, Prepare reads them once the field's type is known, and
 * Write, which needs those values, picks a key and blends towards the next. Types that Blend is
 * not tried for, such as flags, keep the earlier key's value.
 */
#include "engine/animation/Track.h"

#include <algorithm>
#include <utility>

#include "engine/types/Codec.h"

namespace engine {
namespace {

template <class V>
V Mix(const V& from, const V& to, float share) {
    return Lerp(from, to, share);
}

// Being no template, this and the Rect version are chosen over the general Mix for their types.
Color Mix(const Color& from, const Color& to, float share) {
    return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), Lerp(from.a, to.a, share)};
}

Rect Mix(const Rect& from, const Rect& to, float share) {
    return {Lerp(from.x, to.x, share), Lerp(from.y, to.y, share), Lerp(from.width, to.width, share),
            Lerp(from.height, to.height, share)};
}

} // namespace

Track::Track(Node target, const Node& node)
    : _target(std::move(target)),
      _stepped(node.IsMap() && node.Has("step")),
      _eased(node.IsMap() && node.Has("smooth")) {
    if (node.IsMap() && node.Has("during")) {
        node.AllowKeys({"during"});
        // This first key makes the count odd, so [5, 8] reads as false from 0, true from 5 and
        // false from 8.
        AddKey(node.WithText("0"), node.WithText("false"));
        for (const Node& frame : node["during"].Items())
            AddKey(frame, frame.WithText(_frames.size() % 2 ? "true" : "false"));
    } else if (node.IsMap()) {
        if (_stepped || _eased) node.AllowKeys({_stepped ? "step" : "smooth"});
        const Node& keys = _stepped ? node["step"] : _eased ? node["smooth"] : node;
        for (const NodeEntry& key : keys.Entries()) AddKey(key.key, key.value);
    } else {
        AddKey(node.WithText("0"), node);
    }
    if (_frames.empty()) node.Fail("a track needs a key");
}

void Track::AddKey(const Node& frame, Node value) {
    // Written as a negation so that NaN fails too. Two keys at one frame are allowed.
    if (!(frame.AsFloat() >= (_frames.empty() ? 0 : _frames.back()))) frame.Fail("keys go forward in time, from 0");
    _frames.push_back(frame.AsFloat());
    _written.push_back(std::move(value));
}

void Track::Prepare(const ValueType& type, const ReadContext& context) {
    if (_values.empty()) {
        std::vector<Value> values;
        for (const Node& node : _written) values.push_back(Value::Read(type, node, context));
        _values = std::move(values);
    }
    if (ValueView(_values.front()).type != &type) _written.front().Fail("this track drives fields of two types");
}

template <class V>
bool Track::Blend(size_t key, float share, const Field& field, Instance owner) const {
    if (field.type != &kValueType<V>) return false;
    const auto valueAt = [&](size_t index) { return static_cast<const V*>(ValueView(_values[index]).data); };
    field.Set(owner, ViewOf(Mix(*valueAt(key), *valueAt(key + 1), share)));
    return true;
}

void Track::Write(float frame, const Field& field, Instance owner) const {
    // With keys at 0, 10 and 20, frame 10 gives passed 2 and key 1, and frame 25 gives passed 3
    // and key 2, the last.
    const size_t passed = std::ranges::upper_bound(_frames, frame) - _frames.begin();
    const size_t key = passed > 0 ? passed - 1 : 0;
    if (!_stepped && passed > 0 && passed < _frames.size()) {
        float share = InverseLerp(_frames[key], _frames[key + 1], frame);
        // Eases in and out: a share of 0.25 becomes 0.0625 * 2.5, about 0.156.
        if (_eased) share = share * share * (3 - 2 * share);
        if (Blend<float>(key, share, field, owner) || Blend<Vec2>(key, share, field, owner) ||
            Blend<Vec3>(key, share, field, owner) || Blend<Vec4>(key, share, field, owner) ||
            Blend<Color>(key, share, field, owner) || Blend<Rect>(key, share, field, owner)) {
            return;
        }
    }
    field.Set(owner, _values[key]);
}

} // namespace engine
