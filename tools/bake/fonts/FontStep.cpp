/*
 * Registers the step that turns a list of font file names into copies of those files. CopyFonts
 * loads the Fontconfig setup, looks up each name with FindInstalled and writes the bytes it finds
 * through the job. A name that is not found fails the bake at its place in the list.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "bake/driver/Job.h"
#include "bake/driver/Step.h"
#include "engine/base/Files.h"

namespace bake {
namespace {

std::optional<std::filesystem::path> FindInstalled(FcConfig& config, const std::string& fileName) {
    const FcFontSet* fonts = FcConfigGetFonts(&config, FcSetSystem);
    // Fontconfig may have no system set at all, which then counts as an empty one.
    for (const FcPattern* font : fonts ? std::span(fonts->fonts, fonts->nfont) : std::span<FcPattern*>()) {
        // The text belongs to the pattern and must not be freed.
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        const std::filesystem::path path = reinterpret_cast<const char*>(file);
        if (path.filename() == fileName) return path;
    }
    return std::nullopt;
}

/// A `.fonts` file lists installed font files. They are copied into a folder of its name, so the game stands alone.
void CopyFonts(Job& job) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const engine::Node list = job.ReadYaml(job.Source());
    for (const engine::Node& name : list.Items()) {
        // If Fontconfig could not load, every name is reported as not installed.
        const auto file = config ? FindInstalled(*config, name.Text()) : std::nullopt;
        if (!file) name.Fail(fmt::format("the font '{}' is not installed; see packages.txt", name.Text()));
        // A list "fonts/ui.fonts" with "A.ttf" gives "fonts/ui/A.ttf".
        job.Write(job.Stem() + "/" + name.Text(), engine::ReadFile(*file));
    }
}

const StepRegistration kRegistration({{"fonts"}, [](auto path) { return path.ends_with(".fonts"); }, CopyFonts});

} // namespace
} // namespace bake
