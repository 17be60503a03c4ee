#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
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

    /// Queues `file` and the files that it names, directly or through written others, to be parsed ahead of need by
    /// StepPrefetch, so that building from them later takes a shorter frame. Each file is looked through once.
    void Prefetch(std::string_view file);
    /// Parses up to that many queued files. Says whether any are left. A count rather than a time, so that what is
    /// parsed when, and so what memory holds, is the same on any machine.
    bool StepPrefetch(int files);

    /// Once a frame. When a room has just been loaded, also drops the nodes of the generated files that have
    /// not been looked at for a while: they are large, their assets have read what they need, and they are parsed again
    /// if asked for. What their entries are called is kept, so that finding one needs no parsing. Only a room change
    /// lets them go, so that no frame of play pays for a parse or for handing the pages back.
    void EndFrame(bool roomLoaded);

private:
    struct File {
        std::string name;
        Node written;
        Node root;
        /// The values are empty while the nodes are released.
        StringMap<NodeEntry> entries;
        bool isGenerated = false;
        bool isIndexed = false;
        bool isReleased = false;
        int64_t lastUsed = 0;
    };
    using Names = std::set<std::string, std::less<>>;

    /// The file, without parsing it again if it has been released.
    File* Record(std::string_view name);
    /// The same with its written nodes, parsed again if they were released.
    File* Parse(std::string_view name);
    /// The same with its root worked out and its entries indexed.
    File* Open(std::string_view name);
    std::optional<Entry> FindEntry(std::string_view file, std::string_view key);
    std::optional<Entry> FindFrom(const Node& reference, std::string_view file);
    Node Written(const Entry& entry);
    Node Resolve(const Entry& entry, const Node& arguments, Names& declared);
    Node Resolve(const Node& node, std::string_view file, const Node& arguments, Names& declared);
    Node ResolveBases(const Node& node, std::string_view file, const Node& arguments, Names& declared);
    /// Queues the written files that the texts under `node` name.
    void QueueNamedFiles(const Node& node);

    StringMap<File> _files;
    /// Paths that were asked for as files and are none, such as those of the entries in a file.
    std::unordered_set<std::string, StringHash, std::equal_to<>> _notFiles;
    /// The generated files whose nodes are held.
    std::vector<File*> _held;
    int64_t _frame = 0;
    std::deque<std::string> _prefetchQueue;
    /// The files that Prefetch has looked through or queued.
    std::unordered_set<std::string, StringHash, std::equal_to<>> _prefetchSeen;
    /// By a node's identity and file; holds the node too, which keeps that identity unique.
    std::map<std::pair<const void*, std::string_view>, std::pair<Node, Node>> _expanded;
    int _depth = 0;
};

} // namespace engine
