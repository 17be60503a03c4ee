#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "game/core/Game.h"

namespace engine {
class Animator;
} // namespace engine

namespace TVX {

class Player;
class PortraitSceneTrigger;
class ScreenLock;

/// Divuz hides in a dumpster, pops out once when the players come close, turns to face them, has a word with them,
/// and ducks back in when they walk away.
class DumpsterDivuz : public Component {
public:
    static void Describe(Type<DumpsterDivuz>& type);

    void Emerge();

    bool Emerged() const { return _emerged; }
    bool Seen() const { return _seen; }

private:
    void OnEnable() override;
    void Check() override;
    void Update() override;

    Routine FinishEmerging();
    /// Turns to the reference player, and moves faster or slower by the players' distance.
    void FaceTowards(const Player& reference, float distance);
    /// Once, when the players come close, no dialog plays nor played on the frame before, and no screen lock holds.
    void EmergeWhenClose(float distance, bool dialogPlaying);
    void Turn(std::string_view side, float normalizedTime);
    void Hide();
    void ShowOut(bool out);

    Ref<Animator> _animator;
    Ref<SceneObject> _divuzPosition;
    Ref<SceneObject> _divuzCollision;
    Ref<SceneObject> _divuzSceneObjectTurnOnWhenCollisionOff;
    Ref<PortraitSceneTrigger> _portraitSceneTrigger;
    float _minDistanceToEmerge = 2;
    float _maxDistanceToHide = 6;
    /// Animation speed over the players' distance as a fraction of _maxDistanceToHide.
    Curve _animationSpeedCurve = Curve::Linear(0, 1, 1, 1);
    float _emergeAnimationTime = 0.5f;
    EventPath _openSoundClip;
    EventPath _closeSoundClip;
    bool _checkActiveScreenlock = false;
    Ref<ScreenLock> _screenlock;

    bool _facingRight = false;
    bool _emerged = false;
    bool _seen = false;
    /// Despite its name, whether the ticker spoke on the previous frame. It starts true, so that nothing emerges on the
    /// first frame.
    bool _previousFrameDialogNotPlaying = true;
};

} // namespace TVX
