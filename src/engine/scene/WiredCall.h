#pragma once

#include <span>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Ref.h"
#include "engine/types/TypeInfo.h"

namespace engine {

/// One authored line of a SceneEvent: `Target.Method(arguments)`, `Target.Method` or `Target.field = value`.
class WiredCall {
public:
    /// Reads one line or a list of them. `raisedWith` are the types of the event's own arguments.
    static std::vector<WiredCall> ReadAll(const Node& node, const ReadContext& context,
                                          std::span<const ValueType* const> raisedWith);

    /// Does nothing if the target is destroyed. A failure is logged and goes no further.
    void Invoke(std::span<const ValueView> raisedWith) const;
    void Rebind(const CopyMap& copies);

private:
    struct Line;

    WiredCall(const Node& node, const ReadContext& context, std::span<const ValueType* const> raisedWith);
    void FindTarget(const Line& line, const ReadContext& context);
    void ChooseOverload(const Line& line, const ReadContext& context, std::span<const ValueType* const> raisedWith);

    Node _source;
    Ref<DescribedObject> _target;
    const Method* _method = nullptr;
    const Field* _field = nullptr;
    std::vector<Value> _arguments;
    bool _passesOn = false;
};

} // namespace engine
