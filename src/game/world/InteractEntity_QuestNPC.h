#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/combat/InteractEntity.h"
#include "game/core/Game.h"

namespace TVX {

class Data_DialogScript;
class Data_QuestItem;
class TVX_Event;
class UI_PortraitDialogSystem;

/// Someone in the street with an errand. A held talk plays the quest's start conversation and, at its end, puts the
/// quest in the log; later talks play the in-progress conversation or, once everything is gathered, the completion
/// conversation, which hands the quest in, takes the items and opens the reward. A finished giver only barks.
class InteractEntity_QuestNPC : public InteractEntity {
public:
    using Scripts = std::array<Ref<Data_DialogScript>, 4>;
    using ScriptKeys = std::array<std::string, 4>;

    static void Describe(Type<InteractEntity_QuestNPC>& type);

    InteractEntityType InteractType() const override { return InteractEntityType::NPC; }
    void Interact(int player, bool& successfulInteract) override;
    void Interact(CombatEntity& fighter, bool& successfulInteract) override;

    /// Switches the giver on or off for good, until wired otherwise.
    void ToggleInteract(bool interactable);
    /// Wired from the quest's flags, since acceptance itself is not saved.
    void ToggleQuestAccepted(bool enabled) { _questAccepted = enabled; }
    bool HasWaitedLongEnoughToInteractFromLastTime() const;
    void Update_TimeSinceLastInteract();
    void ReferenceGrab();
    /// The end of a start or completion conversation.
    void OnPortraitsEnded();

    Ref<Data_QuestItem> Quest() const { return _quest; }

private:
    void Start() override;
    void Check() override;
    void Update() override;
    void OnDestroy() override;

    /// An arena lock that has left its waiting state holds the screen.
    static bool IsArenaHoldingScreen();
    void PlayConversation(const Scripts& scripts, bool listenForEnd);
    void CompleteOrProgress(int player, bool& successfulInteract);
    void TakeRequiredItems(int player) const;
    void Bark() const;
    void FacePlayers();

    std::string _npcName;
    bool _facePlayer = false;
    ScriptKeys _scriptStartQuestKey;
    ScriptKeys _scriptInProgressQuestKey;
    ScriptKeys _scriptCompleteQuesKey;
    std::string _questName;
    std::vector<int> _miscMessages;
    bool _usePortraitsOnComplete = true;
    std::vector<Ref<TVX_Event>> _startQuestEvents;
    std::vector<Ref<TVX_Event>> _middleQuestEvents;
    std::vector<Ref<TVX_Event>> _endQuestEvents;
    bool _rewardQuestImmediately = true;

    Ref<UI_PortraitDialogSystem> _portraitSystem;
    bool _questAccepted = false;
    Ref<Data_QuestItem> _quest;
    Scripts _scriptStartQuest;
    Scripts _scriptInProgressQuest;
    Scripts _scriptCompleteQuest;
    /// True while the giver may be used; false once it is switched off.
    bool _forcedCannotInteract = true;
    /// Seconds, capped at the least time between two talks.
    float _timeLastSuccessfulInteraction = 1;
    float _timeLastSuccessfulInteractionToUse = 0.5f;
    /// A quest that was already done when taken has been paid by the first pop-up.
    bool _rewardShown = false;
};

} // namespace TVX
