#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/internal/Documents.h"
#include "engine/base/Service.h"

namespace engine {

/// Creates each asset once and keeps it. Faults are thrown as ContentError.
class AssetLibrary : public Service<AssetLibrary> {
public:
    Documents& GetDocuments() { return _documents; }

    Asset& Load(std::string_view path);
    Asset& Load(const Documents::Entry& entry);
    /// The asset that a path in `file` names, or that is written there in place, by default as a `usualType`.
    Asset& Resolve(const Node& reference, std::string_view file, const TypeInfo* usualType);

    void EndFrame(bool roomLoaded) { _documents.EndFrame(roomLoaded); }

    /// Those that were read without a fault, in that order; grows as more is loaded.
    const std::vector<Asset*>& Loaded() const { return _loaded; }

private:
    Asset* FindPart(std::string_view path);
    /// `known` is set before the fields are read, so that assets can refer to each other, and cleared on a fault.
    Asset& Create(Asset*& known, std::string_view name, const Node& node, std::string_view file,
                  const TypeInfo* usualType);

    Documents _documents;
    std::vector<std::unique_ptr<Asset>> _assets;
    std::vector<Asset*> _loaded;
    StringMap<Asset*> _byPath;
    /// By the identity of the node, which the asset keeps alive, and the file.
    std::map<std::pair<const void*, std::string_view>, Asset*> _writtenInPlace;
    int _inPlaceDepth = 0;
};

/// The registered class that `name` names; fails at `where` unless it can be created and derives from `base`.
const TypeInfo& RequireClass(std::string_view name, const TypeInfo& base, const Node& where);

} // namespace engine
