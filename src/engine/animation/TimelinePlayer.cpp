/*
 * Plays a clip's tracks and events on an object's tree, stepped by Animators while the component
 * is enabled. Bind gives each track a rig channel, and Step advances the time, poses the rig and
 * then fires the events that were passed. Since each pose drives all the bound channels, the last
 * one stays when playing ends.
 */
#include "engine/animation/TimelinePlayer.h"

#include <utility>

#include "engine/animation/Animators.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(TimelinePlayer);

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
    type.Order(kEngineOrder)
        .Field("timeline", &TimelinePlayer::_timeline)
        .Field("playOnAwake", &TimelinePlayer::_playOnAwake)
        .Field("realTime", &TimelinePlayer::_realTime)
        .Method("Play", &TimelinePlayer::Play)
        .Method("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::Awake() {
    Bind();
    if (_playOnAwake) Play();
}

void TimelinePlayer::OnEnable() {
    Animators::Get().timelines.Add(*this);
}

void TimelinePlayer::OnDisable() {
    Animators::Get().timelines.Remove(*this);
}

void TimelinePlayer::Check() {
    if (!_timeline) return;
    Bind();
    Drive();
    for (ClipEvent& event : _timeline->Events()) event.Check(GetObject(), _timeline->SourceContext());
}

void TimelinePlayer::Play() {
    _frame = 0;
    _heard = -1;
    _isPlaying = _timeline != nullptr;
}

void TimelinePlayer::Bind() {
    if (!_timeline) return;
    const Node usual = _timeline->Source().WithText(AnimationClip::kUsualSpriteTarget);
    _channels.clear();
    for (const Track& track : _timeline->Tracks()) {
        _channels.push_back(_rig.Bind(GetObject(), track.Target() ? track.Target() : usual));
    }
}

void TimelinePlayer::Drive() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        _rig.Drive(_channels[i], _timeline->Tracks()[i], _timeline->FrameAt(_frame), *_timeline);
    }
}

void TimelinePlayer::Step() {
    if (!_isPlaying) return;
    const float frames = AnimationClip::FramesToAdvance(1, _realTime);
    // The first step after Play shows frame 0 and does not advance.
    if (_heard >= 0) _frame += frames;
    Drive();
    _rig.Apply();
    // While no time passes _heard stays as it is, so events at frame 0 wait until time moves.
    if (frames == 0) return;
    // Set before any event fires, since one that calls Play resets _heard to -1, which ends the
    // loop below.
    const float from = std::exchange(_heard, _frame);
    _timeline->ForEventsIn(from, _frame, [&](ClipEvent& event) {
        Guard("a timeline event", [&] { event.Fire(GetObject(), _timeline->SourceContext()); });
        return IsActiveAndEnabled() && _isPlaying && _heard >= 0;
    });
    if (!_timeline->Loops() && _frame >= _timeline->Frames()) _isPlaying = false;
}

} // namespace engine
