#pragma once

#include <string>
#include <string_view>

#include "engine/base/Strings.h"
#include "engine/render/PictureTest.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A PictureTest with the game's fonts.
class UiTest : public PictureTest {
protected:
    UiTest() { options.dataFolders.insert(options.dataFolders.begin(), {EngineOptions::ShippedData(), Fixture("ui")}); }

    /// Loads a canvas of one unit to a pixel. `children` is the inside of a YAML flow map.
    void Show(std::string_view children) {
        LoadScene("Screen: {Canvas: {scaled: false}, children: {" + ReplaceAll(children, "\n", " ") + "}}");
    }

    /// Where an object's rectangle is, in screen pixels.
    static Rect OnScreen(std::string_view name) {
        RectTransform& rect = *Get<RectTransform>(name);
        const auto corner = [&](Vec2 local) { return glm::round(rect.LocalToScreen(local)); };
        return Rect::FromCorners(corner(rect.Area().Min()), corner(rect.Area().Max()));
    }
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", rect.x, rect.y, rect.width, rect.height);
}

} // namespace engine
