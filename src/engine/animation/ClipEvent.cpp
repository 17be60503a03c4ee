/*
 * Sends one written call from a clip to the members of a scene object that have the method.
 * Deliver resolves the target anew each time, asks CallOn for the overload that suits each
 * member's class, and fills in arguments that refer into the scene from the current root. Fire and
 * Check share that path, so a check makes the same lookups without invoking anything.
 */
#include "engine/animation/ClipEvent.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/animation/Rig.h"
#include "engine/base/Strings.h"
#include "engine/base/WrittenCall.h"
#include "engine/types/Overload.h"

namespace engine {
namespace {

bool RefersIntoScene(const ValueType& type) {
    return type.fromObject && type.rebind;
}

Value FindArgument(SceneObject& root, const ValueType& type, const Node& path) {
    auto reference = type.create();
    if (!path) return {type, reference};
    // fromObject may not take a member, so toObject is asked whether the reference now holds
    // something, and the first member for which it does wins.
    for (DescribedObject* member : Rig::Members(root, path.Text(), path)) {
        type.fromObject(reference.get(), member);
        if (type.toObject(reference.get())) return {type, reference};
    }
    path.Fail(fmt::format("'{}' has nothing that the method takes", path.Text()));
}

} // namespace

ClipEvent::ClipEvent(float frame, const Node& line) : _frame(frame), _line(line) {
    const WrittenCall call = WrittenCall::Read(line, false, {});
    _target = call.target;
    _method = call.member;
    _arguments = call.arguments;
}

void ClipEvent::Deliver(SceneObject& root, const ReadContext& context, bool invoke) {
    const std::vector<DescribedObject*> members = Rig::Members(root, _target, _line);
    bool isHeard = false;
    for (DescribedObject* member : members) {
        // A method called earlier in this loop may have destroyed this member.
        if (!member->Id().IsAlive()) continue;
        const Call& call = CallOn(member->GetType(), context);
        if (!call.method) continue;
        isHeard = true;
        std::array<Value, Method::kMostParameters> values;
        // The views point into values, which therefore has to outlive Invoke.
        std::array<ValueView, Method::kMostParameters> views;
        for (size_t i = 0; i < call.arguments.size(); ++i) {
            values[i] = call.arguments[i];
            if (!values[i]) values[i] = FindArgument(root, *call.method->parameters[i], _arguments.Items()[i]);
            views[i] = values[i];
        }
        if (invoke) call.method->Invoke(*member, std::span(views.data(), call.arguments.size()));
    }
    if (!isHeard) FailUnheard(members);
}

const ClipEvent::Call& ClipEvent::CallOn(const TypeInfo& type, const ReadContext& context) {
    if (const auto known = std::ranges::find(_calls, &type, &Call::type); known != _calls.end()) return *known;
    Overload chosen =
        ChooseOverload(type, _method, _arguments.Items(), [&](const ValueType& wanted, const Node& value) {
            // An empty value marks an argument that Deliver looks up for each root, as a cached
            // one would point into the first tree.
            return RefersIntoScene(wanted) ? Value() : Value::Read(wanted, value, context);
        });
    return _calls.emplace_back(Call{&type, chosen.method, std::move(chosen.arguments)});
}

void ClipEvent::FailUnheard(const std::vector<DescribedObject*>& members) const {
    std::vector<std::string_view> names;
    for (const DescribedObject* member : members) {
        for (const Method& method : member->GetType().methods) names.push_back(method.name);
    }
    const bool exists = std::ranges::find(names, _method) != names.end();
    _line.Fail(exists ? fmt::format("{} does not take {} arguments", _method, _arguments.Items().size())
                      : UnknownName("method", _method, names));
}

} // namespace engine
