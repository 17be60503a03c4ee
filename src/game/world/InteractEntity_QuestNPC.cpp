/*
 * Runs a character who offers a quest, comments on its progress and completes it. Interact picks
 * the conversation, and the portrait system reports its end to OnPortraitsEnded, which first
 * accepts the quest and on a later call completes it. _questAccepted decides between the two, so
 * only the opening and completing conversations may listen for the end. A separate path serves a
 * fighter who brings something in the hands. Update keeps the prompt, the waiting time and the
 * facing current, and hides the prompt during an arena fight.
 */
#include "game/world/InteractEntity_QuestNPC.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
REGISTER_TYPE(InteractEntity_QuestNPC, InteractEntity);

void InteractEntity_QuestNPC::Describe(Type<InteractEntity_QuestNPC>& type) {
    type.Field("_npcName", &InteractEntity_QuestNPC::_npcName)
        .Field("_facePlayer", &InteractEntity_QuestNPC::_facePlayer)
        .Field("_scriptStartQuestKey", &InteractEntity_QuestNPC::_scriptStartQuestKey)
        .Field("_scriptInProgressQuestKey", &InteractEntity_QuestNPC::_scriptInProgressQuestKey)
        .Field("_scriptCompleteQuesKey", &InteractEntity_QuestNPC::_scriptCompleteQuesKey)
        .Field("_questName", &InteractEntity_QuestNPC::_questName)
        .Field("_miscMessages", &InteractEntity_QuestNPC::_miscMessages)
        .Field("_usePortraitsOnComplete", &InteractEntity_QuestNPC::_usePortraitsOnComplete)
        .Field("_startQuestEvents", &InteractEntity_QuestNPC::_startQuestEvents)
        .Field("_middleQuestEvents", &InteractEntity_QuestNPC::_middleQuestEvents)
        .Field("_endQuestEvents", &InteractEntity_QuestNPC::_endQuestEvents)
        .Field("_rewardQuestImmediately", &InteractEntity_QuestNPC::_rewardQuestImmediately)
        .Field("_timeLastSuccessfulInteractionToUse", &InteractEntity_QuestNPC::_timeLastSuccessfulInteractionToUse)
        .Method("ToggleInteract", &InteractEntity_QuestNPC::ToggleInteract)
        .Method("ToggleQuestAccepted", &InteractEntity_QuestNPC::ToggleQuestAccepted)
        .Method("OnPortraitsEnded", &InteractEntity_QuestNPC::OnPortraitsEnded);
}

// If the dialog or quest system does not exist yet, the lookup is left to the first Interact,
// which retries while there is no portrait system.
void InteractEntity_QuestNPC::Start() {
    if (UI_DialogSystem::instance() && QuestManager::instance()) ReferenceGrab();
    _howLongToHold = kHoldToUse;
    SetFillPercentage();
}

// Each of the three script sets needs a key for every character, because PlayConversation indexes
// them by the lead player's character.
void InteractEntity_QuestNPC::Check() {
    if (_questName.empty()) GetObject().Source().Fail("a quest giver needs its quest's name");
    for (const ScriptKeys* keys : {&_scriptStartQuestKey, &_scriptInProgressQuestKey, &_scriptCompleteQuesKey}) {
        if (std::ranges::any_of(*keys, &std::string::empty)) {
            GetObject().Source().Fail("a quest giver needs a conversation for each of the four characters");
        }
    }
}

// A conversation may still be running when this object goes; the portrait system must not call
// back into it afterwards.
void InteractEntity_QuestNPC::OnDestroy() {
    if (_portraitSystem) _portraitSystem->OnPortraitsEnded.RemoveAll(this);
}

// Despite its name, _forcedCannotInteract holds true when the character may be used. Update copies
// it into _canInteract each frame, so a change to _canInteract alone does not last.
void InteractEntity_QuestNPC::ToggleInteract(bool interactable) {
    _canInteract = interactable;
    _forcedCannotInteract = interactable;
}

bool InteractEntity_QuestNPC::HasWaitedLongEnoughToInteractFromLastTime() const {
    return _timeLastSuccessfulInteraction >= _timeLastSuccessfulInteractionToUse;
}

// The timer stops exactly at the required wait. With a wait of 2 seconds it climbs from 0 to 2 and
// stays there, which satisfies the >= test until the next talk sets it back to 0.
void InteractEntity_QuestNPC::Update_TimeSinceLastInteract() {
    _timeLastSuccessfulInteraction =
        std::min(_timeLastSuccessfulInteraction + Time::DeltaTime(), _timeLastSuccessfulInteractionToUse);
}

