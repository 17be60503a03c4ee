#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "playtest/Playtest.h"

namespace playtest {

/// Saves what the engine draws as PNG files, and lists them in the report. A faulty text fails the run.
class Gallery {
public:
    Gallery(Playtest& playtest, std::filesystem::path folder);

    /// Replaces the loaded scenes by an empty one with a camera.
    void ClearStage();
    /// Saves the screen as a player would see it. `name` has no extension.
    void Shoot(std::string_view name);
    /// Saves an area of the world, however large, by moving the main camera over it. `zoom` is the size of an art
    /// pixel.
    void ShootArea(std::string_view name, const Rect& area, int zoom);

    Playtest& game;

private:
    void CheckTexts(std::string_view name);
    std::filesystem::path NewFile(std::string_view name);

    std::filesystem::path _folder;
};

/// Takes every set of pictures whose name contains `only`.
void RunGallery(Playtest& game, const std::filesystem::path& folder, const std::string& only);

} // namespace playtest
