/*
 * Animates images frame by frame on unscaled time. The scroller moves the texture rectangle of the
 * first image found and gives the result to all of them, so they stay in step. The fader turns
 * elapsed time into an alpha through a curve, and a restart only sets its timer back to 0.
 */
#include "game/menus/widgets/UI_ImageEffects.h"

#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace TVX {

REGISTER_TYPE(UI_ScrollingImage);

void UI_ScrollingImage::Describe(Type<UI_ScrollingImage>& type) {
    type.Field("_xSpeed", &UI_ScrollingImage::_xSpeed).Field("_ySpeed", &UI_ScrollingImage::_ySpeed);
}

void UI_ScrollingImage::Awake() {
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        // Only direct children are looked at, in their order; the first found leads the rest.
        if (const Ref<RawImage> image = child->GetComponent<RawImage>()) m_images.push_back(image);
    }
}

void UI_ScrollingImage::Update() {
    if (m_images.empty()) return;
    Rect uv = m_images.front()->UvRect();
    uv.x += _xSpeed * Time::UnscaledDeltaTime();
    uv.y += _ySpeed * Time::UnscaledDeltaTime();
    // Taking off a whole texture width keeps the picture in place on a repeating texture: 1.01
    // becomes 0.01.
    if (_xSpeed > 0 && uv.x > 1) uv.x -= 1;
    if (_xSpeed < 0 && uv.x < -1) uv.x += 1;
    if (_ySpeed > 0 && uv.y > 1) uv.y -= 1;
    if (_ySpeed < 0 && uv.y < -1) uv.y += 1;
    for (const Ref<RawImage>& image : m_images) image->SetUvRect(uv);
}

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
    // The clamp holds the curve at its end once the time is up, so the last alpha stays until a
    // restart.
    if (_image) _image->SetAlpha(1 - _animationCurve.Evaluate(Clamp01(_animationTimer / _animationTime)));
}

} // namespace TVX
