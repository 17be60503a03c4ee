/*
 * Turns YAML or JSON text into a tree of nodes. Both parsers report events to a reader, which
 * passes them to a NodeBuilder; the builder keeps a stack of open collections and makes each
 * finished node a child of the innermost one, or the root. Nodes are immutable, so a collection
 * gathers its children first and becomes a node only when it closes. YamlReader also tracks lines,
 * tags and anchors, while JsonReader passes on neither lines nor tags. Problems with the text
 * leave both parse functions as a ContentError.
 */
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/base/ContentError.h"
#include "engine/base/internal/NodeData.h"

namespace engine {

/// Assembles nodes from a parser's stream of events.
class NodeBuilder {
public:
    explicit NodeBuilder(std::string_view file) : _file(Intern(file)) {}

    void Open(Node::Kind kind, int line = 0, std::string_view tag = {}) {
        // Counts the collections already open. AddLeaf applies the same limit, so the hundredth
        // collection can be opened but can hold no leaf and no further collection.
        if (_open.size() == kDeepestNesting) throw ContentError(*_file, line, "nested too deeply");
        _open.push_back({.kind = kind, .line = line, .tag = TagOf(tag)});
    }

    // Needs an open collection. It is taken off the stack before the finished node is added, so
    // that Add puts the node into the parent, or makes it the root when no parent is left.
    Node Close() {
        Collection open = std::move(_open.back());
        _open.pop_back();
        Node::Data data{.kind = open.kind, .line = open.line, .file = _file, .tag = open.tag};
        if (open.kind == Node::Kind::Map) {
            data.value = PairUp(open.items);
        } else {
            // The items grew one by one and will not change again, so the spare capacity is given
            // back.
            open.items.shrink_to_fit();
            data.value = std::move(open.items);
        }
        return Add(Make(std::move(data)));
    }

    Node AddLeaf(Node::Kind kind, std::string text, int line = 0, std::string_view tag = {}) {
        if (_open.size() == kDeepestNesting) throw ContentError(*_file, line, "nested too deeply");
        return Add(Make({.kind = kind, .line = line, .file = _file, .tag = TagOf(tag), .value = std::move(text)}));
    }

    Node Add(const Node& node) {
        // Another node at the top level would replace the root without an error, so YamlReader has
        // to refuse a second document itself.
        if (_open.empty()) return _root = node;
        return _open.back().items.emplace_back(node);
    }

    const Node& Root() const { return _root; }

private:
    static constexpr size_t kDeepestNesting = 100;

    /// A list or map whose end has not been met yet. A map's keys and values alternate.
    struct Collection {
        Node::Kind kind = Node::Kind::Null;
        int line = 0;
        const std::string* tag = nullptr;
        std::vector<Node> items{};
    };

    static const std::string* TagOf(std::string_view tag) { return tag.empty() ? nullptr : Intern(tag); }

    static Node Make(Node::Data data) {
        Node node;
        node._data = std::make_shared<const Node::Data>(std::move(data));
        return node;
    }

    // Turns the flat run of children into entries: a, 1, b, 2 becomes (a, 1) and (b, 2), in the
    // order written. A key that is not a scalar fails in Text.
    static std::vector<NodeEntry> PairUp(const std::vector<Node>& keysAndValues) {
        std::vector<NodeEntry> entries;
        entries.reserve(keysAndValues.size() / 2);
        // The views point into texts owned by the keys' shared data, which `keysAndValues` keeps
        // alive throughout.
        std::set<std::string_view> seen;
        for (size_t i = 0; i + 1 < keysAndValues.size(); i += 2) {
            const Node& key = keysAndValues[i];
            if (!seen.insert(key.Text()).second) key.Fail(fmt::format("'{}' is given twice", key.Text()));
            entries.push_back({key, keysAndValues[i + 1]});
        }
        return entries;
    }

