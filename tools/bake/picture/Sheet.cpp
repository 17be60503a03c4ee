/*
 * Writes a sheet as PNG pages and one JSON file of assets. WriteSheet trims the sprites, packs
 * each pack by itself, and passes the results to SheetFile, which numbers the pages and gathers
 * the entries. Images are written as they are added, but the entries stay in memory until Write,
 * which therefore comes last. Palettes, pages and sprites share one set of names, and a repeated
 * name is an error.
 */
#include "bake/picture/Sheet.h"

#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/driver/Job.h"
#include "bake/picture/Atlas.h"
#include "engine/base/ContentError.h"

namespace bake {
namespace {

using Json = nlohmann::json;

// Moves the points along with the crop: if 10 columns and 4 rows are cut from the left and top, a
// pivot at (16, 32) becomes (6, 28). Tiles keep their margins as part of the repeat, and borders
// are measured from the untrimmed edges.
void Trim(SheetSprite& sprite) {
    if (!sprite.trim || sprite.tiles || sprite.border != engine::Vec4{}) return;
    const Area area = sprite.image.VisibleArea();
    sprite.image = sprite.image.Cropped(area);
    sprite.pivot -= engine::Vec2(area.x, area.y);
    // The third component is an angle, so it is left alone.
    for (auto& [name, anchor] : sprite.anchors) anchor -= engine::Vec3(area.x, area.y, 0);
}

/// Gathers the entries of a sheet's asset file, and writes the pictures that they name.
class SheetFile {
public:
    // Keeps references to all three arguments, so they must outlive this object.
    SheetFile(Job& job, const std::string& path, const Sheet& sheet) : _job(job), _path(path), _sheet(sheet) {}

    // Stores the colours as a picture one pixel high, in which a colour's index is its x.
    void AddPalette(const std::string& name, const std::vector<Pixel>& colors) {
        Image image(static_cast<int>(colors.size()), 1);
        for (int x = 0; x < image.Width(); ++x) image.At(x, 0) = colors[x];
        Add(name, Texture(name, image.ToPng()));
    }

    // Returns the page's number, counted across the whole sheet. With palettes, the page holds
    // indices only and names the default palette to colour them.
    int AddPage(const Image& image, bool repeats) {
        const bool indexed = !_sheet.palettes.empty();
        Json texture = Texture(std::to_string(_pages), indexed ? image.ToIndexedPng() : image.ToPng());
        if (_sheet.smooth) texture["filter"] = "Smooth";
        if (repeats) texture["wrap"] = "Repeat";
        if (indexed) texture["palette"] = _sheet.defaultPalette;
        Add(PageName(_pages), std::move(texture));
        return _pages++;
    }

    // Pivot and anchors change from y down to y up: in a picture 48 high, a pivot at 40 from the
    // top is written as 8. The rectangle keeps counting from the page's top, and the border
    // already has its final order.
    void AddSprite(const SheetSprite& sprite, Placement placement) {
        const auto [x, y, width, height] = placement.area;
        const auto bottom = static_cast<float>(height);
        Json entry{{"rect", {x, y, width, height}}, {"pivot", {sprite.pivot.x, bottom - sprite.pivot.y}}};
        // Page 0 can be left out because the defaults in Write name it.
        if (placement.page != 0) entry["texture"] = PageName(placement.page);
        const engine::Vec4 border = sprite.border;
        if (border != engine::Vec4{}) entry["border"] = {border.x, border.y, border.z, border.w};
        for (const auto& [name, at] : sprite.anchors) entry["anchors"][name] = {at.x, bottom - at.y, at.z};
        Add(sprite.name, std::move(entry));
    }

    void Write() {
        const Json defaults{{"type", "Sprite"}, {"texture", PageName(0)}, {"pixelsPerUnit", _sheet.pixelsPerUnit}};
        _job.Write(_path + ".assets", Json{{"defaults", defaults}, {"assets", _assets}}.dump());
    }

private:
    static std::string PageName(int page) { return fmt::format("Page{}", page); }

    Json Texture(const std::string& suffix, std::string png) {
        const std::string file = fmt::format("{}-{}.png", _path, suffix);
        _job.Write(file, std::move(png));
        return {{"type", "Texture"}, {"image", file}, {"filter", "Nearest"}, {"wrap", "Clamp"}};
    }

    void Add(const std::string& name, Json entry) {
        if (_assets.contains(name)) throw engine::ContentError(_job.Source(), "two pictures are called '" + name + "'");
        _assets[name] = std::move(entry);
    }

    Job& _job;
    const std::string& _path;
    const Sheet& _sheet;
    Json _assets = Json::object();
    int _pages = 0;
};

} // namespace

// Takes the sheet by value because trimming changes the sprites. Equal pictures share a place only
// within their own pack, since each pack has its own atlas.
void WriteSheet(Job& job, const std::string& path, Sheet sheet) {
    // The sprites of no pack come first, so that page 0 is theirs.
    std::map<std::string, std::vector<size_t>> packs;
    for (size_t index = 0; index < sheet.sprites.size(); ++index) {
        SheetSprite& sprite = sheet.sprites[index];
        Trim(sprite);
        if (!sprite.tiles) packs[sprite.pack].push_back(index);
    }

    SheetFile file(job, path, sheet);
    for (const auto& [name, colors] : sheet.palettes) file.AddPalette(name, colors);
    std::vector<Placement> placements(sheet.sprites.size());
    for (const auto& [pack, members] : packs) {
        std::vector<const Image*> images;
        for (const size_t index : members) images.push_back(&sheet.sprites[index].image);
        const Atlas atlas = PackAtlas(images);
        int firstPage = -1;
        for (const Image& page : atlas.pages) {
            const int added = file.AddPage(page, false);
            if (firstPage < 0) firstPage = added;
        }
        for (size_t member = 0; member < members.size(); ++member) {
            const Placement& placement = atlas.placements[member];
            // An atlas numbers its pages from 0, so they are shifted: if earlier packs took pages
            // 0 and 1, this pack's page 0 is the sheet's page 2.
            placements[members[member]] = {firstPage + placement.page, placement.area};
        }
    }
    for (size_t index = 0; index < sheet.sprites.size(); ++index) {
        const SheetSprite& sprite = sheet.sprites[index];
        const Area whole{0, 0, sprite.image.Width(), sprite.image.Height()};
        // Pages for tiles are added only now, so their numbers follow those of the packed pages.
        file.AddSprite(sprite, sprite.tiles ? Placement{file.AddPage(sprite.image, true), whole} : placements[index]);
    }
    file.Write();
}

} // namespace bake
