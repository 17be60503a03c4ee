/*
 * Renders an SVG document to a picture with straight alpha. RenderSvg parses the text, draws it
 * with librsvg on a transparent Cairo surface, and lets ToImage convert the result. Library errors
 * become content errors that name the file.
 */
#include "bake/picture/Svg.h"

#include <cstdint>
#include <memory>
#include <string>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "engine/base/ContentError.h"

namespace bake {
namespace {

// Asks for shapes and text without antialiasing, so that edges stay hard.
constexpr std::string_view kUnsmoothedStyle = "svg { shape-rendering: crispEdges; text-rendering: optimizeSpeed }";

// Takes over the error, which must not be null. The message is copied first because freeing the
// error frees its text.
[[noreturn]] void Fail(GError* error, std::string_view file) {
    const std::string problem = error->message;
    g_error_free(error);
    throw engine::ContentError(file, problem);
}

const guint8* Bytes(std::string_view text) {
    return reinterpret_cast<const guint8*>(text.data());
}

// Undoes Cairo's multiplication by alpha, rounding to nearest: a stored 100 at alpha 128 gives
// (25500 + 64) / 128 = 199. Transparent pixels return early, as they would divide by zero.
Pixel Unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Image ToImage(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < image.Height(); ++y) {
        // Rows are found by the stride, which Cairo chooses and which may exceed the width in
        // bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                            y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < image.Width(); ++x) image.At(x, y) = Unpremultiplied(row[x]);
    }
    return image;
}

} // namespace

Image RenderSvg(std::string_view svg, int width, int height, bool smooth, std::string_view file) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(Bytes(svg), svg.size(), &error), g_object_unref);
    if (!document) Fail(error, file);
    // The style has to be set between parsing and rendering to have an effect.
    if (!smooth) rsvg_handle_set_stylesheet(document.get(), Bytes(kUnsmoothedStyle), kUnsmoothedStyle.size(), nullptr);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    // The drawing is scaled to fit this box and keeps its proportions, so a different shape leaves
    // transparent space.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) Fail(error, file);
    return ToImage(surface.get());
}

} // namespace bake
