#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

/// The game's read-only files, by paths such as "art/street-0.png". Only files found by scanning the folder can be
/// opened, so no path leads out of it.
class DataFolder : public Service<DataFolder> {
public:
    explicit DataFolder(const std::vector<std::filesystem::path>& folders);

    /// Adds a folder's files; they hide earlier ones with the same path.
    void Mount(const std::filesystem::path& folder);

    bool Has(std::string_view path) const { return _files.contains(path); }
    /// Where a file is on disk. This and Read throw a ContentError for a file that is not there.
    const std::filesystem::path& Locate(std::string_view path) const;
    std::string Read(std::string_view path) const;
    /// The paths that begin with `prefix`, sorted.
    std::vector<std::string_view> List(std::string_view prefix = {}) const;

private:
    std::map<std::string, std::filesystem::path, std::less<>> _files;
};

} // namespace engine
