/*
 * Runs chosen sets of pictures against a running game and saves what the engine draws as PNG
 * files. RunGallery waits for the main menu and the HUD's scene, then hands one Gallery to each
 * wanted set in turn, so a language, resolution or scene that a set leaves behind carries over to
 * the next. The sets call the Shoot methods, which run frames, capture, register the file in the
 * report through NewFile and then check the texts still showing. The methods that loop over
 * languages and shapes wrap these calls and put the default language or the earlier resolution
 * back at the end.
 */
#include "playtest/gallery/Gallery.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/TextField.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/devtools/TextLanguageCheck.h"
#include "playtest/gallery/ArtPictures.h"
#include "playtest/gallery/BossPictures.h"
#include "playtest/gallery/HudPictures.h"
#include "playtest/gallery/InterfacePictures.h"
#include "playtest/gallery/MenuPictures.h"
#include "playtest/gallery/OverlayPictures.h"
#include "playtest/gallery/PhonePictures.h"
#include "playtest/gallery/StorePictures.h"
#include "playtest/gallery/TouchPictures.h"

namespace playtest {
namespace {

using TVX::LocalizationLanguages;

constexpr auto kStage = "Studio";
constexpr LocalizationLanguages kUsualLanguages[] = {LocalizationLanguages::English, LocalizationLanguages::German,
                                                     LocalizationLanguages::Russian, LocalizationLanguages::Japanese};
// The limit for each single wait, not for all of them together.
constexpr float kLongestLoadSeconds = 30;
constexpr float kSettleSeconds = 0.5f;

struct PictureSet {
    std::string_view name;
    void (*take)(Gallery&);
};

// Sets are taken in this order, whatever the filter. A new set needs a row here to be reachable,
// and its name is what GallerySettings::only is matched against.
constexpr PictureSet kSets[] = {
    {"rooms", ShootRooms},   {"fighters", ShootFighters}, {"effects", ShootEffects},     {"objects", ShootObjects},
    {"kit", ShootKit},       {"overlays", ShootOverlays}, {"interface", ShootInterface}, {"touch", ShootTouchControls},
    {"menus", ShootMenus},   {"hud", ShootHud},           {"phones", ShootPhones},       {"stores", ShootStores},
    {"bosses", ShootBosses},
};

// Copies a tile row by row, cutting off what would stick out to the right or below. The corner
// must lie inside the whole picture, as a negative one isn't clipped. A 1920 wide tile at x = 1920
// of a 3200 wide picture gives 1280 pixels per row, while the source still advances by 1920.
void Paste(Screenshot& whole, const Screenshot& tile, Vec2i corner) {
    const Vec2i size = glm::min(tile.size, whole.size - corner);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&tile.pixels[y * tile.size.x], size.x, &whole.pixels[(corner.y + y) * whole.size.x + corner.x]);
    }
}

std::vector<LocalizationLanguages> ChosenLanguages(const std::vector<std::string>& names) {
    if (names.empty()) return {std::begin(kUsualLanguages), std::end(kUsualLanguages)};
    // "all" counts only as the sole entry. In a longer list it is parsed like any other language
    // name.
    if (names == std::vector<std::string>{"all"}) return TVX::GlobalSettings::instance()->GetSupportedLanguageArray();
    std::vector<LocalizationLanguages> chosen;
    for (const std::string& name : names) {
        const std::optional<LocalizationLanguages> language = ParseEnum<LocalizationLanguages>(name);
        if (!language) throw std::runtime_error("no language is called " + name);
        // Repeats are kept, so a language given twice is shot twice.
        chosen.push_back(*language);
    }
    return chosen;
}

} // namespace

Gallery::Gallery(Playtest& playtest, std::filesystem::path folder, std::vector<LocalizationLanguages> languages)
    : game(playtest), _folder(std::move(folder)), _languages(std::move(languages)) {
    std::filesystem::create_directories(_folder);
    // Starts the list empty, so the report has an array even if no picture is taken.
    game.report["images"] = Json::array();
}

void Gallery::SwitchLanguage(LocalizationLanguages language) {
    TVX::GlobalSettings::instance()->SetSubtitleLanguage(language);
    // Comes after the setter, so that listeners reading the language find the new one.
    TVX::GlobalSettings::instance()->OnSettingsChanged.Invoke();
}

void Gallery::InEachLanguageAndShape(const std::function<void(const std::string& suffix)>& shoot) {
    // Read before the loop changes the resolution, since it is what gets restored at the end.
    const Vec2i usualSize = Screen::Size();
    InEachLanguage([&](const std::string& language) {
        for (const Vec2i& size : kShapes) {
            Screen::SetResolution(size.x, size.y, false);
            shoot(fmt::format("{}-{}x{}", language, size.x, size.y));
        }
    });
    Screen::SetResolution(usualSize.x, usualSize.y, false);
}

void Gallery::InEachLanguage(const std::function<void(const std::string& language)>& shoot) {
    for (const LocalizationLanguages language : _languages) {
        SwitchLanguage(language);
        shoot(EnumName(language));
    }
    // Goes to the default language, not to the one that was set before the call.
    SwitchLanguage(TVX::GlobalSettings::instance()->GetDefaultLanguage());
}

