/*
 * Reports the program's compiled-in names and creates its user folder and achievements on first
 * request, keeping both in ApplicationState. Achievements asks UserFolder for its place, and
 * UserFolder asks the engine's options, so the options must be set before either is first called.
 */
#include "engine/services/Application.h"

#include <memory>
#include <system_error>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace engine::Application {
namespace {

std::filesystem::path PlatformUserFolder() {
    // SDL allocates the path, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, APPLICATION_NAME), &SDL_free);
    if (path) return path.get();
    Log::Warning("There is no per-user folder, so the working folder is used: {}", SDL_GetError());
    return APPLICATION_NAME;
}

} // namespace

std::string_view Name() {
    return APPLICATION_NAME;
}

std::string_view Identifier() {
    return APPLICATION_IDENTIFIER;
}

std::string_view Version() {
    return APPLICATION_VERSION;
}

const std::filesystem::path& UserFolder() {
    std::filesystem::path& folder = ApplicationState::Get().userFolder;
    // A path that is already filled in is final: later changes to the options have no effect.
    if (!folder.empty()) return folder;
    folder = Engine::Get().Options().userFolder;
    if (folder.empty()) folder = PlatformUserFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The path is returned all the same, and creation is not tried again, so code that writes
    // there must handle failure.
    if (error) Log::Warning("{} cannot be created: {}", folder.string(), error.message());
    return folder;
}

LocalAchievements& Achievements() {
    auto& achievements = ApplicationState::Get().achievements;
    if (!achievements) achievements.emplace(UserFolder());
    return *achievements;
}

void Quit() {
    Engine::Get().RequestQuit();
}

} // namespace engine::Application
