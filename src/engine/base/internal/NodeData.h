#pragma once

#include "engine/base/Node.h"

namespace engine {

struct Node::Data {
    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file{};
    std::string tag{};
    std::string text{};
    std::vector<Node> items{};
    std::vector<NodeEntry> entries{};
};

} // namespace engine
