#pragma once

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// `Method`, `Method(arguments)` or `Path.Method(arguments)`: a call on every component of the animated object, or
/// of that child, that has such a method.
class ClipEvent {
public:
    ClipEvent(float frame, const Node& line);

    float Frame() const { return _frame; }
    const std::string& MethodName() const { return _method; }
    void Fire(SceneObject& root, const ReadContext& context) { Deliver(root, context, true); }
    /// Fails as Fire would, but calls nothing.
    void Check(SceneObject& root, const ReadContext& context) { Deliver(root, context, false); }

private:
    struct Call {
        const TypeInfo* type = nullptr;
        /// Null when the class has no such method.
        const Method* method = nullptr;
        /// Empty where the parameter is a scene object or component, which differs from one root to the next.
        std::vector<Value> arguments{};
    };

    void Deliver(SceneObject& root, const ReadContext& context, bool invoke);
    /// Looked up once for each class.
    const Call& CallOn(const TypeInfo& type, const ReadContext& context);
    [[noreturn]] void FailUnheard(const std::vector<DescribedObject*>& members) const;

    float _frame;
    Node _line;
    std::string _target;
    std::string _method;
    Node _arguments;
    std::vector<Call> _calls;
};

} // namespace engine
