#pragma once

#include "game/core/Game.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// Crops its camera to one shape, with bars where the screen has another.
class CameraAspectRatioCrop : public Component {
public:
    static void Describe(Type<CameraAspectRatioCrop>& type);

    void UpdateCrop();

private:
    void Start() override;

    Vec2 m_targetAspect{16, 9};
};

/// Lets the camera's bounding polygon reach further up and down, by the height of the letterbox bars.
class CameraBorder : public Component {
public:
    static void Describe(Type<CameraBorder>& type);

    void ResizeBorderHeight();

private:
    void Start() override { ResizeBorderHeight(); }

    /// In pixels of a screen 1080 high.
    int _letterboxHeight = 120;
};

/// Lets its object outlive scene loads.
class MobileAspectRatioHandler : public Component, public IAssetable {
    void Start() override { GetObject().KeepAcrossSceneLoads(); }
};

/// Marks an object for Cleanup, which destroys every object so marked at once.
class DeleteOnMainMenu : public Component {
public:
    static void Cleanup();
};

} // namespace TVX
