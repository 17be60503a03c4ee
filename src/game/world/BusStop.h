#pragma once

#include <array>
#include <string>

#include "game/combat/InteractEntity.h"
#include "game/enemies/arena/PlayersInsideTrigger.h"

namespace TVX {

/// The world end of the bus network: holding the button at an unlocked stop opens that player's travel menu. Travel is
/// offered once two stops are known, and never while an arena holds the screen.
class BusStop : public InteractEntity {
public:
    /// The stops that a stop may be authored as.
    static constexpr std::array<const char*, 7> stopNames{
        "Bus Stop Midtown School Front Gate", "Bus Stop Midtown Mall Entrance", "Bus Stop Downtown Transit Center",
        "Bus Stop Downtown City Streets",     "Bus Stop Uptown Shopping Area",  "Bus Stop Beach Homes",
        "Bus Stop Vodazaze Tower Entrance"};

    static void Describe(Type<BusStop>& type);
    static bool AreMinimumNumberOfBusStopsUnlockedForUse();

    /// Only while it is known, another stop is known too, and no arena holds the screen. The prompt's re-arming
    /// cannot lift that.
    bool CanInteract() const override { return _canInteract && IsOpenForTravel(); }
    InteractEntityType InteractType() const override { return InteractEntityType::Bus; }
    /// Opens the menu without running the base use: no events fire and the stop stays armed.
    void Interact(int playerID, bool& successfulInteract) override;
    void Interact(CombatEntity& fighter, bool& successfulInteract) override;

    const std::string& UniqueName() const { return m_UniqueName; }
    bool IsUnlocked() const;
    bool IsOpenForTravel() const;

private:
    void Awake() override;
    void Update() override;
    void Check() override;

    std::string m_UniqueName;
};

/// Walking past a stop makes it known for good.
class BusStopDiscoveryTrigger : public PlayersInsideTrigger {
public:
    static void Describe(Type<BusStopDiscoveryTrigger>& type);

private:
    void Created() override;
    void RequiredPlayersAreInside(const std::vector<Ref<SceneObject>>& playersInside, int triggeredCount) override;

    Ref<BusStop> m_BusStopToUnlock;
};

} // namespace TVX
