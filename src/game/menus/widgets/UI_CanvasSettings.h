#pragma once

#include <string>

#include "game/core/Game.h"
#include "game/core/Singleton.h"

namespace engine {
class Canvas;
enum class LoadMode;
} // namespace engine

namespace TVX {

/// Keeps its canvas on the main camera of whichever scene is loaded.
class UI_CanvasUseMainCamera : public Singleton<UI_CanvasUseMainCamera> {
public:
    static void Describe(Type<UI_CanvasUseMainCamera>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(const std::string& scene, LoadMode mode);

    Ref<Canvas> _canvas;
};

/// Console interface scales, which this platform does not use.
class UI_BuildUIScaler : public Component {
public:
    static void Describe(Type<UI_BuildUIScaler>& type);

    void ApplyScale() {}

    Vec3 XboxScale{1, 1, 1};
    Vec3 PS4Scale{1, 1, 1};
};

} // namespace TVX
