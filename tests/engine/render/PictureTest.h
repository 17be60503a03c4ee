#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/render/Rendering.h"
#include "support/EngineTest.h"

namespace engine {

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

/// Tests that look at what is drawn. The screen is 120 x 60, and the camera sees one pixel of art in each of its
/// pixels, with the world's origin at the lower left. The sheet `art` has a few sprites whose pixel is one unit wide,
/// so that a position in the world is also one on the screen.
class PictureTest : public EngineTest {
protected:
    static constexpr Color32 kRed = Color{1, 0, 0};
    static constexpr Color32 kGreen = Color{0, 1, 0};
    static constexpr Color32 kBlue = Color{0, 0, 1};
    static constexpr Color32 kLit = kWhite;
    static constexpr Color32 kDark = kBlack;

    PictureTest() {
        options.windowSize = {120, 60};
        options.dataFolders.push_back(_pictures.Path());
        WritePicture("colors.png", {2, 2}, {kRed, kGreen, kBlue, kLit});
        WritePicture("indices.png", {3, 1}, {Index(0), Index(1), Index(2)});
        WritePicture("warm.png", {3, 1}, {kLit, kRed, kLit});
        WritePicture("cold.png", {3, 1}, {kLit, kBlue, kGreen});
        Write("art.yaml", R"(
            defaults: {type: Sprite, texture: Colors, pixelsPerUnit: 1, pivot: [0, 0]}
            assets:
              Colors: {type: Texture, image: colors.png, wrap: Repeat}
              Warm: {type: Texture, image: warm.png}
              Cold: {type: Texture, image: cold.png}
              Indices: {type: Texture, image: indices.png, palette: Warm}
              Quarters: {anchors: {hand: [2, 1, 30]}}
              Dot_0: {rect: [0, 0, 1, 1]}
              Dot_1: {rect: [1, 0, 1, 1]}
              White: {rect: [1, 1, 1, 1]}
              Fighter: {texture: Indices})");
    }

    void WritePicture(std::string_view name, Vec2i size, std::vector<Color32> pixels) {
        Screenshot{size, std::move(pixels)}.SavePng(_pictures.Path() / name);
    }

    Ref<Camera> AddCamera() {
        return Spawn("{tag: MainCamera, position: [60, 30, -10], Camera: {orthographicSize: 30}}")
            ->GetComponent<Camera>();
    }

    /// Runs a frame and reads it back.
    Screenshot Look() {
        if (!Engine::Exists() || !Camera::Main()) AddCamera();
        RunFrames();
        return Rendering::Capture();
    }

    /// Colours from left to right.
    static std::vector<Color32> Row(const Screenshot& shot, int x, int y, int count) {
        std::vector<Color32> row;
        for (int i = 0; i < count; ++i) row.push_back(shot.At(x + i, y));
        return row;
    }

private:
    /// A grey that stays the same when it is decoded to one channel.
    static Color32 Index(int index) {
        const float grey = static_cast<float>(index) / 255;
        return Color{grey, grey, grey};
    }

    TemporaryFolder _pictures;
};

} // namespace engine
