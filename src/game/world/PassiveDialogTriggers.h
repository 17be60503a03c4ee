#pragma once

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

class Data_PassiveDialogScript;
class TVX_Event;
class UI_DialogSystem;
struct DialogMessage;
struct PassiveDialogLine;

/// Queues a passive script on the ticker a moment after a player walks into its volume.
class PassiveSceneTrigger : public Component {
public:
    static void Describe(Type<PassiveSceneTrigger>& type);

    void PlayDialog();
    /// The wired calls of a play, without the lines.
    void Invoke_OnPlay() { _OnPlayDialog.Invoke(); }
    void DelayedDestroy();
    void DelayedSetActive(bool active);

    /// The ticker message that one line becomes.
    static DialogMessage MessageFor(const Data_PassiveDialogScript& script, const PassiveDialogLine& line);

    bool CanBePlayed = true;

private:
    void OnTriggerEnter(Collider& other) override;
    void Check() override;

    Routine CheckAfterDelay(Ref<Collider> body);
    Routine DestroyLater();
    Routine SetActiveLater(bool active);

    float _delayDialogTime = 0;
    Ref<Data_PassiveDialogScript> _scriptToPlay;
    Ref<TVX_Event> _eventToCall;
    SceneEvent _OnPlayDialog;
    bool DisableOnPlaydialog = false;
};

/// Makes its wired calls once a given passive script has played and the ticker has fallen silent.
class PassiveEndedTrigger : public Component {
public:
    static void Describe(Type<PassiveEndedTrigger>& type);

private:
    void Awake() override;
    void Update() override;

    Ref<Data_PassiveDialogScript> _scriptToWatch;
    SceneEvent _triggerOnPassiveEnd;
    Ref<UI_DialogSystem> _dialogSystem;
    /// Silent frames that must follow the script.
    int _frameFinishCount = 2;
    int _framesNotPlaying = 0;
    bool _wasPlayingSameScript = false;
    bool _triggered = false;
};

/// Shows a loudspeaker while the principal speaks on the ticker.
class Speaker_PassiveVO : public Component {
public:
    static void Describe(Type<Speaker_PassiveVO>& type);

private:
    void Update() override;

    Ref<SceneObject> _speakerVisual;
};

} // namespace TVX
