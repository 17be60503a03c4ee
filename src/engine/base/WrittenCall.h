#pragma once

#include <string_view>

#include "engine/base/Node.h"

namespace engine {

/// A call as content writes it: `Target.Member(arguments)`, `Target.Member`, `Member`, or where assignments are
/// allowed, `Target.member = value`. Its texts are views into the node's.
struct WrittenCall {
    /// `target` is `defaultTarget` when the text names none. Fails at `line` on parentheses left open.
    static WrittenCall Read(const Node& line, bool allowsAssignment, std::string_view defaultTarget);

    std::string_view target;
    std::string_view member;
    bool assigns = false;
    /// A list of the values between the parentheses or after '='; null when there are neither.
    Node arguments;
};

} // namespace engine
