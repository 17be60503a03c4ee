#pragma once

#include <string>
#include <utility>

namespace engine {
class Node;
} // namespace engine

namespace TVX {

/// The type for a field that holds a localization key: a string, except that reading an unknown key from content
/// logs an error with its file and line. It may be empty.
struct TextKey : std::string {
    using std::string::string;
    TextKey(std::string key) : std::string(std::move(key)) {}

    static TextKey FromContent(const engine::Node& node);
};

} // namespace TVX
