/*
 * Keeps its object over the virtual camera and plays listed effects at the height of mTopOfScreen.
 * An effect is either left at a fixed place in the world or attached to mTopOfScreen and held in
 * mVFX_TopOfScreen. Update ends the attached one when its time is up, and so does destroying the
 * component.
 */
#include "game/space/camera/CameraVFXController.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {

REGISTER_TYPE(CameraVFXController);

void CameraVFXController::Describe(Type<CameraVFXController>& type) {
    type.Field("mAllVFX", &CameraVFXController::mAllVFX)
        .Field("mTopOfScreen", &CameraVFXController::mTopOfScreen)
        .Field("mPlayForHowManySeconds_TopOfScreen", &CameraVFXController::mPlayForHowManySeconds_TopOfScreen);
}

void CameraVFXController::Start() {
    // Passing true picks the virtual camera's object, so shakes of the real camera do not reach
    // the effects.
    mCamera = GameplayCamera::instance()->GetCameraTransform(true);
}

void CameraVFXController::Update() {
    // Only x and y are copied; the object keeps its own depth.
    SetPosition({Vec2(mCamera->Position()), Position().z});
    // The clock runs even when nothing is following. Starting a following effect sets it back to
    // 0, which gives that effect its full time.
    mTimePlayed_TopOfScreen += Time::DeltaTime();
    if (mTimePlayed_TopOfScreen >= mPlayForHowManySeconds_TopOfScreen) EndFollowingEffect();
}

void CameraVFXController::PlayVFX_TopOfScreen(int nWhichVFX, float fPositionX, bool bPlayAndFollowTopOfScreen) {
    using enum VfxManager::Flags;
    if (!HasIndex(mAllVFX, nWhichVFX)) return Log::Error("Out of bound VFX");
    if (!bPlayAndFollowTopOfScreen) {
        // The caller chooses x, while height and depth come from mTopOfScreen at this moment.
        const Vec3 top = mTopOfScreen->Position();
        VfxManager::Get()->PlayInWorld(mAllVFX[nWhichVFX], FireAndForget, {fPositionX, top.y, top.z});
    } else if (!mVFX_TopOfScreen) {
        mVFX_TopOfScreen =
            VfxManager::Get()->Play(mAllVFX[nWhichVFX], *mTopOfScreen, FireAndForget | InheritParentPosition);
        mTimePlayed_TopOfScreen = 0;
    }
}

void CameraVFXController::EndFollowingEffect() {
    if (mVFX_TopOfScreen) VfxManager::Get()->KillVfxObject(mVFX_TopOfScreen);
}

} // namespace TVX
