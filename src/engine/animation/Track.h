#pragma once

#include <vector>

#include "engine/base/Node.h"
#include "engine/types/TypeInfo.h"

namespace engine {

/// The keys of one field over a clip. Times are in frames, 60ths of a second.
class Track {
public:
    /// Takes a constant, a map from frame to value, or `{during: [from, to, ...]}` for a flag.
    Track(Node target, const Node& node);

    /// "Path@Component.field"; null for sprites that go wherever their controller says.
    const Node& Target() const { return _target; }
    float LastFrame() const { return _frames.back(); }

    /// Reads the keys as values of the field's type, the first time that it is asked.
    void Prepare(const ValueType& type, const ReadContext& context);
    void Write(float frame, const Field& field, Instance owner) const;

private:
    void AddKey(const Node& frame, Node value);
    template <class V>
    bool Blend(size_t key, float share, const Field& field, Instance owner) const;

    Node _target;
    bool _stepped;
    bool _eased;
    std::vector<float> _frames;
    std::vector<Node> _written;
    std::vector<Value> _values;
};

} // namespace engine