// Can be run again at any time. Without a dialog system the quest is still looked up, but scripts
// and portraits stay unset.
void InteractEntity_QuestNPC::ReferenceGrab() {
    const Ref<UI_DialogSystem> dialog = UI_DialogSystem::instance();
    if (dialog) _portraitSystem = dialog->PortraitDialogSystem();
    if (_questName.empty()) {
        Log::Info("_questName was null during ReferenceGrab().. Are you sure you put a quest there?");
        Log::Info("{} has no quest to give", GetObject().Name());
    } else if (const Ref<QuestManager> quests = QuestManager::instance()) {
        _quest = quests->GetQuestItemByName(_questName);
    }
    if (!dialog) return;
    // The three sets share one index, so entry i holds the same character's lines in each of them.
    for (size_t i = 0; i < _scriptStartQuest.size(); ++i) {
        _scriptStartQuest[i] = dialog->GetScript(_scriptStartQuestKey[i]);
        _scriptInProgressQuest[i] = dialog->GetScript(_scriptInProgressQuestKey[i]);
        _scriptCompleteQuest[i] = dialog->GetScript(_scriptCompleteQuesKey[i]);
    }
}

// Without an arena, or with one that is waiting or finished, talking is allowed; any other state
// blocks it.
bool InteractEntity_QuestNPC::IsArenaHoldingScreen() {
    const Ref<ScreenLock> arena = ScreenLock::Instance();
    return arena && arena->GetState() != ScreenLock::State::Waiting && arena->GetState() != ScreenLock::State::Finished;
}

// Called when a listened-to conversation ends, or directly when completion uses no portraits. An
// unaccepted quest is added and marked as accepted; an accepted one is completed. Calling it for
// any other reason would therefore move the quest one stage on.
void InteractEntity_QuestNPC::OnPortraitsEnded() {
    const Ref<QuestManager> quests = QuestManager::instance();
    const Ref<EventManager> events = EventManager::instance();
    if (_questAccepted) {
        quests->FullCompleteQuest(_quest);
        if (events) events->CallEvents(_endQuestEvents);
        _canInteract = false;
    } else if (_quest) {
        quests->AddQuestToInventory(_quest);
        if (events) events->CallEvents(_startQuestEvents);
        _questAccepted = true;
    } else {
        Log::Error("YOU HAVE NO QUEST TO ADD TO INVENTORY!!!");
    }
    // A quest that was done when taken is paid by this first pop-up; opening it again would pay twice.
    if (_quest && quests->CheckQuestDone(_quest) && _rewardQuestImmediately && !_rewardShown) {
        _rewardShown = true;
        if (const Ref<UI_ItemPickup> pickup = UI_ItemPickup::Instance()) pickup->ShowItemPickupMenu(_quest, {});
    }
    // The listener serves one conversation only. Left in place, the end of the next one on this
    // portrait system would advance the quest again.
    if (_portraitSystem) _portraitSystem->OnPortraitsEnded.Remove(this, &InteractEntity_QuestNPC::OnPortraitsEnded);
}

void InteractEntity_QuestNPC::PlayConversation(const Scripts& scripts, bool listenForEnd) {
    if (!_portraitSystem) return;
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    // The first player's character chooses the script, whichever player is talking. Without
    // settings it falls back to Ridoze, and an index outside the set yields no script.
    const auto lead = static_cast<size_t>(settings ? settings->GetPlayerCharacter(0) : PlayerCharacters::Ridoze);
    _portraitSystem->CurrentScript = lead < scripts.size() ? scripts[lead] : nullptr;
    // Added before playing starts, so that an end reported during PlayPortraits is heard as well.
    if (listenForEnd) _portraitSystem->OnPortraitsEnded.Add(this, &InteractEntity_QuestNPC::OnPortraitsEnded);
    _portraitSystem->PlayPortraits(true);
}

void InteractEntity_QuestNPC::TakeRequiredItems(int player) const {
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // The slot number indexes a pair of players below, so anything but 0 or 1 is turned away.
    if (!_quest || !inventory || !players || player < 0 || player > 1) return;
    const std::array<Ref<Player>, 2>& slots = players->Players();
    // Maps slot 0 to 1 and slot 1 to 0.
    const int other = 1 - player;
    for (const QuestRequirement& requirement : _quest->QuestRequirements()) {
        const Ref<Data_QuestItemRequirement> item = requirement.WhatToCollect.As<Data_QuestItemRequirement>();
        if (!item || !item->AssociatedUseable) continue;
        const Ref<Data_Item> useable = item->AssociatedUseable;
        // Every copy that the errand asked for is handed over, the talker's first.
        for (int taken = 0; taken < std::max(requirement.AmountToCollect, 1); ++taken) {
            if (slots[player] && inventory->InventoryContains(slots[player]->ClassName, useable)) {
                inventory->RemoveQuestItem(player, useable);
            } else if (slots[other] && inventory->InventoryContains(slots[other]->ClassName, useable)) {
                // In one-player play the other slot is empty and is passed over.
                inventory->RemoveQuestItem(other, useable);
            } else {
                break;
            }
        }
    }
}