    const std::string* _file;
    std::vector<Collection> _open;
    Node _root;
};

namespace {

using Kind = Node::Kind;

class YamlReader : public YAML::EventHandler {
public:
    YamlReader(std::string_view file, int firstLine) : _builder(file), _file(file), _firstLine(firstLine) {}

    const Node& Root() const { return _builder.Root(); }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // Tests Identity rather than the value, because a first document that is just null also
        // has data and counts as a document.
        if (Root().Identity()) throw ContentError(_file, Line(mark), "unexpected text after the end of the document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Remember(anchor, _builder.AddLeaf(Kind::Null, {}, Line(mark)));
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        Remember(anchor, _builder.AddLeaf(Kind::Scalar, value, Line(mark), OwnTag(tag)));
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is remembered only once its node is complete. In "&a [*a]" the alias arrives
        // while the list is still open, so it is not found; a node cannot contain itself.
        if (!_anchors.contains(anchor)) throw ContentError(_file, Line(mark), "an alias inside its own anchor");
        // The alias shares the anchored node, so errors in it name the line of the anchor, not of
        // the alias.
        _builder.Add(_anchors[anchor]);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Kind::List, mark, tag, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Kind::Map, mark, tag, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    /// The parser reports "?" and "!" for untagged nodes.
    static std::string_view OwnTag(const std::string& tag) { return tag.size() > 1 ? std::string_view(tag) : ""; }

    int Line(const YAML::Mark& mark) const { return mark.line + _firstLine; }

    void Open(Kind kind, const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor) {
        _builder.Open(kind, Line(mark), OwnTag(tag));
        // Pushed for every collection, anchored or not, so that this stack stays level with the
        // builder's and Close finds the right anchor.
        _openAnchors.push_back(anchor);
    }

    void Close() {
        Remember(_openAnchors.back(), _builder.Close());
        _openAnchors.pop_back();
    }

    void Remember(YAML::anchor_t anchor, const Node& node) {
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
    }

    NodeBuilder _builder;
    std::string_view _file;
    int _firstLine;
    std::vector<YAML::anchor_t> _openAnchors;
    std::map<YAML::anchor_t, Node> _anchors;
};

class JsonReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonReader(std::string_view file) : _builder(file), _file(file) {}

    const Node& Root() const { return _builder.Root(); }

    bool null() override { return Leaf(Kind::Null, {}); }
    bool boolean(bool value) override { return Leaf(Kind::Scalar, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Leaf(Kind::Scalar, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Leaf(Kind::Scalar, std::to_string(value)); }
    // Keeps the digits as written instead of printing the parsed number again, so 0.1 stays "0.1"
    // until AsFloat reads it.
    bool number_float(number_float_t, const string_t& text) override { return Leaf(Kind::Scalar, text); }
    bool string(string_t& value) override { return Leaf(Kind::Scalar, value); }
    // A key is added like any other scalar; PairUp matches it with the value that follows when the
    // object closes.
    bool key(string_t& value) override { return Leaf(Kind::Scalar, value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Kind::Map); }
    bool start_array(size_t) override { return Open(Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Throwing here ends the parse, so ParseJson does not need the result of sax_parse.
        throw ContentError(_file, error.what());
    }

private:
    bool Leaf(Kind kind, std::string text) {
        _builder.AddLeaf(kind, std::move(text));
        return true;
    }
    bool Open(Kind kind) {
        _builder.Open(kind);
        return true;
    }
    bool Close() {
        _builder.Close();
        return true;
    }

    NodeBuilder _builder;
    std::string_view _file;
};

} // namespace

Node Node::ParseYaml(std::string_view text, std::string_view file, int firstLine) {
    YamlReader reader(file, firstLine);
    try {
        std::istringstream stream{std::string(text)};
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(reader)) continue;
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.line + firstLine, error.msg);
    }
    // If the text held no document at all, this is a null node without data, and so without file
    // or line.
    return reader.Root();
}

Node Node::ParseJson(std::string_view text, std::string_view file) {
    JsonReader reader(file);
    nlohmann::json::sax_parse(text, &reader);
    return reader.Root();
}

} // namespace engine
