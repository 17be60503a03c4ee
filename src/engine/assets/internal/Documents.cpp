#include "engine/assets/internal/Documents.h"

#include <malloc.h>

#include "engine/assets/DataFolder.h"
#include "engine/assets/internal/GeneratedJson.h"
#include "engine/assets/internal/NodeMerging.h"
#include "engine/base/ScopeExit.h"

namespace engine {
namespace {

constexpr std::string_view kWritten = ".yaml";
constexpr std::string_view kGenerated = ".assets";
constexpr int kLongestInheritance = 32;
/// Long enough for the bursts of loading in a room change or a fight's first seconds to parse each file once.
constexpr int64_t kFramesKeptUnused = 300;

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.rfind('.'));
}

/// Each key of `over` replaces that of `base` whole.
Node Override(const Node& base, const Node& over) {
    std::vector<NodeEntry> entries(over.Entries().begin(), over.Entries().end());
    for (const NodeEntry& entry : base.Entries()) {
        if (!over.Has(entry.Name())) entries.push_back(entry);
    }
    return over.WithEntries(std::move(entries));
}

Node WithDefaults(const Node& defaults, const Node& asset) {
    if (!asset) return defaults ? defaults : asset;
    const bool isOtherType = asset["type"] && defaults["type"] && asset["type"].Text() != defaults["type"].Text();
    return isOtherType ? asset : Merge(defaults, asset);
}

} // namespace

std::string Documents::Entry::Path() const {
    return key.empty() ? std::string(file) : std::string(file) + "/" + std::string(key);
}

std::optional<Documents::Entry> Documents::Find(std::string_view path) {
    if (const File* file = Record(path)) return Entry{file->name, {}};
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return FindEntry(path.substr(0, slash), path.substr(slash + 1));
}

Documents::Entry Documents::Require(const Node& reference, std::string_view file) {
    const auto entry = FindFrom(reference, file);
    if (!entry) reference.Fail(UnknownPath(reference.Text(), file));
    return *entry;
}

std::string Documents::UnknownPath(std::string_view path, std::string_view file) {
    const auto files = AllFiles();
    std::vector<std::string> candidates(files.begin(), files.end());
    const size_t slash = path.rfind('/');
    const bool isBare = slash == std::string_view::npos;
    if (const File* holder = Open(isBare ? file : path.substr(0, slash))) {
        for (const auto& [key, entry] : holder->entries) candidates.push_back(isBare ? key : holder->name + "/" + key);
    }
    return UnknownName("asset", path, candidates);
}

std::vector<std::string_view> Documents::AllFiles() {
    std::vector<std::string_view> names;
    for (const std::string_view path : DataFolder::Get().List()) {
        if (path.ends_with(kWritten) || path.ends_with(kGenerated)) names.push_back(WithoutExtension(path));
    }
    return names;
}

Node Documents::Root(std::string_view file) {
    const File* opened = Open(file);
    return opened ? opened->root : Node();
}

bool Documents::IsAbstract(const Entry& entry) {
    return Written(entry)["abstract"].AsBool(false);
}

Node Documents::Expand(const Entry& entry) {
    Names declared;
    return DropRemoved(entry.key.empty() ? Root(entry.file) : Resolve(entry, {}, declared));
}

Node Documents::Expand(const Node& node, std::string_view file) {
    if (!node.Has("extends") && !node.Has("params")) return node;
    const auto key = std::pair(node.Identity(), file);
    if (const auto known = _expanded.find(key); known != _expanded.end()) return known->second.second;
    Names declared;
    Node expanded = DropRemoved(Resolve(node, file, {}, declared));
    _expanded[key] = {node, expanded};
    return expanded;
}

Documents::File* Documents::Record(std::string_view name) {
    if (const auto known = _files.find(name); known != _files.end()) return &known->second;
    if (_notFiles.contains(name)) return nullptr;
    const DataFolder& data = DataFolder::Get();
    File file{.name = std::string(name), .lastUsed = _frame};
    if (const std::string yaml = file.name + std::string(kWritten); data.Has(yaml)) {
        file.written = Node::ParseYaml(data.Read(yaml), yaml);
    } else if (const std::string json = file.name + std::string(kGenerated); data.Has(json)) {
        file.written = ParseGeneratedJson(data.Read(json), json);
        file.isGenerated = true;
    } else {
        _notFiles.emplace(name);
        return nullptr;
    }
    File* made = &_files.emplace(name, std::move(file)).first->second;
    if (made->isGenerated) _held.push_back(made);
    return made;
}

Documents::File* Documents::Parse(std::string_view name) {
    File* file = Record(name);
    if (!file) return file;
    file->lastUsed = _frame;
    if (!file->isReleased) return file;
    const std::string json = file->name + std::string(kGenerated);
    file->written = ParseGeneratedJson(DataFolder::Get().Read(json), json);
    file->isReleased = false;
    _held.push_back(file);
    return file;
}

Documents::File* Documents::Open(std::string_view name) {
    File* file = Parse(name);
    if (!file || file->root) return file;
    Names declared;
    const Node root = Resolve(file->written, file->name, {}, declared);
    if (root.Has("assets")) root.AllowKeys({"assets", "defaults"});
    // Assigned over what an earlier parse left, so that the names that entries point at stay where they are.
    for (const NodeEntry& entry : root["assets"].Entries()) {
        if (entry.value.Tag() != "!remove") file->entries.insert_or_assign(entry.Name(), entry);
    }
    file->root = root;
    file->isIndexed = true;
    return file;
}

