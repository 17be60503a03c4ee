/*
 * Turns playing time into a frame number, and that frame into RGBA pixels when they are asked for.
 * AdvanceTo only notes the wanted frame and marks the texture as changed; Pixels then decodes up
 * to it and converts the result to the texture's size. Frames passed over between two calls are
 * still decoded, but not converted.
 */
#include "engine/video/internal/MovieTexture.h"

#include <algorithm>
#include <utility>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "engine/base/ContentError.h"

namespace engine {
namespace {

/// The converter writes whole groups of pixels, and so may pass the end of the last row.
constexpr size_t kOvershootBytes = 64;

} // namespace

MovieTexture::MovieTexture(std::unique_ptr<MovieTrack> track)
    : Texture(track->Size(), TextureFormat::Opaque, TextureFilter::Smooth), _track(std::move(track)) {
    if (std::min(Size().x, Size().y) < 1 || std::max(Size().x, Size().y) > kLongestSide) {
        _track->Fail("the movie's picture is empty or too large");
    }
}

MovieTexture::~MovieTexture() {
    sws_freeContext(_converter);
}

void MovieTexture::AdvanceTo(double seconds) {
    const int64_t count = _track->FrameCount();
    // In a 10 s movie of 300 frames, 2.5 s gives frame 75. At 10 s the product is 300, which the
    // cap turns into the last frame, 299.
    const int64_t frame =
        std::min(static_cast<int64_t>(seconds / _track->Seconds() * static_cast<double>(count)), count - 1);
    if (std::exchange(_wantedFrame, frame) != frame) MarkChanged();
}

std::vector<uint8_t> MovieTexture::Pixels() const {
    const size_t bytes = static_cast<size_t>(Size().x) * Size().y * BytesPerPixel();
    // Starts zeroed, which is what a movie already marked as damaged returns.
    std::vector<uint8_t> pixels(bytes + kOvershootBytes);
    try {
        if (!_damaged) {
            CatchUp();
            Convert(pixels);
        }
    } catch (const ContentError&) {
        _damaged = true;
        throw;
    }
    pixels.resize(bytes);
    return pixels;
}

void MovieTexture::CatchUp() const {
    while (_decodedFrame < _wantedFrame && _track->Decode()) ++_decodedFrame;
    // A track that ends early keeps showing its last frame; it is an error only if not one frame
    // came out.
    if (_decodedFrame < 0) _track->Fail("the movie is damaged");
}

void MovieTexture::Convert(std::vector<uint8_t>& pixels) const {
    const AVFrame& frame = _track->Frame();
    // Keeps the context while the frame's size and format stay the same, and otherwise replaces
    // it.
    _converter = sws_getCachedContext(_converter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                      Size().x, Size().y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_converter) _track->Fail("the movie's encoding is unknown");
    uint8_t* const planes[AV_NUM_DATA_POINTERS] = {pixels.data()};
    const int strides[AV_NUM_DATA_POINTERS] = {Size().x * BytesPerPixel()};
    sws_scale(_converter, frame.data, frame.linesize, 0, frame.height, planes, strides);
}

} // namespace engine
