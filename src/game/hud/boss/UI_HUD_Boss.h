#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "game/core/Game.h"

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

namespace TVX {

class CombatEntity;
class DeformableImage;
class UI_PortraitDialogSystem;

/// The boss's name and health bar. It shows itself in scenes with a boss, keeps out of the way of conversations and
/// of the announcer's outro, and swaps to the final-phase bar when a boss asks for it.
class UI_HUD_Boss : public Component {
public:
    static void Describe(Type<UI_HUD_Boss>& type);

    void SetPercentage(float p);
    void SetName(const std::string& name);
    void SwapToNormalHUD();
    void SwapToFinalHUD(float fPercentage);
    void StartAnimationChangeToFinal();
    void StartShake(float fShakeIntencity);
    void EndShake();
    void FadeIn();
    void FadeOut(float fadeTime);
    void Hide();

    Ref<CombatEntity> Boss() const { return _bossEntity; }
    /// Where the bar and its name lie on the screen, in pixels, while any of them shows.
    std::optional<Rect> ShownArea();
    bool IsShaking() const { return CoShake.IsRunning(); }
    float ShakeIntensity() const { return _fShakeIntensity; }

    /// Raised once the final-phase bar is in place.
    Event<> OnHudChange;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Check() override;

    void OnLoadingSceneFinished();
    void OnPortraitsStarted();
    void OnPortraitsEnded();
    Routine FindPortraitSystem();
    Routine Fade(float target, float duration);
    Routine Shake();
    Animator* GetAnimator();
    void Unsubscribe();

    Ref<Text> _nameText;
    Ref<DeformableImage> _fillMask;
    Ref<SceneObject> _BarRegular;
    Ref<RectTransform> _recTransform_ShakeArea;
    float _fShakeIntensity = 0;
    Ref<DeformableImage> _fillMask_Final;
    Ref<SceneObject> _BarFinal;

    Ref<CanvasGroup> _canvasGroup;
    Ref<CombatEntity> _bossEntity;
    Ref<UI_PortraitDialogSystem> _portraitSystem;
    RoutineHandle CoShake;
    Ref<Animator> _Animator;
};

} // namespace TVX
