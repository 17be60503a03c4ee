#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/particles/Ribbon.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Whether a call also reaches the systems on the active objects below.
enum class Children { Include, Skip };

/// Emits, moves and draws flat particles in the plane of x and y. It is its own renderer.
class ParticleSystem : public Renderer {
public:
    /// Local particles move and turn with the object; World ones stay behind.
    enum class Space { Local, World };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 1;
        float degrees = 0;
        float spin = 0;
        Color color;
        int frame = 0;
        /// The object's axes when it was emitted.
        Vec2 right;
        Vec2 up;
        Ribbon trail;
    };

    static void Describe(Type<ParticleSystem>& type);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

    /// Goes on after a pause, or starts from the beginning if it is not emitting. Live particles stay.
    void Play(Children children = Children::Include);
    void Pause(Children children = Children::Include);
    /// Ends the emission; live particles play out.
    void Stop(Children children = Children::Include);
    void Clear(Children children = Children::Include);
    /// Plays that much further at once, and pauses.
    void Simulate(float seconds, Children children = Children::Include);

    /// True while it has particles or may yet emit some.
    bool IsAlive(Children children = Children::Include) const;
    bool IsPlaying() const { return !_paused && IsAlive(Children::Skip); }
    bool IsPaused() const { return _paused; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    std::span<Particle> Particles() { return _particles; }

    bool playOnAwake = true;
    bool looping = false;
    /// Runs on while the game's time stands still.
    bool realTime = false;
    /// Of one round of emission, in seconds.
    float duration = 1;
    float startDelay = 0;
    Space space = Space::Local;

    bool emissionEnabled = true;
    /// Particles a second, and for each unit that the object moves.
    float rateOverTime = 0;
    float rateOverDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 500;
    EmitterShape shape;

    FloatRange startLifetime = 0.5f;
    FloatRange startSpeed = 0;
    /// In degrees anticlockwise from the right or, if `radial`, from the line out of the shape's centre.
    FloatRange direction{0, 360};
    bool radial = false;
    /// Times the sprite's own size; in units without a sprite.
    FloatRange startSize = 1;
    FloatRange startRotation = 0;
    /// Degrees a second.
    FloatRange spin = 0;
    Color startColor;

    /// Downward, in units a second squared.
    float gravity = 0;
    /// The part of its speed that a particle loses in a second, as a rate.
    float drag = 0;
    /// Factors by a particle's age from 0 to 1. An empty curve counts as 1.
    Curve sizeOverLife;
    Gradient colorOverLife;

    /// Played once over a particle's life, unless `randomFrame` gives each particle one of them to keep.
    SpriteFrames frames;
    bool randomFrame = false;
    /// Turns a particle's right side the way that it flies.
    bool alignToVelocity = false;
    ParticleTrail trail;

private:
    enum class Emission { Stopped, Running, Spent };

    template <class Action>
    void ForEachSystem(Children children, Action action);
    void Restart();
    void Step(float seconds);
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void FireBursts(float from, float until);
    bool HasMoreToEmit() const;
    void Emit(int count);
    Placement2D EmitterPlacement() const;
    Placement2D PlacementOf(const Particle& particle, const Placement2D& emitter) const;
    void DrawTrails(DrawList& list, const Placement2D& emitter) const;

    std::vector<Particle> _particles;
    Emission _emission = Emission::Stopped;
    bool _paused = false;
    /// Within this round; negative during the start delay.
    float _time = 0;
    /// The fraction of a particle that the rates have yet to emit.
    float _owed = 0;
    /// Empty until the first step, so that being put in place does not count as moving.
    std::optional<Vec2> _lastPosition;
};

} // namespace engine
