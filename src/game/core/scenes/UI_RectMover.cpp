/*
 * Slides an element from its first place towards an offset, along a curve over real time; setting
 * the timer back to zero replays the slide.
 */
#include "game/core/scenes/UI_RectMover.h"

#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"

namespace TVX {

REGISTER_TYPE(UI_RectMover);

void UI_RectMover::Describe(Type<UI_RectMover>& type) {
    type.Field("_animationTime", &UI_RectMover::_animationTime)
        .Field("_animationCurve", &UI_RectMover::_animationCurve)
        .Field("_moveAmount", &UI_RectMover::_moveAmount)
        .Method("StartAnimation", &UI_RectMover::StartAnimation)
        .Method("ResetAnimation", &UI_RectMover::ResetAnimation);
}

void UI_RectMover::Awake() {
    _rect = GetComponent<RectTransform>();
    // Kept from the start, so that a replay does not add a second offset to the first.
    _startPosition = _rect->AnchoredPosition();
}

void UI_RectMover::Update() {
    _animationTimer += Time::UnscaledDeltaTime();
    // With a time of 2, half a second gives the curve 0.25. The timer runs on after the slide, so
    // the curve is then asked for places beyond 1.
    const float blend = _animationCurve.Evaluate(_animationTimer / _animationTime);
    _rect->SetAnchoredPosition(Lerp(_startPosition, _startPosition + _moveAmount, blend));
}

} // namespace TVX
