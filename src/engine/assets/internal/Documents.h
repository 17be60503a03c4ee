#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Strings.h"

namespace engine {

/// The content files as nodes: parses each once, finds what a path names, and works out `extends`, `params` and
/// `defaults`. Files are named without their extension.
class Documents {
public:
    /// Where an asset is written.
    struct Entry {
        /// Lives as long as the Documents.
        std::string_view file;
        /// Empty when the asset is the whole file.
        std::string_view key;

        std::string Path() const;
        std::string_view Name() const { return key.empty() ? file.substr(file.rfind('/') + 1) : key; }
    };

    std::optional<Entry> Find(std::string_view path);
    /// What a reference in `file` names; fails with the nearest path if nothing.
    Entry Require(const Node& reference, std::string_view file);
    std::string UnknownPath(std::string_view path, std::string_view file = {});

    /// The names of all files that hold assets or scenes.
    static std::vector<std::string_view> AllFiles();
    /// A whole file, with what it extends merged in. Null if there is no such file.
    Node Root(std::string_view file);
    bool IsAbstract(const Entry& entry);
    /// An asset with its defaults and all that it extends merged in.
    Node Expand(const Entry& entry);
    /// The same for an object or asset written in place in `file`.
    Node Expand(const Node& node, std::string_view file);

private:
    struct File {
        std::string name;
        Node written;
        Node root;
        StringMap<NodeEntry> entries;
    };
    using Names = std::set<std::string, std::less<>>;

    File* Parse(std::string_view name);
    File* Open(std::string_view name);
    std::optional<Entry> FindEntry(std::string_view file, std::string_view key);
    std::optional<Entry> FindFrom(const Node& reference, std::string_view file);
    Node Written(const Entry& entry);
    Node Resolve(const Entry& entry, const Node& arguments, Names& declared);
    Node Resolve(const Node& node, std::string_view file, const Node& arguments, Names& declared);
    Node ResolveBases(const Node& node, std::string_view file, const Node& arguments, Names& declared);

    StringMap<File> _files;
    /// By a node's identity and file; holds the node too, which keeps that identity unique.
    std::map<std::pair<const void*, std::string_view>, std::pair<Node, Node>> _expanded;
    int _depth = 0;
};

} // namespace engine
