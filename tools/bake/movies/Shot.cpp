/*
 * Reads one shot of a storyboard into a stack of Cairo patterns and paints its frames. The
 * constructor checks the input and draws the sheets it needs, so bad content fails before a frame
 * is painted. Draw derives the view and the brightness from the frame number alone and keeps
 * nothing between calls. The caller owns the map of sheets, and a sheet already in it is not drawn
 * again.
 */
#include "bake/movies/Shot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "bake/driver/Job.h"
#include "bake/movies/MovieWriter.h"
#include "bake/sheets/SheetStep.h"
#include "engine/base/Strings.h"

namespace bake {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

constexpr float kLongestSeconds = 600;

float ReadFrames(const Node& time) {
    const float seconds = time.AsFloat(0);
    // The test is negated so that NaN, which fails both comparisons, is refused as well.
    if (!(seconds >= 0 && seconds <= kLongestSeconds)) time.Fail("a time goes from 0 to 600 seconds");
    return seconds * kMovieFramesPerSecond;
}

Vec3 ReadView(const Node& node, Vec3 fallback) {
    const Vec3 view = node.AsVec3(fallback);
    if (!(view.z >= 1)) node.Fail("a view is [x, y, width], at least 1 wide");
    return view;
}

std::shared_ptr<cairo_pattern_t> ToPattern(const Image& image, bool smooth) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width(), image.Height());
    auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel pixel = image.At(x, y);
            // Cairo keeps colours multiplied by alpha, so red 200 at alpha 128 is stored as 200 *
            // 128 / 255 = 100.
            const uint32_t alpha = pixel.a;
            *out++ = alpha << 24 | (pixel.r * alpha / 255) << 16 | (pixel.g * alpha / 255) << 8 | pixel.b * alpha / 255;
        }
    }
    cairo_surface_mark_dirty(surface);
    std::shared_ptr<cairo_pattern_t> pattern(cairo_pattern_create_for_surface(surface), cairo_pattern_destroy);
    // The pattern holds its own reference to the surface, so this drops only ours and the pixels
    // live on.
    cairo_surface_destroy(surface);
    cairo_pattern_set_filter(pattern.get(), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Samples beyond the edge repeat it; without this, bilinear filtering would blend the border
    // with transparency.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    return pattern;
}

} // namespace

Shot::Shot(const Node& shot, Job& job, DrawnSheets& sheets)
    : _fadeInFrames(ReadFrames(shot["fadeIn"])),
      _fadeOutFrames(ReadFrames(shot["fadeOut"])),
      _frames(static_cast<int>(std::lround(ReadFrames(shot.Require("time"))))) {
    shot.AllowKeys({"picture", "time", "view", "to", "fadeIn", "fadeOut"});
    // Times round to whole frames: 0.01 seconds is 0.3 of a frame and fails here, while 0.02 is
    // 0.6 and becomes one frame.
    if (_frames == 0) shot["time"].Fail("a shot must last at least a frame");
    const Node& picture = shot.Require("picture");
    if (picture.IsScalar()) {
        AddLayer(picture, job, sheets);
    } else {
        for (const Node& layer : picture.Items()) AddLayer(layer, job, sheets);
    }
    if (_layers.empty()) picture.Fail("a shot needs a picture");
    const engine::Rect& whole = _layers[0].area;
    _from = ReadView(shot["view"], {whole.Center(), whole.width});
    _to = ReadView(shot["to"], _from);
}

// Splits a name at its last slash, so "ui/title/logo" is the sprite "logo" of ui/title.svg. The
// names passed over on the way are kept for the error message.
void Shot::AddLayer(const Node& name, Job& job, DrawnSheets& sheets) {
    const size_t slash = name.Text().rfind('/');
    const std::string file = name.Text().substr(0, slash) + ".svg";
    if (slash == std::string::npos || !job.Exists(file)) name.Fail("there is no sheet '" + file + "'");
    if (!sheets.contains(file)) sheets[file] = DrawSvgSheet(job, file);

    const Sheet& sheet = sheets[file];
    const std::string wanted = name.Text().substr(slash + 1);
    std::vector<std::string_view> others;
    for (const auto& sprite : sheet.sprites) {
        if (sprite.name == wanted) {
            const Vec2 size(sprite.image.Width(), sprite.image.Height());
            _layers.push_back(
                {ToPattern(sprite.image, sheet.smooth), engine::Rect::FromCorners(-sprite.pivot, size - sprite.pivot)});
            return;
        }
        others.push_back(sprite.name);
    }
    name.Fail(engine::UnknownName("sprite", wanted, others));
}

// Multiplies both ramps, so fades that overlap darken each other. With a fade-in of 15 frames,
// frame 0 is black and frame 3 has brightness 0.2; the last frame of a fade-out is black again.
float Shot::Brightness(int frame) const {
    const auto ramp = [](int done, float length) {
        return length > 0 ? std::min(1.0f, static_cast<float>(done) / length) : 1;
    };
    return ramp(frame, _fadeInFrames) * ramp(_frames - 1 - frame, _fadeOutFrames);
}

void Shot::Draw(cairo_t* canvas, Vec2 size, int frame) const {
    // Dividing by one less than the count lets the last frame reach the final view; the lower
    // bound of 1 keeps a single-frame shot from dividing by zero.
    const float progress = static_cast<float>(frame) / static_cast<float>(std::max(_frames - 1, 1));
    const Vec3 view = glm::mix(_from, _to, engine::SmoothStep(0, 1, progress));
    cairo_set_source_rgb(canvas, 0, 0, 0);
    cairo_paint(canvas);
    for (const Layer& layer : _layers) {
        cairo_save(canvas);
        // Cairo applies the latest transformation first: a point moves relative to the view's
        // centre, is scaled, then goes to the canvas centre. A view 480 wide on a 960 canvas is
        // scaled by 2, vertically too.
        cairo_translate(canvas, size.x / 2, size.y / 2);
        cairo_scale(canvas, size.x / view.z, size.x / view.z);
        cairo_translate(canvas, layer.area.x - view.x, layer.area.y - view.y);
        // Cairo fixes a pattern to the transformation in force at this call, so it has to follow
        // the translations.
        cairo_set_source(canvas, layer.pattern.get());
        cairo_rectangle(canvas, 0, 0, layer.area.width, layer.area.height);
        cairo_fill(canvas);
        cairo_restore(canvas);
    }
    // The restore brought back the black source set at the top, so this lays black over the
    // finished picture.
    cairo_paint_with_alpha(canvas, 1 - Brightness(frame));
}

} // namespace bake
