/*
 * Scans folders into a sorted map from relative path to place on disk, which lookups, reads and
 * listings then use without searching the folders again.
 */
#include "engine/assets/DataFolder.h"

#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace engine {

DataFolder::DataFolder(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) Mount(folder);
}

void DataFolder::Mount(const std::filesystem::path& folder) {
    if (!is_directory(folder)) throw ContentError(folder.string(), "the data folder is missing");
    // The canonical form has no trailing slash, so cutting its length plus one leaves the relative
    // path: with /game/data, 11 characters go and /game/data/art/a.png becomes art/a.png.
    const std::filesystem::path root = canonical(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) _files[entry.path().native().substr(root.native().size() + 1)] = entry.path();
    }
}

const std::filesystem::path& DataFolder::Locate(std::string_view path) const {
    const auto found = _files.find(path);
    if (found == _files.end()) throw ContentError(path, UnknownName("file", path, List()));
    return found->second;
}

std::string DataFolder::Read(std::string_view path) const {
    try {
        return ReadFile(Locate(path));
    } catch (const std::system_error& error) {
        throw ContentError(path, error.code().message());
    }
}

std::vector<std::string_view> DataFolder::List(std::string_view prefix) const {
    std::vector<std::string_view> paths;
    // Paths with the same prefix lie together in the sorted map, so the first mismatch ends the
    // scan. The views point at the map's own keys.
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        paths.push_back(file->first);
    }
    return paths;
}

} // namespace engine
