#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"
#include "game/space/entity/Entity.h"

namespace engine {
class Animator;
class Collider;
class SpriteRenderer;
} // namespace engine

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {
using TwoP5::SpriteComponent;

/// Fades a room's background sprites to a colour, holds, and fades them back.
class BackgroundColorChanger : public Component {
public:
    enum class State {
        AtStandardColor,
        FadingToNewColor,
        AtNewColor,
        FadingToOldColor,
        WaitingToGoBackToOldColor,
        MAX
    };

    static void Describe(Type<BackgroundColorChanger>& type);

    void StartFadingToNewColor();
    void StartFadingToPreviousColor() { _currentState = State::FadingToOldColor; }
    void SetColorByPercentage(float percent);
    void SetColorByPercentage() { SetColorByPercentage(_currentPercent); }

    State CurrentState() const { return _currentState; }
    float CurrentPercent() const { return _currentPercent; }

private:
    void FixedUpdate() override;

    std::vector<Ref<SpriteComponent>> allSpriteComponent;
    std::vector<Ref<SpriteRenderer>> allSpriteRenderer;
    std::vector<Color> allPreviousColorOnComponent;
    std::vector<Color> allPreviousColorOnRenderer;
    Color _ColorToTurnTo;
    float _durationToFade = 1;
    /// Fractions of a fade a second.
    float _fadeSpeed = 1;
    /// Zero or less holds the new colour until told.
    float _howLongBeforeFadeBack = -1;
    float mHowLongBeforeFadeBackCounter = 0;
    /// 0 is the old colours, 1 the new.
    float _currentPercent = 0;
    State _currentState = State::AtStandardColor;
};

/// Jumps its object to an authored place when wired to.
class MoveTransform : public Component {
public:
    static void Describe(Type<MoveTransform>& type);

    void MoveTransformHere();

private:
    Vec3 MoveToPosition;
};

/// Fires an animation trigger at random intervals, so that idle scenery fidgets unevenly.
class RandomAnimationTimer : public Component {
public:
    static void Describe(Type<RandomAnimationTimer>& type);

private:
    void Start() override;
    void Update() override;
    void DrawTime();

    Ref<Animator> _animator;
    std::string _triggerName;
    /// Least and most seconds.
    Vec2 _idleTimeRange;
    float _randomTime = 0;
    float _idleTimer = 0;
};

/// A critter to be found, which reacts once per save slot when a player touches it.
class ScaredyCatEntity : public Entity {
public:
    static void Describe(Type<ScaredyCatEntity>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<Template> _collectVFX;
    EventPath _collectSFX;
    SceneEvent OnPlayerTouched;
};

/// Takes a sum from each of the four characters' money, played or not.
class RemoveMoneyFromPlayers : public Component {
public:
    static void Describe(Type<RemoveMoneyFromPlayers>& type);

    void RemoveMoney();

private:
    float _amountToRemove = 10;
};

/// A film that plays in the room as a sprite animation with its own sound, from the moment the room loads.
class SexEdMovie : public Component {
public:
    static constexpr std::string_view MovieAudioBank = "movies";

    static void Describe(Type<SexEdMovie>& type);

    bool IsPlaying() const { return _isPlaying; }
    bool MoviePaused() const { return _moviePaused; }

private:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override { _isQuitting = true; }
    void OnDestroy() override;

    Routine PlayMovie();

    EventPath _movieSound;
    EventInstance _movieSoundInstance;
    Ref<Animator> _animator;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _moviePaused = false;
    bool _isQuitting = false;
    bool _isPlaying = false;
};

} // namespace TVX
