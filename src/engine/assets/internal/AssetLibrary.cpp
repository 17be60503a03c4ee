/*
 * Builds assets from content nodes and hands out the same object on later requests. A path leads
 * through Documents to an entry, while an asset written in place is known by its node's identity
 * and file. Both ways end in Create, which picks the class, records the object and reads its
 * fields, and that reading can come back here for further assets.
 */
#include "engine/assets/internal/AssetLibrary.h"

#include "engine/assets/Template.h"
#include "engine/assets/internal/NodeMerging.h"
#include "engine/base/ContentError.h"
#include "engine/base/ScopeExit.h"

namespace engine {
namespace {

constexpr int kDeepestInPlace = 200;

const TypeInfo& ClassOf(const Node& node, const TypeInfo* usualType) {
    const TypeInfo& base = TypeInfo::Of(typeid(Asset));
    if (const Node& type = node["type"]) return RequireClass(type.Text(), base, type);
    return usualType ? RequireClass(usualType->name, base, node) : TypeInfo::Of(typeid(Template));
}

} // namespace

Asset& AssetLibrary::Load(std::string_view path) {
    // A null slot is left by a load that failed, so such a path is tried again.
    if (const auto known = _byPath.find(path); known != _byPath.end() && known->second) return *known->second;
    const auto entry = _documents.Find(path);
    if (!entry) throw ContentError(path, _documents.UnknownPath(path));
    return Load(*entry);
}

Asset& AssetLibrary::Load(const Documents::Entry& entry) {
    // This reference is held while nested loads add to the same map, so the map must not move its
    // elements when it grows.
    Asset*& known = _byPath[entry.Path()];
    if (known) return *known;
    const Node node = _documents.Expand(entry);
    if (_documents.IsAbstract(entry)) node.Fail("'" + entry.Path() + "' is abstract and can only be extended");
    if (entry.key.empty() && node.Has("assets")) node.Fail("'" + entry.Path() + "' holds several assets; name one");
    Asset& asset = Create(known, entry.Name(), node, entry.file, nullptr);
    // Keeps just the file and line, so that the asset does not hold the parsed node. Assets
    // written in place keep theirs, since _writtenInPlace goes by the node's identity, which must
    // not be reused.
    if (!asset.KeepsSource()) asset._source = Node::At(node.File(), node.Line());
    return asset;
}

Asset& AssetLibrary::Resolve(const Node& reference, std::string_view file, const TypeInfo* usualType) {
    if (!reference.IsMap()) {
        // Most references name, by its whole path, an asset that is loaded already.
        if (const auto known = _byPath.find(reference.Text()); known != _byPath.end() && known->second) {
            return *known->second;
        }
        Asset* part = FindPart(reference.Text());
        return part ? *part : Load(_documents.Require(reference, file));
    }
    const Node node = _documents.Expand(reference, file);
    Asset*& known = _writtenInPlace[{node.Identity(), file}];
    if (known) return *known;
    // Counts nested in-place assets: 200 may be under way at once, and one more fails here instead
    // of exhausting the stack.
    if (_inPlaceDepth == kDeepestInPlace) reference.Fail("this asset includes itself");
    ++_inPlaceDepth;
    const ScopeExit leave([this] { --_inPlaceDepth; });
    return Create(known, {}, node, file, usualType);
}

Asset* AssetLibrary::FindPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || _documents.Find(path)) return nullptr;
    const auto holder = _documents.Find(path.substr(0, slash));
    // A whole file must state its type to be searched for parts. Load would fail on a file of
    // several assets, and the caller's Require gives the better message.
    if (!holder || (holder->key.empty() && !_documents.Root(holder->file).Has("type"))) return nullptr;
    return Load(*holder).FindPart(path.substr(slash + 1));
}

Asset& AssetLibrary::Create(Asset*& known, std::string_view name, const Node& node, std::string_view file,
                            const TypeInfo* usualType) {
    const TypeInfo& type = ClassOf(node, usualType);
    Asset& asset = *_assets.emplace_back(static_cast<Asset*>(type.create().release()));
    MarkPlaced(typeid(asset));
    // The written name wins, then the entry's or file's name, then the class name for an asset
    // written in place.
    asset._name = node["name"].Text(name.empty() ? type.name : name);
    asset._file = file;
    asset._source = node;
    known = &asset;
    try {
        asset.Read(WithoutKeys(node, {"type", "name"}), asset.SourceContext());
    } catch (const ContentError&) {
        // The faulty object stays in _assets, so references taken to it during Read remain valid,
        // but the next request creates a new one.
        known = nullptr;
        throw;
    }
    // Added once its fields are read, so if A loads B while reading, B comes before A.
    return *_loaded.emplace_back(&asset);
}

const TypeInfo& RequireClass(std::string_view name, const TypeInfo& base, const Node& where) {
    const auto suits = [&](const TypeInfo* type) { return type && type->create && type->DerivesFrom(base); };
    if (const TypeInfo* type = TypeInfo::Find(name); suits(type)) return *type;
    std::vector<std::string_view> names;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (suits(type)) names.push_back(type->name);
    }
    where.Fail(UnknownName(ToLowerAscii(base.name) + " class", name, names));
}

} // namespace engine
