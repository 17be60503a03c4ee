#pragma once

#include <array>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/WiredCall.h"
#include "engine/types/Codec.h"

namespace engine {

/// An event whose calls are wired by name in content. Code may add listeners too; they run after those calls.
template <class... Args>
class SceneEventOf : public Event<Args...> {
public:
    static SceneEventOf FromContent(const Node& node, const ReadContext& context) {
        const std::array<const ValueType*, sizeof...(Args)> types{&kValueType<StoredAs<Args>>...};
        SceneEventOf event;
        event._calls = WiredCall::ReadAll(node, context, types);
        return event;
    }

    void Invoke(Args... args) const {
        if (!_calls.empty()) InvokeWired(StoredAs<Args>(args)...);
        Event<Args...>::Invoke(args...);
    }

    int WiredCallCount() const { return static_cast<int>(_calls.size()); }

    /// A copy keeps the wired calls but not the listeners that code added to the original.
    void Rebind(const CopyMap& copies) {
        this->Clear();
        for (WiredCall& call : _calls) call.Rebind(copies);
    }

private:
    void InvokeWired(const auto&... stored) const {
        const std::array<ValueView, sizeof...(Args)> views{ViewOf(stored)...};
        for (const WiredCall& call : _calls) call.Invoke(views);
    }

    std::vector<WiredCall> _calls;
};

using SceneEvent = SceneEventOf<>;

} // namespace engine