void Gallery::ShootEverywhere(std::string_view name) {
    InEachLanguageAndShape([&](const std::string& suffix) { Shoot(fmt::format("{}-{}", name, suffix)); });
}

void Gallery::ShootInEachShape(std::string_view name) {
    const Vec2i usualSize = Screen::Size();
    for (const Vec2i& size : kShapes) {
        Screen::SetResolution(size.x, size.y, false);
        // A sign steps clear of the panels as the frame is drawn, and a marker that points at it follows on the next.
        game.RunFrames();
        Shoot(fmt::format("{}-{}x{}", name, size.x, size.y));
    }
    Screen::SetResolution(usualSize.x, usualSize.y, false);
}

void Gallery::ClearStage() {
    // The game starts in touch mode, whose controls would cover the picture.
    Assets::Load<TVX::BoolVariable>("boot/variables/GamepadActive")->SetValue(true);
    const auto load = Scenes::LoadAsync(kStage);
    game.RunUntil(
        kStage, [&] { return load->isDone; }, kLongestLoadSeconds);
}

void Gallery::Shoot(std::string_view name) {
    // Lets changes made since the last frame, such as a new resolution or language, be drawn
    // before the capture.
    game.RunFrames();
    Rendering::Capture().SavePng(NewFile(name));
    CheckTexts(name);
}

void Gallery::ShootArea(std::string_view name, const Rect& area, int zoom) {
    const Ref<Camera> camera = Camera::Main();
    SceneObject& mount = camera->GetObject();
    const Vec3 home = mount.Position();
    const Vec2i screen = Screen::Size();
    const float pixelsPerUnit = Camera::kArtPixelsPerUnit * static_cast<float>(zoom);
    // The orthographic size is half the view's height in world units. At 32 pixels per unit a 1080
    // pixel high screen needs 1080 / 32 / 2 = 16.875, which makes one screen pixel one pixel of
    // the picture.
    const float usualSize = std::exchange(camera->orthographicSize, static_cast<float>(screen.y) / pixelsPerUnit / 2);

    // Rounded up, so that a fraction of a pixel at the edge still gets a column or row.
    Screenshot whole{.size = glm::ceil(area.Size() * pixelsPerUnit), .pixels = {}};
    // The cast makes the product a size_t, as a large area at a high zoom could overflow an int.
    whole.pixels.resize(static_cast<size_t>(whole.size.x) * whole.size.y);
    for (int y = 0; y < whole.size.y; y += screen.y) {
        for (int x = 0; x < whole.size.x; x += screen.x) {
            // The middle of the tile, in units from the area's top left corner. Picture rows run
            // downwards and world y upwards, hence the subtraction from the top edge below.
            const Vec2 center = (Vec2(x, y) + Vec2(screen) / 2.0f) / pixelsPerUnit;
            mount.SetPosition({area.x + center.x, area.Max().y - center.y, home.z});
            game.RunFrames();
            Paste(whole, Rendering::Capture(), {x, y});
        }
    }
    whole.SavePng(NewFile(name));
    CheckTexts(name);
    mount.SetPosition(home);
    camera->orthographicSize = usualSize;
}

void Gallery::CheckTexts(std::string_view name) {
    std::vector<std::string> faults = FindTextFaults();
    std::ranges::move(TVX::FindTextsInAnotherLanguage(), std::back_inserter(faults));
    for (const std::string& fault : faults) {
        const std::string problem = fmt::format("{}.png: {}", name, fault);
        // The report keeps the first few; a whole gallery in ten languages can have many more.
        fmt::print(stderr, "{}\n", problem);
        game.Fail(problem);
    }
}

std::filesystem::path Gallery::NewFile(std::string_view name) {
    const std::string file = fmt::format("{}.png", name);
    // Listed by bare file name, relative to the folder, and before the caller has written the
    // file.
    game.report["images"].push_back(file);
    return _folder / file;
}

void RunGallery(Playtest& game, const GallerySettings& settings) {
    const auto isWanted = [&](const PictureSet& set) { return Contains(set.name, settings.only); };
    // Checked before the long waits, so a mistyped name fails at once. "es" would take phones,
    // stores and bosses.
    if (std::ranges::none_of(kSets, isWanted))
        throw std::runtime_error("no set of pictures is called " + settings.only);
    game.RunUntil(
        "the main menu", [] { return Scenes::ActiveName() == "MainMenu"; }, kLongestLoadSeconds);
    // The HUD's scene loads in the background from the start. Its panels fade out as it comes in, and would lie over
    // whatever picture is being taken then.
    const std::string hud = TVX::SceneLoader::instance()->UIScene->SceneName;
    game.RunUntil(
        "the HUD's scene", [&] { return Scenes::IsLoaded(hud); }, kLongestLoadSeconds);
    // Gives the HUD's panels time to fade out once their scene has loaded.
    game.RunSeconds(kSettleSeconds);
    // The languages are parsed before the constructor runs, so an unknown name throws before the
    // folder is created.
    Gallery gallery(game, settings.folder, ChosenLanguages(settings.languages));
    for (const PictureSet& set : kSets) {
        if (isWanted(set)) set.take(gallery);
    }
}

} // namespace playtest
