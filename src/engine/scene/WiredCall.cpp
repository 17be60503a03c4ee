/*
 * Turns authored lines into bound calls and runs them when their event is raised. The constructor
 * parses a line, finds the one target that has the named member, and settles on either a field
 * with its value or a method with its arguments, so Invoke looks up nothing by name. Faults in a
 * line are reported while it is read; exceptions during a call are logged by Invoke. After a tree
 * is copied, Rebind points the copied calls at the copied objects.
 */
#include "engine/scene/WiredCall.h"

#include <stdexcept>

#include "engine/assets/internal/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/WrittenCall.h"
#include "engine/scene/internal/ObjectScope.h"
#include "engine/types/Overload.h"

namespace engine {
namespace {

constexpr int kDeepestCalls = 64;

// Counts the nested Invokes of all WiredCalls together, so a loop that runs through several events
// is noticed too. It is a plain int, so calls have to stay on one thread.
int callDepth = 0;
/// Set from the call that went too deep until the outermost one returns; all calls in between are dropped.
bool isRunaway = false;

} // namespace

struct WiredCall::Line : WrittenCall {
    explicit Line(const Node& node) : WrittenCall(Read(node, true, ".")) {}

    // Lists fields for an assignment and methods otherwise, so a field never satisfies a line that
    // calls a method of the same name.
    std::vector<std::string_view> MembersOf(const DescribedObject& object) const {
        std::vector<std::string_view> names;
        if (assigns) {
            for (const Field& field : object.GetType().fields) names.push_back(field.name);
        } else {
            for (const Method& method : object.GetType().methods) names.push_back(method.name);
        }
        return names;
    }
};

std::vector<WiredCall> WiredCall::ReadAll(const Node& node, const ReadContext& context,
                                          std::span<const ValueType* const> raisedWith) {
    std::vector<WiredCall> calls;
    // A scalar node is wrapped as a list of one, so both forms take the same path.
    for (const Node& line : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
        calls.push_back(WiredCall(line, context, raisedWith));
    }
    return calls;
}

WiredCall::WiredCall(const Node& node, const ReadContext& context, std::span<const ValueType* const> raisedWith)
    : _source(node) {
    const Line line(node);
    FindTarget(line, context);
    if (!line.assigns) {
        ChooseOverload(line, context, raisedWith);
        return;
    }
    // FindTarget accepted the target because its type lists this field, so the lookup finds it. An
    // assignment holds exactly one argument, which Invoke reads with front().
    _field = _target->GetType().FindField(line.member);
    _arguments.push_back(Value::Read(*_field->type, line.arguments.Items()[0], context));
}

void WiredCall::FindTarget(const Line& line, const ReadContext& context) {
    std::vector<std::string_view> seen;
    // Gathers the member names of each candidate in `seen` as it tests them, so that the error
    // below can draw on what was there.
    const auto hasMember = [&](DescribedObject& object) {
        const auto names = line.MembersOf(object);
        seen.insert(seen.end(), names.begin(), names.end());
        return std::ranges::find(names, line.member) != names.end();
    };
    std::vector<DescribedObject*> targets;
    AssetLibrary& library = AssetLibrary::Get();
    // A name known to the scope wins over a document of the same name. A name known to neither
    // also goes to the scope; without a scope, the asset library has to resolve it.
    if (context.scope && (context.scope->Knows(line.target) || !library.GetDocuments().Find(line.target))) {
        targets = context.scope->FindAll(line.target, _source, hasMember);
    } else if (Asset& asset = library.Resolve(_source.WithText(std::string(line.target)), context.file, nullptr);
               hasMember(asset)) {
        targets.push_back(&asset);
    }
    // The code below needs exactly one target and relies on Fail not returning.
    if (targets.empty()) _source.Fail(UnknownName(line.assigns ? "field" : "method", line.member, seen));
    if (targets.size() > 1) {
        _source.Fail(fmt::format("both {} and {} have '{}'; name one with @", targets[0]->GetType().name,
                                 targets[1]->GetType().name, line.member));
    }
    _target = targets.front();
}

void WiredCall::ChooseOverload(const Line& line, const ReadContext& context,
                               std::span<const ValueType* const> raisedWith) {
    const TypeInfo& type = _target->GetType();
    // A line without an argument list first tries a method that takes the event's own arguments.
    // If an event raises an int, `Door.Open` picks Open(int) and passes the value on; failing
    // that, it goes on to the overloads with nothing written.
    _method = line.arguments ? nullptr : type.FindMethod(line.member, raisedWith);
    _passesOn = _method != nullptr;
    if (_passesOn) return;
    const auto written = line.arguments.Items();
    Overload chosen = engine::ChooseOverload(
        type, line.member, written,
        [&](const ValueType& parameter, const Node& value) { return Value::Read(parameter, value, context); });
    if (!chosen.method) {
        _source.Fail(fmt::format("{}.{} does not take {} arguments", type.name, line.member, written.size()));
    }
    _method = chosen.method;
    _arguments = std::move(chosen.arguments);
}

void WiredCall::Invoke(std::span<const ValueView> raisedWith) const {
    // Leaves before the depth is touched, so a dropped call needs no matching decrement.
    if (!_target || isRunaway) return;
    const ScopeExit leave([] {
        if (--callDepth == 0) isRunaway = false;
    });
    try {
        // The 65th nested call sets the flag, throws and is logged once. The flag then stays set
        // while the stack unwinds; without it, an event with two lines that lead back to it could
        // double the calls at each level.
        isRunaway = ++callDepth > kDeepestCalls;
        if (isRunaway) throw std::runtime_error("this call leads back to itself");
        if (_field) return _field->Set(*_target, _arguments.front());
        // Holds views into _arguments on the stack, so there may be no more arguments than
        // kMostParameters.
        std::array<ValueView, Method::kMostParameters> written;
        std::ranges::copy(_arguments, written.begin());
        _method->Invoke(*_target, _passesOn ? raisedWith : std::span(written.data(), _arguments.size()));
    } catch (const std::exception& error) {
        Log::Error("{}:{}: {}: {}", _source.File(), _source.Line(), _source.Text(), error.what());
    }
}

void WiredCall::Rebind(const CopyMap& copies) {
    // A target outside the copied tree is not in the map and stays as it is; one inside it is
    // swapped for its copy.
    if (const auto copy = copies.find(_target); copy != copies.end())
        _target = static_cast<DescribedObject*>(copy->second);
    for (Value& argument : _arguments) argument = argument.Rebound(copies);
}

} // namespace engine
