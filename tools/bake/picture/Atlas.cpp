/*
 * Packs images into pages, opening another page while some are left over. PackAtlas sets equal
 * images aside, then alternates between FitOnePage, which marks what fits, and AddPage, which
 * copies the marked ones and records their places. The rectangles carry the state between these
 * steps, and each one's id is the index of its image.
 */
#include "bake/picture/Atlas.h"

#include <algorithm>
#include <stdexcept>

#include <stb_rect_pack.h>

namespace bake {
namespace {

constexpr int kMargin = 1;
constexpr int kSmallestPage = 128;
constexpr int kLargestPage = kLargestPicture + 2 * kMargin;

/// Marks the rectangles that fit on one page.
void FitOnePage(std::vector<stbrp_rect>& rects) {
    // Tries squares of 128, 256 and so on to 2048. Each attempt overwrites the last, so if none
    // holds everything, the marks are those of the largest page.
    for (int side = kSmallestPage; side <= kLargestPage; side *= 2) {
        std::vector<stbrp_node> nodes(side);
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return;
    }
    // Packing nothing would leave PackAtlas looping for ever.
    if (std::ranges::none_of(rects, &stbrp_rect::was_packed))
        throw std::runtime_error("a picture is larger than a page");
}

// Clamping the source position copies the nearest edge pixel into the margin, corners included.
// The area must lie at least a margin inside the page.
void PasteWithMargin(Image& page, const Image& image, Area area) {
    for (int y = -kMargin; y < area.height + kMargin; ++y) {
        for (int x = -kMargin; x < area.width + kMargin; ++x) {
            page.At(area.x + x, area.y + y) =
                image.At(std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1));
        }
    }
}

void AddPage(Atlas& atlas, std::span<const stbrp_rect> rects, std::span<const Image* const> images) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    const int page = static_cast<int>(atlas.pages.size());
    // The page is cut to what is used: a lone 100 by 40 picture gets a page of 102 by 42, not 128
    // by 128.
    atlas.pages.emplace_back(width, height);
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        const Image& image = *images[rect.id];
        const Area area{rect.x + kMargin, rect.y + kMargin, image.Width(), image.Height()};
        PasteWithMargin(atlas.pages.back(), image, area);
        atlas.placements[rect.id] = {page, area};
    }
}

} // namespace

Atlas PackAtlas(std::span<const Image* const> images) {
    std::vector<size_t> firstEqual;
    std::vector<stbrp_rect> waiting;
    for (int index = 0; const Image* image : images) {
        // The search always succeeds, as an image equals itself. For pictures A, B, A the indices
        // are 0, 1, 0, and only the first two are packed.
        const auto first = std::ranges::find_if(images, [&](const Image* other) { return *other == *image; });
        firstEqual.push_back(first - images.begin());
        if (first - images.begin() == index) {
            waiting.push_back({index, image->Width() + 2 * kMargin, image->Height() + 2 * kMargin, 0, 0, 0});
        }
        ++index;
    }
    Atlas atlas;
    atlas.placements.resize(images.size());
    while (!waiting.empty()) {
        FitOnePage(waiting);
        AddPage(atlas, waiting, images);
        // Must follow AddPage, which still needs the packed rectangles.
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    for (size_t index = 0; index < images.size(); ++index)
        atlas.placements[index] = atlas.placements[firstEqual[index]];
    return atlas;
}

} // namespace bake
