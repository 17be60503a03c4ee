#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AchievementProgress {
    std::string id;
    /// 1 is complete.
    double percent = 0;
};

/// The achievement service of a platform that has none: the best progress ever reported, kept in the user folder.
class LocalAchievements {
public:
    explicit LocalAchievements(const std::filesystem::path& userFolder);

    /// Progress never goes down. False when it could not be stored.
    bool Report(std::string_view id, double percent);
    /// One entry for each id, in the same order; 0 for those never reported.
    std::vector<AchievementProgress> Load(std::span<const std::string_view> ids) const;

private:
    std::filesystem::path _file;
    std::map<std::string, double, std::less<>> _progress;
};

} // namespace engine
