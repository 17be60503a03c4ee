#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/picture/Image.h"
#include "engine/base/Math.h"

namespace bake {

class Job;

/// One picture of a sheet. Points are in pixels from the image's top left, y down, and may lie outside it.
struct SheetSprite {
    std::string name{};
    Image image{};
    engine::Vec2 pivot{};
    /// Left, bottom, right and top, for nine-slicing.
    engine::Vec4 border{};
    /// x, y and degrees anticlockwise.
    std::map<std::string, engine::Vec3> anchors{};
    /// Drops transparent margins, unless there is a border.
    bool trim = true;
    /// Takes a page of its own, which repeats.
    bool tiles = false;
    /// Sprites with the same name here share pages apart from the others, so that one drawn without the rest, such as
    /// a face in the HUD, does not bring a large page of pictures drawn elsewhere into memory with it.
    std::string pack{};
};

/// Sprites that are packed and loaded together.
struct Sheet {
    float pixelsPerUnit = 32;
    bool smooth = false;
    std::vector<SheetSprite> sprites{};
    /// Makes the sprites palette-indexed. Each becomes a texture of that name.
    std::map<std::string, std::vector<Pixel>> palettes{};
    std::string defaultPalette{};
};

/// Trims and packs the sprites, storing equal ones once, and writes `path`.assets with its pages.
void WriteSheet(Job& job, const std::string& path, Sheet sheet);

} // namespace bake
