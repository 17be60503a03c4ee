/*
 * Fades a graphic by adding up unscaled time and reading a curve at the share of the duration that
 * has passed.
 */
#include "game/menus/widgets/UI_ImageFader.h"

#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"

namespace TVX {

REGISTER_TYPE(UI_ImageFader);

void UI_ImageFader::Describe(Type<UI_ImageFader>& type) {
    type.Field("_animationTime", &UI_ImageFader::_animationTime)
        .Field("_animationCurve", &UI_ImageFader::_animationCurve)
        .Field("_startOnAwake", &UI_ImageFader::_startOnAwake)
        .Method("StartAnimation", &UI_ImageFader::StartAnimation)
        .Method("ResetAnimation", &UI_ImageFader::ResetAnimation);
}

void UI_ImageFader::Awake() {
    _image = GetComponent<Graphic>();
    if (_startOnAwake) _animationTimer = 0;
}

void UI_ImageFader::Update() {
    _animationTimer += Time::UnscaledDeltaTime();
    // The curve gives how far the fade has gone, not the alpha: where it reads 0.25, the graphic
    // is at 0.75.
    if (_image) _image->SetAlpha(1 - _animationCurve.Evaluate(Clamp01(_animationTimer / _animationTime)));
}

} // namespace TVX
