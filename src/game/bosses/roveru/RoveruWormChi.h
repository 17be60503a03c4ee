#pragma once

#include <functional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Routine.h"
#include "game/core/Game.h"

namespace engine {
class TrailRenderer;
}

namespace TwoP5 {
class SortProxy;
}

namespace TVX {

class Player;
class RoveruEntity;
class RoveruWormChiDetector;
class RoveruWormChiHandler;

/// The glowing trail that Roveru sends along the floor. Its head wanders towards a player and every half unit leaves
/// a mine behind; touching one sets off a chain of explosions along the trail both ways, one mine a step.
class RoveruWormChiController : public Component {
public:
    static void Describe(Type<RoveruWormChiController>& type);

    void StartWormChi(Vec3 position, int phase);
    void BurstWormChi();
    void PlayerDetectedHandler(RoveruWormChiDetector& mine, Player& player);
    bool IsActive() const { return m_bActive; }
    void CleanupWormChi() {}
    Ref<Player> TargetPlayer() const { return m_TargetPlayer; }
    Ref<RoveruWormChiHandler> Trail() const { return m_WormChiTrail; }
    const std::vector<Ref<RoveruWormChiDetector>>& Mines() const { return m_WormChiDetectors; }
    bool IsExploding() const { return _explosion.IsRunning(); }

    float WormChiSpeed = 5;
    float WormChiZSpeedMultiplier = 0.7f;
    /// The chance in each frame that the head aims at the player anew.
    float WormChiAccuracy = 0.5f;
    float TrailNodeSpacing = 0.5f;
    float TrailSpeedVariance = 0.25f;
    /// Degrees.
    float TailSegmentJitterAngle = 8;
    float ExplosionSequenceDelay = 0.1f;
    Ref<Template> WormChiTrail;
    Ref<Template> WormChiExplosion;
    Ref<Template> WormChiDetector;

private:
    static constexpr float kShortestSpacing = 0.1f;

    void Start() override;
    void Update() override;

    void StepHead();
    void LayMine(Vec3 at);
    Routine Explode(int first);
    void ExplodeMine(int index);
    float Spacing() const { return std::max(TrailNodeSpacing, kShortestSpacing); }

    Ref<RoveruWormChiHandler> m_WormChiTrail;
    std::vector<Ref<RoveruWormChiDetector>> m_WormChiDetectors;
    Ref<Player> m_TargetPlayer;
    bool m_bActive = false;
    float m_LengthSinceLastNode = 0;
    Ref<RoveruEntity> _roveruEntity;
    Vec3 m_vLastDir{};
    RoutineHandle _explosion;
};

/// One mine of the trail: a trigger that tells the controller which player stepped on it.
class RoveruWormChiDetector : public Component {
public:
    using PlayerDetectedHandler = std::function<void(RoveruWormChiDetector& sender, Player& player)>;

    static void Describe(Type<RoveruWormChiDetector>& type);

    void TriggerPlayerDetected(Player& player);

    /// Empty while nobody listens.
    PlayerDetectedHandler PlayerDetected;
    EventPath _hitSFX;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The visible trail and its head.
class RoveruWormChiHandler : public Component {
public:
    static void Describe(Type<RoveruWormChiHandler>& type);

    void Burst();
    void Fade(float duration);
    void SetTrailDuration(float seconds);

    Ref<engine::TrailRenderer> _trail;
    float FadeDuration = 0.5f;

private:
    Routine CoFade(float duration);
};

/// Marks the object of the worm's trail.
class RoveruWormChiTrail : public Component {
public:
    static void Describe(Type<RoveruWormChiTrail>& type);
};

/// Sorts a trail with the sprite that it follows, and keeps it hidden for a moment after it is switched on, so that
/// a trail taken from the pool draws no streak from where it was last.
class RoveruWormChiTrailSortingHandler : public Component {
public:
    static void Describe(Type<RoveruWormChiTrailSortingHandler>& type);

    Ref<TwoP5::SortProxy> sortProxy() const { return _sortProxy; }
    int sortOffset() const { return _sortOffset; }
    Ref<TrailRenderer> trailRenderer() const { return _trailRenderer; }
    float trailDelay() const { return std::max(_trailDelay, 0.0f); }

    Ref<TwoP5::SortProxy> _sortProxy;
    int _sortOffset = 0;
    Ref<TrailRenderer> _trailRenderer;
    float _trailDelay = 0.05f;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Routine ShowAfterDelay();
};

} // namespace TVX
