#pragma once

#include <variant>

#include "engine/base/Node.h"

namespace engine {

/// The one copy of a file's name or a tag that all nodes written there share. Lives as long as the process.
const std::string* Intern(std::string_view text);

/// A content file has hundreds of thousands of these, so they are kept small: what all nodes of a file share is
/// interned, and a node holds only what its kind needs.
struct Node::Data {
    Kind kind = Kind::Null;
    int line = 0;
    const std::string* file = nullptr;
    /// Null when untagged.
    const std::string* tag = nullptr;
    std::variant<std::string, std::vector<Node>, std::vector<NodeEntry>> value{};
};

} // namespace engine
