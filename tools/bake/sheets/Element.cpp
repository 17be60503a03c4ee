/*
 * Reads XML into a tree of elements with GLib's markup parser, and writes such a tree back out.
 * While parsing, the callbacks share a stack of open elements: a start tag pushes, an end tag
 * moves the finished element into the one below, and text goes to the top one. Each parsed element
 * keeps its file and line, which Fail puts into the error it throws.
 */
#include "bake/sheets/Element.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <glib.h>

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"

namespace bake::sheets {
namespace {

/// The elements that are open while parsing, below one that stands for the document.
using OpenElements = std::vector<Element>;

int LineOf(GMarkupParseContext* context) {
    int line = 0;
    int column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    // The parser has already stepped onto the line break that follows a tag.
    return column == 1 && line > 1 ? line - 1 : line;
}

void OnStart(GMarkupParseContext* context, const char* name, const char** keys, const char** values, void* data,
             GError**) {
    auto& open = *static_cast<OpenElements*>(data);
    // The bottom element carries the file name for the whole document, so it must be on the stack
    // before parsing starts.
    Element element{.name = name, .file = open.front().file, .line = LineOf(context)};
    for (; *keys; ++keys, ++values) element.attributes.emplace_back(*keys, *values);
    open.push_back(std::move(element));
}

void OnEnd(GMarkupParseContext*, const char*, void* data, GError**) {
    auto& open = *static_cast<OpenElements*>(data);
    // The document element at the bottom guarantees that there is a parent, even for the root. An
    // element is moved only once its own children are complete.
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void OnText(GMarkupParseContext*, const char* text, gsize length, void* data, GError**) {
    // Indentation between tags is dropped, but text with anything else in it keeps its surrounding
    // spaces. The text is not null-terminated, so only its length bounds it.
    if (std::all_of(text, text + length, [](char c) { return g_ascii_isspace(c); })) return;
    Element& parent = static_cast<OpenElements*>(data)->back();
    parent.children.push_back({.text = {text, length}, .file = parent.file, .line = parent.line});
}

void AppendEscaped(std::string& xml, std::string_view text) {
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '"') {
            // Writes numeric references, so & becomes &#38;. Apostrophes can stay, because
            // AppendXml puts attributes in double quotes.
            xml += fmt::format("&#{};", static_cast<int>(c));
        } else {
            xml += c;
        }
    }
}

} // namespace

Element Element::Parse(std::string_view xml, std::string_view file) {
    static constexpr GMarkupParser kParser{OnStart, OnEnd, OnText, nullptr, nullptr};
    OpenElements open{{.file = file}};
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&kParser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr),
        g_markup_parse_context_free);
    GError* error = nullptr;
    if (!g_markup_parse_context_parse(context.get(), xml.data(), std::ssize(xml), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error)) {
        const std::string problem = error->message;
        g_error_free(error);
        throw engine::ContentError(file, LineOf(context.get()), problem);
    }
    if (open.front().children.size() != 1) throw engine::ContentError(file, "expected one <svg> element");
    return std::move(open.front().children.front());
}

const std::string* Element::Find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

const std::string& Element::Require(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    if (!value) Fail(fmt::format("<{}> needs '{}'", name, attribute));
    return *value;
}

void Element::Set(std::string_view attribute, std::string value) {
    // The attribute moves to the end of the list, and pointers or references from Find and Require
    // into this element may no longer hold afterwards.
    std::erase_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
    attributes.emplace_back(attribute, std::move(value));
}

// The views point into the text of the direct children, so they last only as long as those
// children stay unchanged. Text inside nested elements is not included.
std::vector<std::string_view> Element::Lines() const {
    std::vector<std::string_view> lines;
    for (const Element& child : children) {
        for (const std::string_view row : engine::Split(child.text, '\n')) {
            if (!engine::Trim(row).empty()) lines.push_back(engine::Trim(row));
        }
    }
    return lines;
}

void Element::AppendXml(std::string& xml) const {
    if (name.empty()) return AppendEscaped(xml, text);
    xml += '<' + name;
    for (const auto& [key, value] : attributes) {
        xml += ' ' + key + "=\"";
        AppendEscaped(xml, value);
        xml += '"';
    }
    xml += '>';
    for (const Element& child : children) child.AppendXml(xml);
    xml += "</" + name + '>';
}

void Element::Fail(std::string_view problem) const {
    throw engine::ContentError(file, line, problem);
}

} // namespace bake::sheets
