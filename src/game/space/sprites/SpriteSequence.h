#pragma once

#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

/// Shows a list of sprites one after another, on whatever a subclass draws with.
class SpriteSequence : public Component {
public:
    static void Describe(Type<SpriteSequence>& type);

    /// Ends a run that is under way, as if it had finished.
    void Begin(SceneEvent endAction = {});
    void End(bool ignoreEndAction);
    bool IsPlaying() const { return _isPlaying; }

    /// No sprite hides the target.
    virtual void SetSprite(Ref<Sprite> sprite) = 0;
    void ResetSprite() { SetSprite(_previewSprite); }

    void Check() override;

    bool IsLooping = false;

protected:
    void Update() override;

    /// Shown while it is not playing.
    Ref<Sprite> _previewSprite;
    bool _holdLastFrame = false;
    /// Cuts each frame short by a random part.
    bool _randomInterval = false;

private:
    /// Seconds a frame.
    float _interval = 0.1f;
    std::vector<Ref<Sprite>> _sprites;
    SceneEvent _onEndAction;
    bool _isPlaying = false;
    float _sequenceTime = 0;
    int _currentIndex = 0;
};

/// A sequence on a sorted sprite, and on a plain renderer too if asked.
class SpriteComponentSequence : public SpriteSequence {
public:
    static void Describe(Type<SpriteComponentSequence>& type);

    void SetSprite(Ref<Sprite> sprite) override;

private:
    void Awake() override;
    void Start() override;

    bool _playOnStart = true;
    Ref<TwoP5::SpriteComponent> _targetSpriteComponent;
    bool _useSpriteRenderer = false;
    Ref<SpriteRenderer> _targetSpriteRenderer;
};

/// A sequence on a plain renderer.
class SpriteRendererSequence : public SpriteSequence {
public:
    static void Describe(Type<SpriteRendererSequence>& type);

    void SetSprite(Ref<Sprite> sprite) override;

private:
    void Awake() override;
    void Start() override;

    bool _playOnStart = true;
    Ref<SpriteRenderer> _targetSpriteRenderer;
};

} // namespace TVX
