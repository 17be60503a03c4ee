#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/types/TypeInfo.h"

namespace engine {

/// The keys of one field over a clip. Times are in frames, 60ths of a second.
class Track {
public:
    /// Takes a constant, a map from frame to value, or `{during: [from, to, ...]}` for a flag.
    Track(int channel, const Node& node);

    /// Which of its controller's channels it drives.
    int Channel() const { return _channel; }
    float LastFrame() const { return _frames.back(); }

    /// Reads the keys as values of the field's type, the first time that it is asked.
    void Prepare(const ValueType& type, const ReadContext& context);
    void Write(float frame, const Field& field, Instance owner) const;

private:
    void AddKey(const Node& frame, Node value);
    template <class V>
    bool Blend(size_t key, float share, const Field& field, Instance owner) const;

    int _channel;
    bool _stepped;
    bool _eased;
    std::vector<float> _frames;
    std::vector<Node> _written;
    std::vector<Value> _values;
};

/// `Method` or `Method(arguments)`, called on the animator's own components when its frame is reached.
class ClipEvent {
public:
    struct Call {
        const TypeInfo* type = nullptr;
        /// Null when the class has no such method.
        const Method* method = nullptr;
        std::vector<Value> arguments{};
    };

    ClipEvent(float frame, const Node& line);

    float Frame() const { return _frame; }
    /// Looked up once for each class.
    const Call& CallOn(const TypeInfo& type, const ReadContext& context);
    [[noreturn]] void FailUnheard(std::span<const std::string_view> methods) const;

private:
    float _frame;
    Node _line;
    std::string _method;
    Node _arguments;
    std::vector<Call> _calls;
};

/// What a state plays.
struct Clip {
    /// In frames; at least 1.
    float length = 1;
    bool loops = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

} // namespace engine
