/*
 * Gathers the players standing in a volume and reports when there are enough of them. FixedUpdate
 * empties the list and the enter and stay callbacks refill it through Count, so a player who
 * leaves is simply not added again. ScreenLockDefaultStarter uses the report to start its arena's
 * battle.
 */
#include "game/enemies/arena/PlayersInsideTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {

REGISTER_TYPE(PlayersInsideTrigger);

void PlayersInsideTrigger::Describe(Type<PlayersInsideTrigger>& type) {
    type.Field("m_RequiredPlayers", &PlayersInsideTrigger::m_RequiredPlayers)
        .Field("m_TriggerOnlyOnce", &PlayersInsideTrigger::m_TriggerOnlyOnce);
}

void PlayersInsideTrigger::Count(Collider& other) {
    if (m_TriggerOnlyOnce && m_TriggeredCount > 0) return;
    SceneObject& object = other.GetObject();
    if (object.Tag() != "Player" || !object.GetComponent<Player>()) return;
    // A player with several colliders arrives here once for each, but is listed only once.
    if (!Contains(m_PlayersInside, &object)) m_PlayersInside.push_back(object);
    // The qualified name is needed because the member Count hides the free function. Once the
    // number is reached, each further callback in the same step reports again: with One required
    // and two players inside, that is at least two reports a step.
    if (::engine::Count(m_PlayersInside) < Required()) return;
    ++m_TriggeredCount;
    RequiredPlayersAreInside(m_PlayersInside, m_TriggeredCount);
    m_RequiredPlayersAreInsideEvent.Invoke(m_PlayersInside, m_TriggeredCount);
}

int PlayersInsideTrigger::Required() const {
    switch (m_RequiredPlayers) {
        case RequiredPlayers::All: {
            // Asked anew on each call, so when one of two players dies, the survivor alone is
            // enough.
            const Ref<PlayerManager> players = PlayerManager::FindInstance();
            return players ? players->GetNumberOfAlivePlayers() : 1;
        }
        case RequiredPlayers::One: return 1;
        case RequiredPlayers::Two: return 2;
    }
    return 1;
}

REGISTER_TYPE(ScreenLockDefaultStarter, PlayersInsideTrigger);

void ScreenLockDefaultStarter::Describe(Type<ScreenLockDefaultStarter>& type) {
    type.Field("m_ScreenLock", &ScreenLockDefaultStarter::m_ScreenLock);
}

void ScreenLockDefaultStarter::Check() {
    // Its one try may come before the arena's initial delay is over, and the arena would never start.
    if (TriggersOnlyOnce()) GetObject().Source().Fail("an arena's start volume must not trigger only once");
}

void ScreenLockDefaultStarter::Created() {
    // An arena assigned in the data wins; the search through the parents is only the fallback.
    if (!m_ScreenLock) m_ScreenLock = GetComponentInParent<ScreenLock>();
    if (!m_ScreenLock) {
        Log::Error("ScreenLockDefaultStart on {} not set up correctly. No ScreenLock set or found.", Name());
    }
}

void ScreenLockDefaultStarter::RequiredPlayersAreInside(const std::vector<Ref<SceneObject>>& playersInside,
                                                        int /*triggeredCount*/) {
    // Keeps StartBattle's answer, so a refusal leaves the flag false and a success ends the
    // attempts.
    if (m_ScreenLock && !m_bStartedScreenLock) m_bStartedScreenLock = m_ScreenLock->StartBattle(&playersInside);
}

} // namespace TVX
