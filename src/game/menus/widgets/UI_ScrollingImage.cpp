/*
 * Gathers the raw images of the object's children once and gives them all the same texture
 * rectangle every frame. The rectangle is read back from the first image, so that image holds the
 * scroll position and no separate offset is kept.
 */
#include "game/menus/widgets/UI_ScrollingImage.h"

#include "engine/types/Type.h"
#include "engine/ui/Image.h"

namespace TVX {

REGISTER_TYPE(UI_ScrollingImage);

void UI_ScrollingImage::Describe(Type<UI_ScrollingImage>& type) {
    type.Field("_xSpeed", &UI_ScrollingImage::_xSpeed).Field("_ySpeed", &UI_ScrollingImage::_ySpeed);
}

void UI_ScrollingImage::Awake() {
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        if (const Ref<RawImage> image = child->GetComponent<RawImage>()) m_images.push_back(image);
    }
}

void UI_ScrollingImage::Update() {
    if (m_images.empty()) return;
    Rect uv = m_images.front()->UvRect();
    uv.x += _xSpeed * Time::UnscaledDeltaTime();
    uv.y += _ySpeed * Time::UnscaledDeltaTime();
    // Taking off a whole texture width keeps the offset small: at a positive speed 1.02 becomes
    // 0.02, at a negative one -1.02 becomes -0.02.
    if (_xSpeed > 0 && uv.x > 1) uv.x -= 1;
    if (_xSpeed < 0 && uv.x < -1) uv.x += 1;
    if (_ySpeed > 0 && uv.y > 1) uv.y -= 1;
    if (_ySpeed < 0 && uv.y < -1) uv.y += 1;
    for (const Ref<RawImage>& image : m_images) image->SetUvRect(uv);
}

} // namespace TVX
