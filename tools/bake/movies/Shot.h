#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "bake/picture/Sheet.h"
#include "engine/base/Math.h"
#include "engine/base/Node.h"

namespace bake {

class Job;

/// The SVG sheets that a storyboard has drawn so far, by name.
using DrawnSheets = std::map<std::string, Sheet>;

/// A stretch of a movie in which the view pans and zooms over one stack of pictures.
class Shot {
public:
    Shot(const engine::Node& shot, Job& job, DrawnSheets& sheets);

    int Frames() const { return _frames; }
    /// Paints all of a canvas of that size.
    void Draw(cairo_t* canvas, engine::Vec2 size, int frame) const;

private:
    struct Layer {
        std::shared_ptr<cairo_pattern_t> pattern;
        /// With the sprite's pivot at the origin.
        engine::Rect area;
    };

    void AddLayer(const engine::Node& name, Job& job, DrawnSheets& sheets);
    float Brightness(int frame) const;

    std::vector<Layer> _layers;
    /// A view is the x and y of its centre, and its width.
    engine::Vec3 _from;
    engine::Vec3 _to;
    float _fadeInFrames = 0;
    float _fadeOutFrames = 0;
    int _frames = 0;
};

} // namespace bake
