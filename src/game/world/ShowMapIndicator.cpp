/*
 * Waits, marks a list of scenes through the map indicator, then clears the combat instructions of
 * indexes 0 and 1. The derived type puts a quest check in front of that same routine, either at
 * once or after a wait of its own.
 */
#include "game/world/ShowMapIndicator.h"

#include "engine/types/Type.h"
#include "game/hud/UI_CombatInstructionManager.h"
#include "game/hud/UI_MapIndicator.h"
#include "game/persistence/quests/QuestManager.h"

namespace TVX {
REGISTER_TYPE(ShowMapIndicator);
REGISTER_TYPE(ShowMapIndicator_QuestCheck, ShowMapIndicator);

void ShowMapIndicator::Describe(Type<ShowMapIndicator>& type) {
    type.Field("_scenesToIndicate", &ShowMapIndicator::_scenesToIndicate)
        .Field("_waitTime", &ShowMapIndicator::_waitTime)
        .Method("ShowIndicator", &ShowMapIndicator::ShowIndicator);
}

void ShowMapIndicator::ShowIndicator() {
    StartRoutine(Indicate());
}

Routine ShowMapIndicator::Indicate() {
    co_await RealSeconds(_waitTime);
    if (const Ref<UI_MapIndicator> map = UI_MapIndicator::Instance()) map->ShowIndicator(_scenesToIndicate);
    if (const Ref<UI_CombatInstructionManager> hints = UI_CombatInstructionManager::FindInstance()) {
        hints->ClearAllCombatInstructions(0);
        hints->ClearAllCombatInstructions(1);
    }
}

void ShowMapIndicator_QuestCheck::Describe(Type<ShowMapIndicator_QuestCheck>& type) {
    type.Field("_questToCheck", &ShowMapIndicator_QuestCheck::_questToCheck)
        .Field("_extraWait", &ShowMapIndicator_QuestCheck::_extraWait);
}

// With no quest manager the quest counts as not done, so nothing is shown.
bool ShowMapIndicator_QuestCheck::QuestReady() const {
    const Ref<QuestManager> quests = QuestManager::FindInstance();
    return quests && quests->CheckQuestDone(_questToCheck);
}

void ShowMapIndicator_QuestCheck::ShowIndicator() {
    if (_extraWait) {
        StartRoutine(CheckAfterWaiting());
    } else if (QuestReady()) {
        StartRoutine(Indicate());
    }
}

// The quest is asked about after the wait, so one finished meanwhile still counts. Indicate then
// waits _waitTime again in real time: a value of 3 gives about 6 seconds in all at normal speed.
Routine ShowMapIndicator_QuestCheck::CheckAfterWaiting() {
    co_await Seconds(_waitTime);
    if (QuestReady()) StartRoutine(Indicate());
}

} // namespace TVX