void Documents::Prefetch(std::string_view file) {
    if (_prefetchSeen.emplace(file).second) _prefetchQueue.emplace_back(file);
}

bool Documents::StepPrefetch(int files) {
    for (; files > 0 && !_prefetchQueue.empty(); --files) {
        const std::string name = std::move(_prefetchQueue.front());
        _prefetchQueue.pop_front();
        try {
            // Opened, so that what the file extends is worked out too.
            const File* file = Open(name);
            if (!file) continue;
            // What the build wrote names nothing else to read.
            if (!file->isGenerated) QueueNamedFiles(file->written);
            // The files in a folder of the same name, such as a fighter's clips and moves, are its parts.
            for (const std::string_view part : DataFolder::Get().List(name + "/")) {
                if (part.ends_with(kWritten)) Prefetch(WithoutExtension(part));
            }
        } catch (const std::exception&) {
            // A faulty file is not kept, so the build that needs it parses it again and reports where it was named.
        }
    }
    return !_prefetchQueue.empty();
}

void Documents::QueueNamedFiles(const Node& node) {
    if (node.IsScalar()) {
        // An asset path names its file, or an entry of the file that its first parts name: a written one, or one that
        // the build wrote, such as the sprite sheet that a clip draws from.
        std::string_view path = node.Text();
        if (!Contains(path, "/") || Contains(path, " ")) return;
        const DataFolder& data = DataFolder::Get();
        for (;;) {
            const std::string file(path);
            if (data.Has(file + std::string(kWritten)) || data.Has(file + std::string(kGenerated)))
                return Prefetch(path);
            const size_t slash = path.rfind('/');
            if (slash == std::string_view::npos) return;
            path = path.substr(0, slash);
        }
    }
    if (node.IsList()) {
        for (const Node& item : node.Items()) QueueNamedFiles(item);
    } else if (node.IsMap()) {
        for (const NodeEntry& entry : node.Entries()) QueueNamedFiles(entry.value);
    }
}

void Documents::EndFrame(bool roomLoaded) {
    ++_frame;
    if (!roomLoaded) return;
    const size_t held = _held.size();
    std::erase_if(_held, [this](File* file) {
        if (_frame - file->lastUsed < kFramesKeptUnused) return false;
        file->written = {};
        file->root = {};
        for (auto& [key, entry] : file->entries) entry = {};
        file->isReleased = true;
        return true;
    });
    // The nodes are small and many, so the pages they leave are handed back, lest each parse take new ones.
    if (_held.size() != held) malloc_trim(0);
}

std::optional<Documents::Entry> Documents::FindEntry(std::string_view file, std::string_view key) {
    const File* holder = Record(file);
    if (holder && !holder->isIndexed) holder = Open(file);
    if (!holder) return std::nullopt;
    const auto entry = holder->entries.find(key);
    return entry == holder->entries.end() ? std::nullopt : std::optional(Entry{holder->name, entry->first});
}

std::optional<Documents::Entry> Documents::FindFrom(const Node& reference, std::string_view file) {
    const std::string& path = reference.Text();
    if (Contains(path, "/") || Record(path)) return Find(path);
    // An inherited bare name means the inheriting file's entry if it has one, and else the one beside it.
    const auto own = FindEntry(file, path);
    return own ? own : FindEntry(WithoutExtension(reference.File()), path);
}

Node Documents::Written(const Entry& entry) {
    return entry.key.empty() ? Parse(entry.file)->written : Open(entry.file)->entries.find(entry.key)->second.value;
}

Node Documents::Resolve(const Entry& entry, const Node& arguments, Names& declared) {
    const Node resolved = Resolve(Written(entry), entry.file, arguments, declared);
    return entry.key.empty() ? resolved : WithDefaults(Root(entry.file)["defaults"], resolved);
}

Node Documents::Resolve(const Node& node, std::string_view file, const Node& arguments, Names& declared) {
    const Node& parameters = node["params"];
    for (const NodeEntry& parameter : parameters.Entries()) declared.insert(parameter.Name());
    // Defaults may be written in terms of the other parameters.
    const Node given = Override(parameters, arguments);
    const Node values = Override(Substitute(parameters, given), arguments);
    const Node own = Substitute(WithoutKeys(node, {"params", "abstract"}), values);
    if (!own.Has("extends")) return own;

    // Arguments that this node did not ask for are meant for its bases, and win over its own `with`.
    std::vector<NodeEntry> passedOn;
    for (const NodeEntry& argument : arguments.Entries()) {
        if (!parameters.Has(argument.Name())) passedOn.push_back(argument);
    }
    const Node forBases = Override(Override(values, own["with"]), node.WithEntries(std::move(passedOn)));
    return Merge(ResolveBases(own, file, forBases, declared), WithoutKeys(own, {"extends", "with"}));
}

Node Documents::ResolveBases(const Node& node, std::string_view file, const Node& arguments, Names& declared) {
    const Node& bases = node["extends"];
    if (_depth == kLongestInheritance) bases.Fail("this extends itself");
    ++_depth;
    const ScopeExit leave([this] { --_depth; });

    Node merged;
    Names inherited;
    for (const Node& base : bases.IsScalar() ? std::span(&bases, 1) : bases.Items()) {
        merged = Merge(merged, Resolve(Require(base, file), arguments, inherited));
    }
    for (const NodeEntry& argument : node["with"].Entries()) {
        if (!inherited.contains(argument.Name()))
            argument.key.Fail(UnknownName("parameter", argument.Name(), inherited));
    }
    declared.merge(inherited);
    return merged;
}

} // namespace engine
