#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/video/internal/MovieTrack.h"

struct SwsContext;

namespace engine {

/// A movie's current frame. It is decoded only when it is really drawn, so a run without a window decodes nothing.
class MovieTexture : public Texture {
public:
    explicit MovieTexture(std::unique_ptr<MovieTrack> track);
    ~MovieTexture() override;

    const MovieTrack& Track() const { return *_track; }
    /// Time may only go forward.
    void AdvanceTo(double seconds);
    /// Throws for a damaged movie once, and is blank from then on.
    std::vector<uint8_t> Pixels() const override;

private:
    void CatchUp() const;
    void Convert(std::vector<uint8_t>& pixels) const;

    std::unique_ptr<MovieTrack> _track;
    int64_t _wantedFrame = 0;
    mutable int64_t _decodedFrame = -1;
    mutable SwsContext* _converter = nullptr;
    mutable bool _damaged = false;
};

} // namespace engine
