#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/localization/LocalizationLanguages.h"
#include "playtest/Playtest.h"

namespace playtest {

/// Saves what the engine draws as PNG files, and lists them in the report. A faulty text fails the run.
class Gallery {
public:
    Gallery(Playtest& playtest, std::filesystem::path folder, std::vector<TVX::LocalizationLanguages> languages = {});

    /// The languages that the screens are shown in, as the settings screen would switch them while they show.
    const std::vector<TVX::LocalizationLanguages>& Languages() const { return _languages; }
    static void SwitchLanguage(TVX::LocalizationLanguages language);
    /// The shapes of screen that the screens are shown at: 16:9, 4:3 and a phone's 19.5:9.
    static constexpr Vec2i kShapes[] = {{1920, 1080}, {1440, 1080}, {2340, 1080}};
    /// Calls `shoot` in each language at each shape, with a suffix such as "German-1440x1080" for its file names, then
    /// goes back to the default language and the usual shape.
    void InEachLanguageAndShape(const std::function<void(const std::string& suffix)>& shoot);
    /// Calls `shoot` in each language, with the language's name, then goes back to the default language.
    void InEachLanguage(const std::function<void(const std::string& language)>& shoot);
    /// Saves the screen in each language at each shape, as `name` followed by the suffix of each.
    void ShootEverywhere(std::string_view name);
    /// Saves the screen at each shape, as `name` followed by the shape, such as "-1440x1080".
    void ShootInEachShape(std::string_view name);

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
    std::vector<TVX::LocalizationLanguages> _languages;
};

struct GallerySettings {
    std::filesystem::path folder;
    /// Takes every set of pictures whose name contains this.
    std::string only;
    /// The languages of the screens: names, or "all" for every one the game offers; none for English, German, Russian
    /// and Japanese.
    std::vector<std::string> languages;
};

void RunGallery(Playtest& game, const GallerySettings& settings);

} // namespace playtest
