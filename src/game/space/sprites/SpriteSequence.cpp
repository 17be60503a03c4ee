/*
 * Plays a list of sprites on a timer and leaves the showing of each frame to the subclass's
 * SetSprite. Begin resets the run and shows the first frame, Update advances it, and End brings
 * back the preview sprite and may invoke the stored action. Two subclasses find their target in
 * Awake and, if no preview is set, take the target's current sprite. That has to come before
 * playback, because the first frame overwrites that sprite.
 */
#include "game/space/sprites/SpriteSequence.h"

#include <utility>

#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

// Serves both target types, as each has SetEnabled and a `sprite` field. A null sprite disables
// the target but leaves its last sprite in the field.
template <class Target>
void Show(Ref<Target> target, Ref<Sprite> sprite) {
    if (!target) return;
    target->SetEnabled(sprite != nullptr);
    if (sprite) target->sprite = sprite;
}

} // namespace

REGISTER_TYPE(SpriteSequence);
REGISTER_TYPE(SpriteComponentSequence, SpriteSequence);
REGISTER_TYPE(SpriteRendererSequence, SpriteSequence);

void SpriteSequence::Describe(Type<SpriteSequence>& type) {
    type.Field("IsLooping", &SpriteSequence::IsLooping)
        .Field("_interval", &SpriteSequence::_interval)
        .Field("_previewSprite", &SpriteSequence::_previewSprite)
        .Field("_sprites", &SpriteSequence::_sprites)
        .Method("Begin", [](SpriteSequence& sequence) { sequence.Begin(); })
        .Method("End", &SpriteSequence::End)
        .Method("SetSprite", &SpriteSequence::SetSprite)
        .Method("ResetSprite", &SpriteSequence::ResetSprite);
}

void SpriteSequence::Check() {
    if (_interval <= 0) GetObject().Source().Fail("A sprite sequence needs an _interval above 0");
    if (_sprites.empty()) GetObject().Source().Fail("A sprite sequence needs at least one sprite");
}

void SpriteSequence::Begin(SceneEvent endAction) {
    // The old run must end before the new action is stored; otherwise the new action would be
    // invoked for the old run.
    if (_isPlaying) End(false);
    // With nothing to play, the sequence stays stopped and the given action is dropped without
    // being invoked.
    if (_interval <= 0 || _sprites.empty()) return;
    _onEndAction = std::move(endAction);
    _sequenceTime = 0;
    _currentIndex = 0;
    _isPlaying = true;
    SetSprite(_sprites.front());
}

void SpriteSequence::Update() {
    if (!_isPlaying) return;
    _sequenceTime += Time::DeltaTime();
    if (_sequenceTime < _interval) return;
    // The excess is carried over to keep the pace: at an interval of 0.1, a time of 0.13 leaves
    // 0.03. A random start of 0.07 leaves the next frame only 0.03 seconds. Each update advances
    // one frame at most, however long it took.
    _sequenceTime = _randomInterval ? Random.Range(0.0f, _interval) : _sequenceTime - _interval;
    if (++_currentIndex >= Count(_sprites)) {
        // With three sprites, index 3 is past the end: a loop goes back to 0, while a single run
        // ends and invokes its action.
        if (!IsLooping) return End(false);
        _currentIndex = 0;
    }
    SetSprite(_sprites[_currentIndex]);
}

void SpriteSequence::End(bool ignoreEndAction) {
    // Cleared before the action is invoked, so that a Begin inside the action does not end this
    // run a second time.
    _isPlaying = false;
    if (!_holdLastFrame) ResetSprite();
    // A copy, because the action may well begin the next run.
    if (!ignoreEndAction) SceneEvent(_onEndAction).Invoke();
}

void SpriteComponentSequence::Describe(Type<SpriteComponentSequence>& type) {
    // `_holdLastFrame` and `_randomInterval` belong to the base class but are registered for this
    // type alone.
    type.Field("_playOnStart", &SpriteComponentSequence::_playOnStart)
        .Field("_holdLastFrame", &SpriteComponentSequence::_holdLastFrame)
        .Field("_randomInterval", &SpriteComponentSequence::_randomInterval)
        .Field("_targetSpriteComponent", &SpriteComponentSequence::_targetSpriteComponent)
        .Field("_useSpriteRenderer", &SpriteComponentSequence::_useSpriteRenderer)
        .Field("_targetSpriteRenderer", &SpriteComponentSequence::_targetSpriteRenderer);
}

void SpriteComponentSequence::Awake() {
    if (!_targetSpriteComponent) _targetSpriteComponent = GetComponent<SpriteComponent>();
    if (_useSpriteRenderer && !_targetSpriteRenderer) _targetSpriteRenderer = GetComponent<SpriteRenderer>();
    // A missing SpriteComponent is accepted when the plain renderer is in use, since Show passes
    // over an empty target.
    if (!_targetSpriteComponent && !_useSpriteRenderer) return Log::Error("Missing SpriteComponent on {}", Name());
    if (!_previewSprite && _targetSpriteComponent) _previewSprite = _targetSpriteComponent->sprite;
}

void SpriteComponentSequence::Start() {
    if (_playOnStart) Begin();
}

void SpriteComponentSequence::SetSprite(Ref<Sprite> sprite) {
    Show(_targetSpriteComponent, sprite);
    if (_useSpriteRenderer) Show(_targetSpriteRenderer, sprite);
}

void SpriteRendererSequence::Describe(Type<SpriteRendererSequence>& type) {
    type.Field("_playOnStart", &SpriteRendererSequence::_playOnStart)
        .Field("_targetSpriteRenderer", &SpriteRendererSequence::_targetSpriteRenderer);
}

void SpriteRendererSequence::Awake() {
    if (!_targetSpriteRenderer) _targetSpriteRenderer = GetComponent<SpriteRenderer>();
    if (!_targetSpriteRenderer) return Log::Error("Missing SpriteRenderer on {}", Name());
    // A preview that is already set wins over the sprite found on the renderer.
    if (!_previewSprite) _previewSprite = _targetSpriteRenderer->sprite;
}

void SpriteRendererSequence::Start() {
    if (_playOnStart) Begin();
}

void SpriteRendererSequence::SetSprite(Ref<Sprite> sprite) {
    Show(_targetSpriteRenderer, sprite);
}

} // namespace TVX
