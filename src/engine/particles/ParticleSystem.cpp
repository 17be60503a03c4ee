/*
 * Runs a particle system as a clock that emits and a list of particles that move, age and are
 * drawn. LateUpdate, or Simulate with steps of its own, calls Step, which moves the old particles
 * and then lets RunEmission add new ones. The emission state and the pause flag are separate: Stop
 * ends emission while particles live on, and Pause freezes both. Local particles are stored in the
 * object's space and placed when drawn, World ones are stored in world space, and PlacementOf
 * hides the difference from trails and drawing.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <utility>

#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/particles/internal/ParticleRandom.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

float FactorAt(const Curve& curve, float life) {
    return curve.Keys().empty() ? 1 : curve.Evaluate(life);
}

Vec2 Heading(float degrees) {
    if (degrees == 0) return {1, 0};
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

/// Turns `v` by the angle of the unit vector `heading`.
Vec2 Turned(Vec2 v, Vec2 heading) {
    return {v.x * heading.x - v.y * heading.y, v.x * heading.y + v.y * heading.x};
}

// Runs from 0 at birth towards 1, where MoveParticles removes the particle. The lifetime must not
// be zero; see the floor in Emit.
float LifeOf(const ParticleSystem::Particle& particle) {
    return particle.age / particle.lifetime;
}

} // namespace

REGISTER_TYPE(ParticleSystem, Renderer);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Order(kEffectsOrder)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("realTime", &ParticleSystem::realTime)
        .Field("duration", &ParticleSystem::duration)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("space", &ParticleSystem::space)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("rateOverDistance", &ParticleSystem::rateOverDistance)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("direction", &ParticleSystem::direction)
        .Field("radial", &ParticleSystem::radial)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("frames", &ParticleSystem::frames)
        .Field("randomFrame", &ParticleSystem::randomFrame)
        .Field("alignToVelocity", &ParticleSystem::alignToVelocity)
        .Field("trail", &ParticleSystem::trail)
        .Method("Play", [](ParticleSystem& system) { system.Play(); })
        .Method("Pause", [](ParticleSystem& system) { system.Pause(); })
        .Method("Stop", [](ParticleSystem& system) { system.Stop(); })
        .Method("Clear", [](ParticleSystem& system) { system.Clear(); });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play(Children::Skip);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(Children::Skip);
    Clear(Children::Skip);
}

template <class Action>
void ParticleSystem::ForEachSystem(Children children, Action action) {
    if (children == Children::Skip) return action(*this);
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(Children children) {
    ForEachSystem(children, [](ParticleSystem& system) {
        if (!system.IsEnabled() || !system.GetObject().ActiveInHierarchy()) return;
        // The pause is lifted first. A system that is still emitting then just goes on, and so
        // does one that was paused while its last particles flew. A stopped system, or a spent one
        // that was not paused, starts anew.
        const bool wasPaused = std::exchange(system._paused, false);
        if (system._emission == Emission::Stopped || (system._emission == Emission::Spent && !wasPaused))
            system.Restart();
    });
}

void ParticleSystem::Pause(Children children) {
    ForEachSystem(children, [](ParticleSystem& system) { system._paused = system.IsAlive(Children::Skip); });
}

void ParticleSystem::Stop(Children children) {
    ForEachSystem(children, [](ParticleSystem& system) {
        system._emission = Emission::Stopped;
        system._paused = false;
    });
}

void ParticleSystem::Clear(Children children) {
    ForEachSystem(children, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, Children children) {
    ForEachSystem(children, [seconds](ParticleSystem& system) {
        if (!system.IsAlive(Children::Skip)) system.Play(Children::Skip);
        // Rounding up keeps each step at or under one frame, and 0 seconds make no steps, so
        // nothing is divided by zero. At 60 frames a second, 0.51 seconds make 31 steps of about
        // 0.0165.
        const int steps = CeilToInt(seconds * kFramesPerSecond);
        for (int i = 0; i < steps; ++i) system.Step(seconds / static_cast<float>(steps));
        system.Pause(Children::Skip);
    });
}

bool ParticleSystem::IsAlive(Children children) const {
    if (_emission == Emission::Running || !_particles.empty()) return true;
    if (children == Children::Skip) return false;
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->IsAlive(Children::Skip); });
}

void ParticleSystem::Restart() {
    _emission = Emission::Running;
    // A delay counts up from below zero; RunEmission emits nothing until the clock passes 0.
    _time = -startDelay;
    _owed = 0;
    _lastPosition.reset();
}

void ParticleSystem::LateUpdate() {
    const float seconds = realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!_paused && seconds > 0) Step(seconds);
}

// Moving comes first so that new particles are drawn at age 0 where they were emitted, and so that
// dead ones make room under maxParticles.
void ParticleSystem::Step(float seconds) {
    if (!_particles.empty()) MoveParticles(seconds);
    if (_emission == Emission::Running) RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    const SceneObject& object = GetObject();
    // Local velocities are in the object's axes, so world up is put in them too. For an object
    // turned 90 degrees anticlockwise this is {1, 0}, and a fall along its -x is straight down.
    const Vec2 up = space == Space::Local ? Vec2(object.Right().y, object.Up().y) : Vec2(0, 1);
    const Vec2 fall = up * -gravity * seconds;
    // The exponential makes drag independent of the step: two steps of half the length keep the
    // same share as one.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (trail.time <= 0) return;
    // Trail points are taken in world space, so the trail of a Local particle also shows the
    // object's own motion.
    const Placement2D emitter = EmitterPlacement();
    for (Particle& particle : _particles) {
        particle.trail.Advance(PlacementOf(particle, emitter).origin, seconds, trail.time);
    }
}

void ParticleSystem::RunEmission(float seconds) {
    const float from = std::exchange(_time, _time + seconds);
    const Vec2 position = Position();
    const float moved = glm::distance(_lastPosition.value_or(position), position);
    // Updated during the delay too, so that distance covered while waiting does not emit particles
    // afterwards.
    _lastPosition = position;
    if (_time <= 0) return;

    FireBursts(from, _time);
    // Whole particles are emitted and the fraction is carried over: 10 a second in steps of 0.016
    // owe 0.16 each time, so the seventh step emits one and keeps 0.12. The cap bounds the count
    // after a long step or jump.
    _owed = std::min(_owed + rateOverTime * seconds + rateOverDistance * moved, static_cast<float>(maxParticles));
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(static_cast<int>(whole));

    if (!looping && !HasMoreToEmit()) {
        _emission = Emission::Spent;
    } else if (looping && _time >= duration) {
        // Carries the overshoot into the next round and fires what falls within it: with a
        // duration of 1, a clock at 1.02 becomes 0.02, and a burst at 0 fires in the same step.
        _time = duration > 0 ? std::fmod(_time, duration) : 0;
        FireBursts(0, _time);
    }
}

// The span includes its start but not its end, so a burst on the border of two steps fires once,
// in the later one. After a delay `from` is negative, which still catches a burst at 0.
void ParticleSystem::FireBursts(float from, float until) {
    for (const Burst& burst : bursts) {
        if (burst.time >= from && burst.time < until) Emit(burst.count);
    }
}

bool ParticleSystem::HasMoreToEmit() const {
    if (!emissionEnabled) return false;
    // A burst at exactly _time has not fired yet, as FireBursts leaves out the end of its span.
    if (std::ranges::any_of(bursts, [this](const Burst& burst) { return burst.time >= _time; })) return true;
    // One that only bursts need not wait out its duration.
    return _time < duration && (bursts.empty() || rateOverTime > 0 || rateOverDistance > 0);
}

void ParticleSystem::Emit(int count) {
    count = std::min(count, maxParticles - ParticleCount());
    if (!emissionEnabled || count <= 0) return;
    RandomStream& random = ParticleRandom::Get().stream;
    const Placement2D emitter = EmitterPlacement();
    for (int i = 0; i < count; ++i) {
        Particle& particle = _particles.emplace_back();
        particle.position = shape.Draw(random);
        Vec2 heading = Heading(direction.Draw(random));
        if (radial) heading = Turned(heading, Normalized(particle.position));
        particle.velocity = heading * startSpeed.Draw(random);
        // The floor of half a frame keeps LifeOf from dividing by zero, and is short enough to be
        // over at the next full step.
        particle.lifetime = std::max(startLifetime.Draw(random), Time::UnscaledDeltaTime() / 2);
        particle.size = startSize.Draw(random);
        particle.degrees = startRotation.Draw(random);
        particle.spin = spin.Draw(random);
        particle.color = startColor;
        if (randomFrame) particle.frame = random.Range(0, Count(frames.sprites));
        particle.right = emitter.right;
        particle.up = emitter.up;
        if (space == Space::Local) continue;
        particle.position = emitter.Apply(particle.position);
        // A velocity is turned and scaled but not moved, so the emitter's origin stays out of it.
        // With a scale of 2, a speed of 3 becomes 6.
        particle.velocity = emitter.right * particle.velocity.x + emitter.up * particle.velocity.y;
    }
}

Placement2D ParticleSystem::EmitterPlacement() const {
    const SceneObject& object = GetObject();
    const Vec3 scale = drawnByCanvas ? object.Scale() : object.LocalScale();
    return {Position(), object.Right() * scale.x, object.Up() * scale.y};
}

Placement2D ParticleSystem::PlacementOf(const Particle& particle, const Placement2D& emitter) const {
    const bool isLocal = space == Space::Local;
    const Placement2D axes =
        isLocal ? Placement2D{{}, emitter.right, emitter.up} : Placement2D{{}, particle.right, particle.up};
    Vec2 heading = Heading(particle.degrees);
    if (alignToVelocity) {
        const Vec2 velocity = particle.velocity;
        // The axes are applied at the end, so a world velocity has to be brought into them first;
        // otherwise it would be turned twice.
        const Vec2 own = isLocal ? velocity : Vec2(glm::dot(velocity, axes.right), glm::dot(velocity, axes.up));
        if (const Vec2 flight = Normalized(own); flight != Vec2()) heading = Turned(heading, flight);
    }
    heading *= particle.size * FactorAt(sizeOverLife, LifeOf(particle));
    // Up is the heading turned a quarter anticlockwise, {2, 0} giving {0, 2}, so both carry the
    // size.
    return {isLocal ? emitter.Apply(particle.position) : particle.position, axes.Apply(heading),
            axes.Apply({-heading.y, heading.x})};
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    const Placement2D emitter = EmitterPlacement();
    if (trail.time > 0) DrawTrails(list, emitter);

    const Material& material = *GetMaterial();
    const int frameCount = material.mainTexture ? 0 : Count(frames.sprites);
    for (const Particle& particle : _particles) {
        const float life = LifeOf(particle);
        // With 4 frames a life of 0.5 picks frame 2; a life of 1 would give 4, which the limit
        // below brings back to 3.
        const int frame = randomFrame ? particle.frame : static_cast<int>(life * static_cast<float>(frameCount));
        const Sprite* sprite = frameCount > 0 ? frames.sprites[std::min(frame, frameCount - 1)] : material.sprite;
        const Paint paint{sprite ? sprite->GetTexture() : material.mainTexture, &material};
        const SpritePatch patch =
            sprite ? SpritePatch{sprite->Area(), sprite->Uv()} : SpritePatch{{-0.5f, -0.5f, 1, 1}, kWholeTexture};
        list.AddPatch(paint, patch, list.Snap(PlacementOf(particle, emitter), patch.area.Min()),
                      particle.color * colorOverLife.Evaluate(life));
    }
}

void ParticleSystem::DrawTrails(DrawList& list, const Placement2D& emitter) const {
    for (const Particle& particle : _particles) {
        // Tints the whole trail by the particle's age, while colorOverTrail varies along it.
        const Color tint = trail.colorOverLife.Evaluate(LifeOf(particle));
        particle.trail.Draw(list, PlacementOf(particle, emitter).origin,
                            {{}, kWholeTexture, trail.width, trail.widthOverTrail, trail.colorOverTrail, tint});
    }
}

} // namespace engine
