#pragma once

#include <vector>

#include "game/combat/hits/PropAttacker.h"
#include "game/core/Game.h"

namespace TVX {

class Player;
class RoveruMatterCrusherHandler;

/// Raises a wall on either side of a player when Roveru's crusher clip begins and, at its slam, drives the two
/// together until they meet where the player stood. In her last phase a second pair closes on the other player.
class RoveruMatterCrusherController : public Component {
public:
    enum class eCrusherState { Start, Slam };

    static void Describe(Type<RoveruMatterCrusherController>& type);

    /// For the content check: its walls find it by its object's name.
    void Check() override;
    void StartMatterCrusher(int phase);
    void SlamMatterCrusher();
    /// Removes every wall in play, and the controller rests.
    void DestroyAllWalls();
    bool IsActive() const { return m_bActive; }
    eCrusherState CrusherState() const { return m_CrusherState; }
    Ref<RoveruMatterCrusherHandler> Wall(int pair, bool left) const;

    float MatterCrusherDistance = 2;
    /// Added to the walls' speed once a frame during the slam.
    float MatterCrusherSlamSpeed = 1;
    Ref<Template> MatterCrusherLeftTemplate;
    Ref<Template> MatterCrusherRightTemplate;
    Ref<Template> MatterCrusherHitTemplate;

private:
    struct Pair {
        Ref<Player> target;
        Ref<RoveruMatterCrusherHandler> left;
        Ref<RoveruMatterCrusherHandler> right;
        Vec3 meeting{};
    };

    void Update() override;
    void OnDisable() override { DestroyAllWalls(); }

    void CreatePair(Pair& pair, Ref<Player> target) const;
    /// Moves a pair one frame closer; true when it has met and is gone.
    bool StepPair(Pair& pair) const;
    static void DestroyPair(Pair& pair);

    Pair _pair1;
    Pair _pair2;
    float m_fSlamSpeed = 0;
    eCrusherState m_CrusherState = eCrusherState::Start;
    bool m_bActive = false;
};

/// One wall of the crusher: it pushes harmlessly while it waits and, once the slam starts, hits as hard as it is set.
class RoveruMatterCrusherHandler : public Component, public PropAttacker {
public:
    enum class eMatterCrusherSide { Left, Right };

    static void Describe(Type<RoveruMatterCrusherHandler>& type);

    void SetSlamDamage();
    Vec3 Origin() const { return m_vOrigin; }

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }

    eMatterCrusherSide MatterCrusherSide = eMatterCrusherSide::Left;
    Ref<Template> _MatterCrusherTemplate;
    int SlamDamage = 10;
    ReactionType StandHitReaction = ReactionType::Slammed;
    ReactionType AirHitReaction = ReactionType::Slammed;
    ReactionType GroundedHitReaction = ReactionType::Slammed;
    SharedDamageInfo m_DamageInfo;

private:
    static constexpr float kWaitingPush = 10;

    void Awake() override;
    void OnDestroy() override;

    Ref<RoveruMatterCrusherController> m_MatterCrusherController;
    Ref<SceneObject> m_MatterCrusherObject;
    Vec3 m_vOrigin{};
};

} // namespace TVX
