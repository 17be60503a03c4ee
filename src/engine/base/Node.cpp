/*
 * Reads values out of a content tree. A node shares an immutable Data block with its copies, or
 * has none and is null; the typed accessors check the kind before they convert the value. A
 * mismatch goes through FailExpecting to Fail, which throws a ContentError with the node's own
 * file and line. Lookups by key walk Entries in order and give a null node for a missing key, so
 * they can be chained. File names and tags are held as plain pointers from Intern, whose strings
 * live until the process ends.
 */
#include "engine/base/Node.h"

#include <charconv>
#include <mutex>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"
#include "engine/base/internal/NodeData.h"

namespace engine {
namespace {

[[noreturn]] void FailExpecting(const Node& node, std::string_view expected) {
    const std::string found = node.IsScalar() ? "'" + node.Text() + "'"
                              : node.IsList() ? fmt::format("a list of {}", node.Items().size())
                              : node.IsMap()  ? "a map"
                                              : "nothing";
    node.Fail(fmt::format("expected {}, found {}", expected, found));
}

template <class Number>
Number ParseNumber(const Node& node, std::string_view expected) {
    if (!node.IsScalar()) FailExpecting(node, expected);
    std::string_view text = node.Text();
    // from_chars takes a minus sign but refuses a leading plus, so "+5" is cut to "5" first.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12px" stops at the "p", and "1.5" read as an int stops
    // at the dot, so both fail, as does a number out of range.
    if (error != std::errc{} || end != text.data() + text.size() || std::isnan(value)) FailExpecting(node, expected);
    return value;
}

} // namespace

const std::string* Intern(std::string_view text) {
    // Files are parsed on several threads at once by the baker. Never destroyed, since nodes in other statics may
    // outlive any static here.
    static std::mutex guard;
    // The set keeps its strings at fixed addresses when it grows, so pointers handed out earlier
    // stay valid and equal texts share one pointer.
    static auto& texts = *new std::unordered_set<std::string, StringHash, std::equal_to<>>;
    const std::scoped_lock lock(guard);
    if (const auto known = texts.find(text); known != texts.end()) return &*known;
    return &*texts.emplace(text).first;
}

Node Node::At(std::string_view file, int line) {
    return Node().With({.line = line, .file = Intern(file)});
}

Node Node::With(Data data) const {
    // A node with data passes its place and tag on to the new one. Only a node without data, as in
    // At, lets the place given in `data` through.
    if (_data) {
        data.file = _data->file;
        data.line = _data->line;
        data.tag = _data->tag;
    }
    Node node;
    node._data = std::make_shared<const Data>(std::move(data));
    return node;
}

Node Node::WithText(std::string text) const {
    return With({.kind = Kind::Scalar, .value = std::move(text)});
}

Node Node::WithItems(std::vector<Node> items) const {
    return With({.kind = Kind::List, .value = std::move(items)});
}

Node Node::WithEntries(std::vector<NodeEntry> entries) const {
    return With({.kind = Kind::Map, .value = std::move(entries)});
}

Node::Kind Node::GetKind() const {
    return _data ? _data->kind : Kind::Null;
}

std::string_view Node::Tag() const {
    return _data && _data->tag ? std::string_view(*_data->tag) : "";
}

const std::string& Node::Text() const {
    if (!IsScalar()) FailExpecting(*this, "a text");
    return std::get<std::string>(_data->value);
}

bool Node::AsBool() const {
    if (!IsScalar() || (Text() != "true" && Text() != "false")) FailExpecting(*this, "true or false");
    return Text() == "true";
}

int Node::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

float Node::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

std::vector<float> Node::Numbers(size_t fewest, size_t most) const {
    // A null node fails here, although Items would treat it as an empty list.
    if (!IsList() || Items().size() < fewest || Items().size() > most) {
        FailExpecting(*this, fmt::format("a list of {} numbers", most));
    }
    std::vector<float> numbers;
    for (const Node& item : Items()) numbers.push_back(item.AsFloat());
    return numbers;
}

Vec2 Node::AsVec2() const {
    const auto n = Numbers(2, 2);
    return {n[0], n[1]};
}

Vec3 Node::AsVec3() const {
    const auto n = Numbers(2, 3);
    return {n[0], n[1], n.size() > 2 ? n[2] : 0};
}

Vec4 Node::AsVec4() const {
    const auto n = Numbers(4, 4);
    return {n[0], n[1], n[2], n[3]};
}

Color Node::AsColor() const {
    if (IsList()) {
        const auto n = Numbers(3, 4);
        return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
    }
    const auto color = IsScalar() ? Color::Parse(Text()) : std::nullopt;
    if (!color) FailExpecting(*this, R"(a colour such as "#ff8800", in quotes)");
    return *color;
}

std::span<const Node> Node::Items() const {
    if (IsNull()) return {};
    if (!IsList()) FailExpecting(*this, "a list");
    return std::get<std::vector<Node>>(_data->value);
}

std::span<const NodeEntry> Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) FailExpecting(*this, "a map");
    return std::get<std::vector<NodeEntry>>(_data->value);
}

bool Node::Has(std::string_view key) const {
    // Tests for data rather than for a value, so a key written with a null value counts as
    // present. Require is stricter and refuses it.
    return (*this)[key].Identity() != nullptr;
}

// A value that is found is referred to in place, inside the shared data, so the reference must not
// outlive the last copy of this node.
const Node& Node::operator[](std::string_view key) const {
    static const Node kAbsent;
    for (const NodeEntry& entry : Entries()) {
        if (entry.Name() == key) return entry.value;
    }
    return kAbsent;
}

const Node& Node::Require(std::string_view key) const {
    const Node& value = (*this)[key];
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const NodeEntry& entry : Entries()) {
        // The error carries the line of the offending key, not the line where the map began.
        if (std::ranges::find(keys, entry.Name()) == keys.end()) entry.key.Fail(UnknownName("key", entry.Name(), keys));
    }
}

std::string_view Node::File() const {
    return _data && _data->file ? std::string_view(*_data->file) : "content";
}

int Node::Line() const {
    return _data ? _data->line : 0;
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(File(), Line(), problem);
}

} // namespace engine
