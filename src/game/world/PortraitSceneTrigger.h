#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

class Data_DialogScript;
class Data_DialogScriptDatabase;
class TVX_Event;
class UI_PortraitDialogSystem;

/// Plays a portrait conversation, the version of player one's character, when a player walks in or a wired call asks;
/// then fires its flags and calls, at its start or at its end. It plays as often as it is started: content switches
/// it off through its own calls.
class PortraitSceneTrigger : public Component {
public:
    static void Describe(Type<PortraitSceneTrigger>& type);

    void PlayDialog();
    void OnPortraitsEnded();
    /// Four keys, each naming its character, in the order of the characters.
    static bool ValidateScriptsOrder(const std::vector<std::string>& scripts);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void Check() override;

    Routine Conversation();
    void FireCalls();

    Ref<Data_DialogScriptDatabase> _scriptDatabase;
    std::array<std::string, 4> _scriptKeys;
    Ref<TVX_Event> _eventToCall;
    std::vector<Ref<TVX_Event>> _secondaryEventsToCall;
    SceneEvent _onCallEvent;
    bool _callEventsAfterPortraits = false;
    std::array<Ref<Data_DialogScript>, 4> _scripts;
    Ref<UI_PortraitDialogSystem> _portraitSystem;
};

/// Reports each frame whether a portrait conversation plays.
class PortraitEndedTrigger : public Component {
public:
    static void Describe(Type<PortraitEndedTrigger>& type);

private:
    void OnEnable() override;
    void Update() override;

    Ref<UI_PortraitDialogSystem> _portraitSystem;
};

} // namespace TVX
