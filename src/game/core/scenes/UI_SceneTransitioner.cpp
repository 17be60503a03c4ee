/*
 * Covers and uncovers the screen by blending an overlay image and the loading sign from their
 * present colours to a target. FadeToColor only records the start, the target and the time; Update
 * then moves the blend on frame by frame, and the last step raises the event for covered or clear.
 * Which image serves as overlay is settled when a fade starts and holds until the next one. The
 * methods that act at once write the same colours, so a running fade paints over them in its next
 * frame.
 */
#include "game/core/scenes/UI_SceneTransitioner.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TVX {

REGISTER_TYPE(UI_SceneTransitioner);

void UI_SceneTransitioner::Describe(Type<UI_SceneTransitioner>& type) {
    type.Field("_backgroundImage", &UI_SceneTransitioner::_backgroundImage)
        .Field("_flashbackImage", &UI_SceneTransitioner::_flashbackImage)
        .Field("_loadingText", &UI_SceneTransitioner::_loadingText)
        .Field("_loadingIcon", &UI_SceneTransitioner::_loadingIcon)
        .Field("_displayText", &UI_SceneTransitioner::_displayText)
        .Field("_transitionCamera", &UI_SceneTransitioner::_transitionCamera)
        .Field("_fadeTime", &UI_SceneTransitioner::_fadeTime)
        .Field("_fadeCurve", &UI_SceneTransitioner::_fadeCurve)
        .Method("FadeToColorForcedBlack", &UI_SceneTransitioner::FadeToColorForcedBlack)
        .Method("ForceToBlack", &UI_SceneTransitioner::ForceToBlack)
        .Method("ShowLoadingScreen", &UI_SceneTransitioner::ShowLoadingScreen)
        .Method("ClearLoadingScreen", &UI_SceneTransitioner::ClearLoadingScreen);
}

void UI_SceneTransitioner::Start() {
    if (!_flashbackImage) {
        const Ref<SceneObject> child = GetObject().FindChild("FlashbackTransitioner");
        if (child) _flashbackImage = child->GetComponent<Image>();
    }
    ClearLoadingScreen();
    GetObject().KeepAcrossSceneLoads();
}

void UI_SceneTransitioner::Check() {
    // The flashback image is not demanded, since a flashback fade falls back on the background
    // image.
    if (!_backgroundImage || !_loadingText || !_loadingIcon || !_displayText || !_transitionCamera) {
        GetObject().Source().Fail("the fader needs its overlay, both texts, its icon and its camera");
    }
    if (_fadeTime <= 0 || _fadeCurve.Evaluate(1) < 1) GetObject().Source().Fail("a fade would never cover the screen");
}

void UI_SceneTransitioner::FadeToColor(Color color, float overrideFadeTime, bool flashback) {
    // Without a flashback image the background image does the work, but the target below is still
    // white.
    _flashback = flashback && _flashbackImage;
    // The white image vanishes here at once, so a gradual return from white has to ask for a
    // flashback too.
    if (!_flashback) HideFlashback();
    _fadeTime_ToUse = overrideFadeTime > 0 ? overrideFadeTime : _fadeTime;
    _backgroundStartColor = Overlay().GetColor();
    _loadingStartColor = _loadingText->GetColor();
    _targetColor = (flashback ? kWhite : kBlack).WithAlpha(color.a);
    _fadeImage = true;
    _transitionCamera->backgroundColor = _targetColor;
    // On the way to clear the camera goes off first, so that it does not paint over the scene
    // being revealed. On the way to covered it comes on only at the end, in CompleteFade.
    if (!IsCovering()) _transitionCamera->SetEnabled(false);
    OnFadeStart.Invoke();
}

void UI_SceneTransitioner::Update() {
    Fading = _fadeImage;
    const float alpha = Overlay().GetColor().a;
    // At an alpha of 0.6 this is false on the way to covered, but true on the way to clear.
    _fadingOut = IsCovering() ? alpha == 1 : alpha != 0;
    if (_fadeImage) AdvanceFade();
}

void UI_SceneTransitioner::AdvanceFade() {
    // The cap makes the last step land on a progress of exactly 1: with a time of 0.5, a timer of
    // 0.49 and a frame of 0.02 give 0.5, not 0.51.
    _fadeTimer = std::min(_fadeTimer + Time::UnscaledDeltaTime(), _fadeTime_ToUse);
    const float progress = _fadeTimer / _fadeTime_ToUse;
    const float blend = _fadeCurve.Evaluate(progress);
    Overlay().SetColor(Lerp(_backgroundStartColor, _targetColor, blend));
    if (_flashback) {
        _backgroundImage->SetColor(kClear);
        SetLoadingColor(kClear);
    } else {
        SetLoadingColor(Lerp(_loadingStartColor, _targetColor == kClear ? kClear : kWhite, blend));
    }
    if (progress >= 1) CompleteFade();
}

void UI_SceneTransitioner::CompleteFade() {
    // Cleared before the event is raised, because a listener may start the next fade from inside
    // it, and a later reset would cancel that fade.
    _fadeImage = false;
    _fadeTimer = 0;
    _transitionCamera->SetEnabled(IsCovering());
    (IsCovering() ? OnFadeOutComplete : OnFadeInComplete).Invoke();
}

void UI_SceneTransitioner::ForceToBlack() {
    HideFlashback();
    // A curve that ends at exactly 1 leaves nothing of the start colours. The sign turns black as
    // well, and so cannot be seen against the screen.
    const float blend = _fadeCurve.Evaluate(1);
    _backgroundImage->SetColor(Lerp(_backgroundStartColor, kBlack, blend));
    SetLoadingColor(Lerp(_loadingStartColor, kBlack, blend));
}

void UI_SceneTransitioner::ShowLoadingScreen() {
    if (_flashback) _flashbackImage->SetColor(kWhite);
    _backgroundImage->SetColor(kBlack);
    SetLoadingColor(kWhite);
    _displayText->SetColor(kWhite);
}

void UI_SceneTransitioner::ClearLoadingScreen() {
    HideFlashback();
    _backgroundImage->SetColor(kClear);
    SetLoadingColor(kClear);
    _displayText->SetColor(kClear);
}

void UI_SceneTransitioner::ToggleLoadingIcon(bool enabled) {
    _loadingIcon->GetObject().SetActive(enabled);
}

void UI_SceneTransitioner::RemoveDisplayText() {
    _includeDisplayText = false;
    _displayText->SetColor(kClear);
}

Image& UI_SceneTransitioner::Overlay() const {
    // The flag is set only when the flashback image exists, so the reference always has an image
    // behind it.
    return _flashback ? *_flashbackImage : *_backgroundImage;
}

void UI_SceneTransitioner::SetLoadingColor(Color color) {
    _loadingText->SetColor(color);
    _loadingIcon->SetColor(color);
    if (_includeDisplayText) _displayText->SetColor(color);
}

void UI_SceneTransitioner::HideFlashback() {
    // White with no alpha, so that the next flashback fade changes the alpha alone and does not
    // pass through grey.
    if (_flashbackImage) _flashbackImage->SetColor(ColorClearWhite);
}

} // namespace TVX
