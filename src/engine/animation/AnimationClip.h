#pragma once

#include <span>
#include <vector>

#include "engine/animation/ClipEvent.h"
#include "engine/animation/Track.h"
#include "engine/assets/Asset.h"
#include "engine/base/Time.h"

namespace engine {

/// Tracks and events over a time that is counted in frames, 60ths of a second.
class AnimationClip : public Asset {
public:
    /// Where `sprites` go when neither clip nor controller has an `into`.
    static constexpr const char* kUsualSpriteTarget = "@SpriteRenderer.sprite";

    /// The frames by which a clip played at this speed advances in the present frame.
    static float FramesToAdvance(float speed, bool realTime);

    /// At least 1.
    float Frames() const { return _frames; }
    /// In seconds.
    float Length() const { return _frames / kFramesPerSecond; }
    bool Loops() const { return _loops; }
    /// The frame that shows once this many have been played.
    float FrameAt(float played) const;

    std::span<Track> Tracks() { return _tracks; }
    std::span<ClipEvent> Events() { return _events; }

    /// Visits the events after `from` and up to `to`, in order and once for each pass, until `visit` returns false.
    template <class Visit>
    void ForEventsIn(float from, float to, Visit&& visit) {
        if (_events.empty()) return;
        for (int pass = PassAt(from), last = PassAt(to); pass <= last; ++pass) {
            for (ClipEvent& event : _events) {
                const float frame = static_cast<float>(pass) * _frames + event.Frame();
                if (frame > from && frame <= to && !visit(event)) return;
            }
        }
    }

protected:
    void Read(const Node& node, const ReadContext& context) override;

private:
    int PassAt(float played) const { return _loops ? static_cast<int>(played / _frames) : 0; }
    void ReadSprites(const Node& node);
    void ReadEvents(const Node& events);

    float _frames = 1;
    bool _loops = false;
    std::vector<Track> _tracks;
    /// In order of time.
    std::vector<ClipEvent> _events;
};

} // namespace engine
