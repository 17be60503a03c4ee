#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The fields that clips drive in one tree of objects, each looked up once, with the values that they return to.
class Rig {
public:
    /// What "Path", "Path@Class" or "Path@Class label" may mean: without `@`, the object and all its components.
    static std::vector<DescribedObject*> Members(SceneObject& root, std::string_view reference, const Node& where);

    /// The channel of a track's target. A field that is new to the rig rests at the value that it has now.
    int Bind(SceneObject& root, const Node& target);
    /// Has the next Apply write this track, in place of any given before for the same channel.
    void Drive(int channel, Track& track, float frame, const AnimationClip& clip);
    /// Has the next Apply put the channel to rest, unless it is driven.
    void Release(int channel) { _channels[channel].owesRest = true; }
    /// Also puts to rest the channels that were driven last time and are no longer.
    void Apply();

private:
    struct Channel {
        Ref<DescribedObject> owner;
        const Field* field = nullptr;
        Value rest;
        const Track* track = nullptr;
        float frame = 0;
        bool owesRest = false;
    };

    std::vector<Channel> _channels;
    unsigned _poses = 0;
};

} // namespace engine
