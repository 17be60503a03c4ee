#pragma once

#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/combat/hits/PropAttacker.h"
#include "game/core/Game.h"

namespace engine {
class NavObstacle;
class RigidBody;
} // namespace engine

namespace TVX {

/// Two walls, left and right of the play area, that slide together and apart on the physics step, pushing the fighters
/// in between. A fighter knocked against one makes them pause; meeting, they may kill every player. Scene triggers
/// and events start the closing and the opening. While they stand fully open, paths go round them.
class WallCrusher : public Component, public PropAttacker {
public:
    enum class State { FullyOpen, Closing, WallHit, SlamClose, FullyClose, Opening };

    static void Describe(Type<WallCrusher>& type);

    void StartClosing();
    void StartOpening();
    /// A fighter bounced off one of the walls: a closing pauses for a while.
    void WallHitPause();
    /// Places both walls for an opening from 0 (closed) to 1 (open).
    void SetWall(float fPercentOpen);
    void SetWall() { SetWall(_CurrentOpenPercentage); }

    State CurrentState() const { return _CurrentState; }
    float CurrentOpenPercentage() const { return _CurrentOpenPercentage; }

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }

private:
    void Start() override;
    void FixedUpdate() override;
    void Check() override;

    /// Cuts each wall's box out of the ground where it stands open; a moving wall cuts nothing.
    void CutWallsFromGround();
    void UpdateCuts();

    void CloseFully();
    void OpenFully();
    static void PlaceWall(RigidBody& wall, float x);

    SceneEvent m_onWallFullyClose;
    SceneEvent m_onWallFullyOpen;
    Ref<RigidBody> _Rigidbody_WallLeft;
    Ref<RigidBody> _Rigidbody_WallRight;
    /// 1 open, 0 closed.
    float _CurrentOpenPercentage = 1;
    /// Each wall's sideways distance from the middle when closed, and when open.
    float _MinWallOpen = 1;
    float _MaxWallOpen = 8;
    /// The speeds come from the durations.
    bool _UseDuration = false;
    /// Seconds for a full close and a full open.
    float _CloseDuration = 60;
    float _OpenDuration = 1;
    /// Shares of the full opening per second.
    float _CloseSpeed = 0.05f;
    float _OpenSpeed = 1;
    /// Seconds.
    float _PauseTimeForWallHit = 1;
    float _PauseTimeForWallHit_Countdown = 1;
    bool _AllPlayerDieWhenClose = false;
    SharedDamageInfo _DamageInfoToPlayer;
    State _CurrentState = State::FullyOpen;
    std::vector<Ref<NavObstacle>> _wallCuts;
};

} // namespace TVX
