#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/Service.h"
#include "engine/services/LocalAchievements.h"

namespace engine {

/// The running program, as its platform knows it.
namespace Application {

std::string_view Name();
/// In reverse-domain form.
std::string_view Identifier();
std::string_view Version();

/// The writable folder for saves: the one that the engine's options name, or else the platform's per-user folder.
const std::filesystem::path& UserFolder();
LocalAchievements& Achievements();

/// Ends the program after this frame; the quit hooks run then.
void Quit();

} // namespace Application

/// The state behind Application. It touches the disk only when first asked.
struct ApplicationState : Service<ApplicationState> {
    std::filesystem::path userFolder;
    std::optional<LocalAchievements> achievements;
};

} // namespace engine
