#pragma once

#include <string>

#include "engine/scene/Scenes.h"
#include "game/core/Game.h"

namespace engine {
class Canvas;
} // namespace engine

namespace TVX {

/// Keeps a camera canvas on whichever camera is the main one, across scene loads.
class UI_Debug_CanvasUseMainCamera : public Component {
public:
    static void Describe(Type<UI_Debug_CanvasUseMainCamera>& type);
    static Ref<UI_Debug_CanvasUseMainCamera> Instance() { return s_instance; }

private:
    void OnEnable() override { s_instance = this; }
    void Start() override;
    void OnDestroy() override;

    void OnSceneLoaded(const std::string& name, LoadMode mode);
    void UseMainCamera();

    static inline Ref<UI_Debug_CanvasUseMainCamera> s_instance;
    Ref<Canvas> _canvas;
};

} // namespace TVX
