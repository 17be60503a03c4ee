#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A fault in a content file. Its text reads "file:line: what is wrong"; line 0 stands for the whole file.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, int line, std::string_view problem)
        : std::runtime_error(std::string(file) + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                             std::string(problem)) {}
    ContentError(std::string_view file, std::string_view problem) : ContentError(file, 0, problem) {}
};

} // namespace engine