// Expects the quest to be uncompleted, which both callers check first. Either outcome counts as a
// successful use.
void InteractEntity_QuestNPC::CompleteOrProgress(int player, bool& successfulInteract) {
    successfulInteract = true;
    if (QuestManager::instance()->CheckQuestDone(_quest)) {
        if (_usePortraitsOnComplete) {
            PlayConversation(_scriptCompleteQuest, true);
        } else {
            OnPortraitsEnded();
        }
        // The items go as soon as the completing conversation has started, without waiting for its
        // end.
        TakeRequiredItems(player);
        return;
    }
    // It must not listen for the end: the quest is normally accepted by now, and OnPortraitsEnded
    // would complete it unfinished.
    PlayConversation(_scriptInProgressQuest, false);
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvents(_middleQuestEvents);
}

// The refusals come first, so a blocked attempt makes no sound and does not restart the wait. An
// accepted quest leads to progress or completion, and one already completed starts no further
// conversation.
void InteractEntity_QuestNPC::Interact(int player, bool& successfulInteract) {
    successfulInteract = false;
    if (!_portraitSystem) ReferenceGrab();
    if (IsArenaHoldingScreen() || !HasWaitedLongEnoughToInteractFromLastTime()) return;
    // A giver that is switched off refuses before anything takes effect.
    if (!_forcedCannotInteract) return;
    bool used = false;
    InteractEntity::Interact(player, used);
    if (!used) return;
    TVXAudio::PlayOneShot(_onInteractSound, GetObject().Position());
    _timeLastSuccessfulInteraction = 0;

    const Ref<QuestManager> quests = QuestManager::instance();
    if (_questAccepted) {
        if (!quests->CheckQuestCompleted(_quest)) CompleteOrProgress(player, successfulInteract);
    } else {
        PlayConversation(_scriptStartQuest, true);
    }
}

// Serves a fighter who may be carrying something. A weapon does not count as a delivery, so its
// bearer is passed on to the ordinary conversation.
void InteractEntity_QuestNPC::Interact(CombatEntity& fighter, bool& successfulInteract) {
    successfulInteract = false;
    if (!_portraitSystem) ReferenceGrab();
    auto* const player = dynamic_cast<Player*>(&fighter);
    if (IsArenaHoldingScreen() || !player) return;
    if (fighter.PickupObject().As<Weapon>()) {
        Interact(player->PlayerID(), successfulInteract);
        return;
    }
    if (!_forcedCannotInteract) return;
    bool used = false;
    InteractEntity::Interact(player->PlayerID(), used);
    if (!used) return;
    TVXAudio::PlayOneShot(_onInteractSound, GetObject().Position());
    // With the quest already completed, the character only makes a remark, and the fighter keeps
    // what is in hand.
    if (QuestManager::instance()->CheckQuestCompleted(_quest)) {
        Bark();
        return;
    }
    CompleteOrProgress(player->PlayerID(), successfulInteract);
    // Removed last, after CompleteOrProgress has checked the quest's state.
    fighter.RemovePickup();
}

// Adds one random message from the list; with no messages or no dialog system it stays silent.
void InteractEntity_QuestNPC::Bark() const {
    const Ref<UI_DialogSystem> dialog = UI_DialogSystem::instance();
    if (!dialog || _miscMessages.empty()) return;
    const int pick = Random.Range(0, static_cast<int>(_miscMessages.size()));
    dialog->AddDialogMessage(_npcName, DialogTypes::Misc, _miscMessages[static_cast<size_t>(pick)]);
}

void InteractEntity_QuestNPC::Update() {
    Update_TimeSinceLastInteract();
    if (!_forcedCannotInteract) _showInteractSymbol = false;
    if (IsArenaRunning()) {
        // Holds only for the base update below. Afterwards _canInteract is set again from the
        // lasting switch, so the end of the fight needs no extra step to restore it.
        _canInteract = false;
        _showInteractSymbol = false;
        _showInteractSymbolTimer = 0;
    }
    InteractEntity::Update();
    _canInteract = _forcedCannotInteract;
    if (_facePlayer) FacePlayers();
    Update_ButtonHold();
}

// Turns the character only when all present players stand on the same side. With the body at x 5,
// players at 3 and 4 give an angle of 0 and players at 7 and 8 give 180; at 3 and 7 the facing
// stays as it was. A player at exactly 5 counts as being on the right.
void InteractEntity_QuestNPC::FacePlayers() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players) return;
    const SceneObject& body = *_avatar;
    int present = 0;
    int onLeft = 0;
    for (const Ref<Player>& player : players->Players()) {
        if (!player) continue;
        ++present;
        // Measured along the world's x: the body's own right turns with it.
        if (player->Position().x < body.Position().x) ++onLeft;
    }
    if (present == 0 || (onLeft != 0 && onLeft != present)) return;
    const Vec3 rotation = _avatar->LocalRotation();
    // Only the turn about y changes; the tilt about x and z is carried over.
    _avatar->SetLocalRotation({rotation.x, onLeft == present ? 0.0f : 180.0f, rotation.z});
}

} // namespace TVX
