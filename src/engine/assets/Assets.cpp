/*
 * Answers requests for assets by path by passing them to the shared AssetLibrary and its
 * Documents. Exists and LoadAs catch a ContentError and give a plain result, while EntriesOf lets
 * it through to the caller. CopyOf works from the type description instead of the content files.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/internal/AssetLibrary.h"
#include "engine/base/ContentError.h"
#include "engine/base/Log.h"

namespace engine {

bool Assets::Exists(std::string_view path) {
    try {
        return AssetLibrary::Get().GetDocuments().Find(path).has_value();
    } catch (const ContentError&) {
        // It may well be there; loading it reports the fault.
        return true;
    }
}

std::vector<std::string> Assets::EntriesOf(std::string_view file) {
    std::vector<std::string> names;
    const Node root = AssetLibrary::Get().GetDocuments().Root(file);
    for (const NodeEntry& entry : root["assets"].Entries()) names.push_back(entry.Name());
    return names;
}

Ref<Asset> Assets::LoadAs(std::string_view path, const std::type_info& type) {
    try {
        Asset& asset = AssetLibrary::Get().Load(path);
        const TypeInfo& wanted = TypeInfo::Of(type);
        if (asset.GetType().DerivesFrom(wanted)) return asset;
        Log::Error("{}: expected a {}, found a {}", path, wanted.name, asset.GetType().name);
    } catch (const ContentError& error) {
        Log::Write(LogLevel::Error, error.what());
    }
    return nullptr;
}

std::unique_ptr<Asset> Assets::CopyOf(Asset& original) {
    const TypeInfo& type = original.GetType();
    // Only the caller owns the copy: it is not entered in the library's records, so loading the
    // same path still gives the original.
    std::unique_ptr<Asset> copy(static_cast<Asset*>(type.create().release()));
    copy->SetName(original.Name());
    type.CopyFields(original, *copy, {});
    return copy;
}

} // namespace engine
