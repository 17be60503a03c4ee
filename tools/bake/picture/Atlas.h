#pragma once

#include <span>
#include <vector>

#include "bake/picture/Image.h"

namespace bake {

/// The longest side of a picture that fits a page.
inline constexpr int kLargestPicture = 2046;

struct Placement {
    int page = 0;
    Area area;
};

struct Atlas {
    std::vector<Image> pages;
    /// In the order of the images.
    std::vector<Placement> placements;
};

/// Packs images onto as few and as small pages as will do. Equal images share a place, and each has its edge
/// repeated around it, so that filtering never reads a neighbour.
Atlas PackAtlas(std::span<const Image* const> images);

} // namespace bake
