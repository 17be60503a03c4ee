#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake::sheets {

/// An XML element that knows where it was written. Text is a child without a name.
struct Element {
    std::string name{};
    /// In the order written.
    std::vector<std::pair<std::string, std::string>> attributes{};
    std::vector<Element> children{};
    std::string text{};
    std::string_view file{};
    int line = 0;

    /// `file` must outlive the result.
    static Element Parse(std::string_view xml, std::string_view file);

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    /// The lines of the text inside, trimmed, without the empty ones.
    std::vector<std::string_view> Lines() const;

    void AppendXml(std::string& xml) const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

} // namespace bake::sheets
