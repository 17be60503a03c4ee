/*
 * Ties a stop in the world to the travel network kept in BusStopData, under the stop's unique
 * name. Each frame the stop works out afresh whether it may be used, and a use by player 0 or 1
 * opens that player's menu. The discovery trigger writes to the same BusStopData, so a stop it
 * unlocks becomes usable at the stop's next update.
 */
#include "game/world/BusStop.h"

#include <algorithm>

#include "engine/types/Type.h"
#include "engine/ui/text/TextField.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/menus/busstop/UI_BusStopMenuManager.h"
#include "game/persistence/map/BusStopData.h"
#include "game/player/Player.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {

REGISTER_TYPE(BusStop, InteractEntity);
REGISTER_TYPE(BusStopDiscoveryTrigger, PlayersInsideTrigger);

void BusStop::Describe(Type<BusStop>& type) {
    type.Field("m_UniqueName", &BusStop::m_UniqueName);
}

bool BusStop::AreMinimumNumberOfBusStopsUnlockedForUse() {
    const Ref<BusStopData> buses = BusStopData::instance();
    // A single known stop would have only itself as a destination: a count of 1 gives false, 2
    // gives true. Without BusStopData the answer is false as well.
    return buses && buses->UnlockedStopCount() > 1;
}

bool BusStop::IsUnlocked() const {
    const Ref<BusStopData> buses = BusStopData::instance();
    return buses && buses->IsStopUnlocked(m_UniqueName);
}

bool BusStop::IsOpenForTravel() const {
    return !ScreenLock::Instance() && IsUnlocked() && AreMinimumNumberOfBusStopsUnlockedForUse();
}

void BusStop::Awake() {
    InteractEntity::Awake();
    _howLongToHold = kHoldToUse;
    _color_interactiveSymbol_alphaMax = 1;
    SetFillPercentage();
    _canInteract = IsUnlocked();
}

void BusStop::Check() {
    // Comparing a const char* with a std::string compares the characters, so the name must match
    // an entry exactly, case and spaces included.
    if (std::ranges::find(stopNames, m_UniqueName) == stopNames.end())
        GetObject().Source().Fail(fmt::format("'{}' is none of the bus network's stops", m_UniqueName));
}

void BusStop::Update() {
    const bool travel = AreMinimumNumberOfBusStopsUnlockedForUse();
    // Set before the base update, which works from this flag. CanInteract() tests
    // IsOpenForTravel() again, so a flag raised later in the frame still cannot open a closed
    // stop.
    _canInteract = IsOpenForTravel();
    InteractEntity::Update();
    // With nowhere else to go the stop offers nothing.
    if (_interactSymbol) _interactSymbol->GetObject().SetActive(travel && _interactSymbol->GetObject().ActiveSelf());
    // This can only hide: text that is already inactive stays inactive even when travel is
    // possible.
    if (const Ref<SceneObject> text = ObjectOf(_promptText)) text->SetActive(travel && text->ActiveSelf());
    if (CanInteract()) Update_ButtonHold();
}

void BusStop::Interact(int playerID, bool& successfulInteract) {
    successfulInteract = false;
    if (!CanInteract()) return;
    const Ref<UI_BusStopMenuManager> menus = UI_BusStopMenuManager::instance();
    if (!menus || playerID < 0 || playerID > 1) return;
    menus->OpenMenu(playerID == 0 ? UI_BusStopMenuManager::PlayerNum::One : UI_BusStopMenuManager::PlayerNum::Two);
    successfulInteract = true;
}

void BusStop::Interact(CombatEntity& fighter, bool& successfulInteract) {
    successfulInteract = false;
    // A fighter that is not a Player makes the cast null, and the result stays false.
    if (const auto* player = dynamic_cast<Player*>(&fighter)) Interact(player->PlayerID(), successfulInteract);
}

void BusStopDiscoveryTrigger::Describe(Type<BusStopDiscoveryTrigger>& type) {
    type.Field("m_BusStopToUnlock", &BusStopDiscoveryTrigger::m_BusStopToUnlock);
}

void BusStopDiscoveryTrigger::Created() {
    // A stop already known needs no finding.
    if (!m_BusStopToUnlock || m_BusStopToUnlock->IsUnlocked()) GetObject().SetActive(false);
}

void BusStopDiscoveryTrigger::RequiredPlayersAreInside(const std::vector<Ref<SceneObject>>& /*playersInside*/,
                                                       int /*triggeredCount*/) {
    // The stop may have become known since Created() ran, so its state is tested again here.
    if (!GetObject().ActiveInHierarchy() || !m_BusStopToUnlock || m_BusStopToUnlock->IsUnlocked()) return;
    BusStopData::instance()->UnlockBusStop(m_BusStopToUnlock->UniqueName());
}

} // namespace TVX
