/*
 * Splits a line of content into target, member and arguments at its first '(' or, where allowed,
 * '='. The arguments are then parsed as a YAML list that keeps the line's file and number.
 */
#include "engine/base/WrittenCall.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace engine {

WrittenCall WrittenCall::Read(const Node& line, bool allowsAssignment, std::string_view defaultTarget) {
    WrittenCall call;
    const std::string_view text = Trim(line.Text());
    const size_t split = text.find_first_of(allowsAssignment ? "(=" : "(");
    const std::string_view head = Trim(text.substr(0, split));
    const size_t dot = head.rfind('.');
    call.target = dot == std::string_view::npos ? defaultTarget : head.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole head is the member.
    call.member = head.substr(dot + 1);
    if (split == std::string_view::npos) return call;
    call.assigns = text[split] == '=';
    if (!call.assigns && !text.ends_with(')')) line.Fail("expected ')' at the end of the call");
    // Drops the closing parenthesis of a call: "A.B(1, 2)" leaves "1, 2".
    const std::string_view values = text.substr(split + 1, text.size() - split - (call.assigns ? 1 : 2));
    call.arguments = Node::ParseYaml(fmt::format("[{}]", values), line.File(), line.Line());
    if (call.assigns && call.arguments.Items().size() != 1) line.Fail("expected one value after '='");
    return call;
}

} // namespace engine
