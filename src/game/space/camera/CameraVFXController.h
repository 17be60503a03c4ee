#pragma once

#include <vector>

#include "game/space/effects/VfxObject.h"

namespace TVX {

/// Stays with the camera, so that effects can be played at the top of the screen.
class CameraVFXController : public Component {
public:
    static void Describe(Type<CameraVFXController>& type);

    /// One that follows the screen ignores `fPositionX`, and is refused while another is following.
    void PlayVFX_TopOfScreen(int nWhichVFX, float fPositionX, bool bPlayAndFollowTopOfScreen);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { EndFollowingEffect(); }

    void EndFollowingEffect();

    std::vector<Ref<Template>> mAllVFX;
    Ref<SceneObject> mTopOfScreen;
    float mPlayForHowManySeconds_TopOfScreen = 5;

    Ref<SceneObject> mCamera;
    VfxObject mVFX_TopOfScreen;
    float mTimePlayed_TopOfScreen = 0;
};

} // namespace TVX
