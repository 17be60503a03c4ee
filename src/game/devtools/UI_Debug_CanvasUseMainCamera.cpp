/*
 * Points the canvas on its own object at the main camera when it starts and again after each scene
 * load, since a load can bring another main camera. OnDestroy drops the subscription, because the
 * scene event is static and outlives this component.
 */
#include "game/devtools/UI_Debug_CanvasUseMainCamera.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/Canvas.h"

namespace TVX {

REGISTER_TYPE(UI_Debug_CanvasUseMainCamera);

void UI_Debug_CanvasUseMainCamera::Describe(Type<UI_Debug_CanvasUseMainCamera>& /*type*/) {}

void UI_Debug_CanvasUseMainCamera::Start() {
    _canvas = GetComponent<Canvas>();
    UseMainCamera();
    Scenes::OnLoaded.Add(this, &UI_Debug_CanvasUseMainCamera::OnSceneLoaded);
}

void UI_Debug_CanvasUseMainCamera::OnDestroy() {
    Scenes::OnLoaded.RemoveAll(this);
}

void UI_Debug_CanvasUseMainCamera::OnSceneLoaded(const std::string& /*name*/, LoadMode /*mode*/) {
    UseMainCamera();
}

void UI_Debug_CanvasUseMainCamera::UseMainCamera() {
    if (_canvas) _canvas->worldCamera = Camera::Main();
}

} // namespace TVX
