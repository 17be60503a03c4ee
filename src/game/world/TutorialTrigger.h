#pragma once

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"
#include "game/core/localization/TextKey.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

class TVX_Event;

/// Shows a tutorial card at most once per save slot, remembered by its flag. It starts from a player walking in, from
/// its own enabling, from another flag, from the end of a passive line, or from whoever finds it on an object.
class TutorialTrigger : public Component {
public:
    static void Describe(Type<TutorialTrigger>& type);

    /// Its flag has fired in this slot.
    bool WasTriggered() const;
    /// Marks the card as seen without showing it.
    void CallTutorialEvent();
    /// In real seconds.
    void ShowTutorial(float delayAmount);
    void TriggerOnEvent(TVX_Event& fired);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Check() override;

    Routine ShowRoutine(float delay, bool realTime);
    Routine EnableColliderLater();
    Routine SubscribeWhenReady();
    bool MayShow() const;
    void FollowPassiveDialog();

    float _delayTutorialTrigger = 0;
    bool _triggersOnEnable = false;
    bool _triggersOnEvent = false;
    Ref<TVX_Event> _triggerEvent;
    float _delayOnTrigger = 0;
    bool _usesTriggerCollider = false;
    bool _triggersAfterPassiveDialog = false;
    float _extraPassiveWaitTime = 0;
    SceneEvent _triggerAfterPassive;
    Ref<Collider> _collider;
    TextKey _headerText;
    TextKey _bodyText;
    bool _rightSide = false;
    Ref<TVX_Event> _eventToCall;

    bool _passivePlayed = false;
    bool _passiveWasPlaying = false;
    bool _passiveFinished = false;
    bool _passiveTriggered = false;
};

} // namespace TVX
