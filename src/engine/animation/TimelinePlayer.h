#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one long clip, a cutscene, on its object's tree, and leaves everything as the clip's end has it.
class TimelinePlayer : public Component {
public:
    static void Describe(Type<TimelinePlayer>& type);

    /// From the start.
    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Check() override;

private:
    friend struct Animators;

    void Bind();
    void Drive();
    void Step();

    Ref<AnimationClip> _timeline;
    bool _playOnAwake = true;
    bool _realTime = false;

    Rig _rig;
    /// One for each track.
    std::vector<int> _channels;
    float _frame = 0;
    /// Events up to this frame have fired; negative until the first frame has shown.
    float _heard = -1;
    bool _isPlaying = false;
};

} // namespace engine
