#pragma once

#include <exception>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/ContentError.h"
#include "engine/types/TypeInfo.h"

namespace engine {

/// A method of a class, chosen by its name and by the written arguments that its parameters can read.
struct Overload {
    /// Null when no method of that name takes that many arguments.
    const Method* method = nullptr;
    std::vector<Value> arguments{};
};

/// The first method named `name` whose parameters read `written`, with the values that `read(parameter, node)` made
/// of them. When some method takes that many but none can read them, the last one's ContentError is thrown.
template <class Read>
Overload ChooseOverload(const TypeInfo& type, std::string_view name, std::span<const Node> written, const Read& read) {
    std::exception_ptr mismatch;
    for (const Method& method : type.methods) {
        if (method.name != name || method.parameters.size() != written.size()) continue;
        try {
            Overload chosen{&method};
            for (size_t i = 0; i < written.size(); ++i) {
                chosen.arguments.push_back(read(*method.parameters[i], written[i]));
            }
            return chosen;
        } catch (const ContentError&) {
            mismatch = std::current_exception();
        }
    }
    if (mismatch) std::rethrow_exception(mismatch);
    return {};
}

} // namespace engine
