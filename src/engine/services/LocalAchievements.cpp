/*
 * Keeps the best progress for each achievement in memory and in one JSON file. The constructor
 * loads the file, Report rewrites it whole for each improvement, and Load answers from memory.
 */
#include "engine/services/LocalAchievements.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {

LocalAchievements::LocalAchievements(const std::filesystem::path& userFolder)
    : _file(userFolder / "achievements.json") {
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) return;
    try {
        nlohmann::json::parse(ReadFile(_file)).get_to(_progress);
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be read and is set aside: {}", _file.string(), error.what());
        // The damaged file is moved away so that the next Report does not overwrite it. Progress
        // starts empty.
        std::filesystem::rename(_file, userFolder / "achievements.damaged.json", ignored);
    }
}

bool LocalAchievements::Report(std::string_view id, double percent) {
    // JSON has no NaN or infinity; they would be written as null, which cannot be read back as a
    // number.
    if (!std::isfinite(percent)) return false;
    // The change is made to a copy that replaces the progress after the write, so a failed write
    // leaves memory as it was and the same report can be tried again.
    auto updated = _progress;
    double& best = updated[std::string(id)];
    // A new id starts at 0. After 0.7, a report of 0.4 succeeds without writing; one of 1.5 is
    // stored as 1.
    if (percent <= best) return true;
    best = std::min(percent, 1.0);
    try {
        WriteFileAtomically(_file, nlohmann::json(updated).dump(2));
    } catch (const std::system_error& error) {
        Log::Warning("The achievement {} cannot be stored: {}", id, error.what());
        return false;
    }
    _progress = std::move(updated);
    return true;
}

std::vector<AchievementProgress> LocalAchievements::Load(std::span<const std::string_view> ids) const {
    std::vector<AchievementProgress> result;
    for (const std::string_view id : ids) {
        const auto found = _progress.find(id);
        result.push_back({std::string(id), found == _progress.end() ? 0 : found->second});
    }
    return result;
}

} // namespace engine
