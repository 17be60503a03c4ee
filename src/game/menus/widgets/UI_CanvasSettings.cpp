/*
 * Points a canvas at the main camera when the component is enabled and again after each scene
 * load. Listening stops while it is disabled, and enabling it catches up with loads it missed.
 */
#include "game/menus/widgets/UI_CanvasSettings.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/Canvas.h"

namespace TVX {

REGISTER_TYPE(UI_CanvasUseMainCamera);

void UI_CanvasUseMainCamera::Describe(Type<UI_CanvasUseMainCamera>& /*type*/) {}

void UI_CanvasUseMainCamera::OnEnable() {
    _canvas = GetComponent<Canvas>();
    if (_canvas) _canvas->worldCamera = Camera::Main();
    Scenes::OnLoaded.Add(this, &UI_CanvasUseMainCamera::OnSceneLoaded);
}

void UI_CanvasUseMainCamera::OnDisable() {
    Scenes::OnLoaded.Remove(this, &UI_CanvasUseMainCamera::OnSceneLoaded);
}

void UI_CanvasUseMainCamera::OnSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) {
    // A load can bring another main camera, so the one stored at enabling can't be kept.
    if (_canvas) _canvas->worldCamera = Camera::Main();
}

REGISTER_TYPE(UI_BuildUIScaler);

void UI_BuildUIScaler::Describe(Type<UI_BuildUIScaler>& type) {
    type.Field("XboxScale", &UI_BuildUIScaler::XboxScale)
        .Field("PS4Scale", &UI_BuildUIScaler::PS4Scale)
        .Method("ApplyScale", &UI_BuildUIScaler::ApplyScale);
}

} // namespace TVX
