#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

class ScreenLock;

/// A volume that reports, every physics step, when enough players stand inside it.
class PlayersInsideTrigger : public Component {
public:
    /// `All` is every living player.
    enum class RequiredPlayers { All, One, Two };

    static void Describe(Type<PlayersInsideTrigger>& type);

    /// The players inside, and how many times the volume has fired.
    Event<const std::vector<Ref<SceneObject>>&, int> m_RequiredPlayersAreInsideEvent;

protected:
    void Start() override { Created(); }
    virtual void Created() {}
    virtual void RequiredPlayersAreInside(const std::vector<Ref<SceneObject>>& /*playersInside*/,
                                          int /*triggeredCount*/) {}

private:
    void FixedUpdate() override { m_PlayersInside.clear(); }
    void OnTriggerEnter(Collider& other) override { Count(other); }
    void OnTriggerStay(Collider& other) override { Count(other); }

    void Count(Collider& other);
    int Required() const;

protected:
    bool TriggersOnlyOnce() const { return m_TriggerOnlyOnce; }

private:
    std::vector<Ref<SceneObject>> m_PlayersInside;
    RequiredPlayers m_RequiredPlayers = RequiredPlayers::All;
    bool m_TriggerOnlyOnce = false;
    int m_TriggeredCount = 0;
};

/// Starts its arena once the players are inside; a refused start is tried again at the next step.
class ScreenLockDefaultStarter : public PlayersInsideTrigger {
public:
    static void Describe(Type<ScreenLockDefaultStarter>& type);

private:
    void Check() override;
    void Created() override;
    void RequiredPlayersAreInside(const std::vector<Ref<SceneObject>>& playersInside, int triggeredCount) override;

    Ref<ScreenLock> m_ScreenLock;
    bool m_bStartedScreenLock = false;
};

} // namespace TVX
