#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

class TVX_Event;

/// Where the players of a room start: its first child for the first player, its second for the second.
class PlayerSpawnPoint : public Component {
public:
    static void Describe(Type<PlayerSpawnPoint>& type);

    /// Until its event has fired.
    virtual bool IsAvailable() const;
    bool FaceRight() const { return m_faceRight; }
    const std::vector<Vec3>& Points() const { return m_spawnPoints; }

private:
    void Awake() override;
    void Check() override;

    std::vector<Vec3> m_spawnPoints;
    Ref<TVX_Event> m_unavailableIfFiredEvent;
    bool m_faceRight = true;
};

} // namespace TVX
