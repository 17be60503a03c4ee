#include "game/hud/cinematics/UI_MovieFrame.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"

namespace TVX {

REGISTER_TYPE(UI_MovieFrame);

void UI_MovieFrame::Describe(Type<UI_MovieFrame>& type) {
    type.Field("_camera", &UI_MovieFrame::_camera).Field("_aspect", &UI_MovieFrame::_aspect);
}

float UI_MovieFrame::PictureAspect() const {
    if (_camera && _camera->nearPlaneTexture) {
        const Vec2 size(_camera->nearPlaneTexture->Size());
        if (size.x > 0 && size.y > 0) return size.x / size.y;
    }
    return _aspect;
}

void UI_MovieFrame::Update() {
    // The movie is fitted into the screen as a whole, so shares of the screen place it whatever the canvas's scale.
    const Vec2 screen(Screen::Size());
    if (screen.x <= 0 || screen.y <= 0 || PictureAspect() <= 0) return;
    const float ratio = PictureAspect() / (screen.x / screen.y);
    const Vec2 share = ratio < 1 ? Vec2(ratio, 1) : Vec2(1, 1 / ratio);
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetAnchorMin(Vec2(0.5f) - share / 2.0f);
    rect.SetAnchorMax(Vec2(0.5f) + share / 2.0f);
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition({});
}

} // namespace TVX
