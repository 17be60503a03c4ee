#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/core/boot/IAssetable.h"

namespace engine {
class Camera;
class Image;
class Text;
} // namespace engine

namespace TVX {

/// In place of a fade time, asks for the fader's own.
inline constexpr float kAuthoredFadeTime = -1;

/// The game's one full-screen fader, with the loading sign that fades along with it. It runs in real time.
class UI_SceneTransitioner : public Component, public IAssetable {
public:
    using FadeCompleteEvent = Event<>;

    static constexpr Color ColorClearWhite{1, 1, 1, 0};

    static void Describe(Type<UI_SceneTransitioner>& type);

    /// Only the colour's alpha counts: the screen goes black, or white for a flashback. A fade that replaces a
    /// running one has only the rest of its time.
    void FadeToColor(Color color, float overrideFadeTime, bool flashback);
    void FadeToColorForcedBlack() { FadeToColor(kBlack, kAuthoredFadeTime, false); }
    /// Whether a completion event is still to come. `Fading` lags a frame behind this.
    bool IsFadeRunning() const { return _fadeImage; }
    /// True while the screen is wholly covered, and on the way from there to clear.
    bool FadingOut() const { return _fadingOut; }

    // These act at once, raise nothing and leave a running fade alone.

    void ForceToBlack();
    void ShowLoadingScreen();
    void ClearLoadingScreen();

    void ToggleLoadingIcon(bool enabled);
    void IncludeDisplayText() { _includeDisplayText = true; }
    void RemoveDisplayText();

    /// Whether a fade was running when this frame's update began.
    bool Fading = false;
    FadeCompleteEvent OnFadeStart;
    /// A fade to any alpha but 0 has ended.
    FadeCompleteEvent OnFadeOutComplete;
    FadeCompleteEvent OnFadeInComplete;

private:
    void Start() override;
    void Update() override;
    void Check() override;

    Image& Overlay() const;
    bool IsCovering() const { return _targetColor.a != 0; }
    void AdvanceFade();
    void CompleteFade();
    void SetLoadingColor(Color color);
    void HideFlashback();

    Ref<Image> _backgroundImage;
    Ref<Image> _flashbackImage;
    Ref<Text> _loadingText;
    Ref<Image> _loadingIcon;
    Ref<Text> _displayText;
    /// Paints the screen while it is covered, when there may be no other camera.
    Ref<Camera> _transitionCamera;
    float _fadeTime = 0;
    Curve _fadeCurve;

    float _fadeTime_ToUse = 0;
    float _fadeTimer = 0;
    bool _flashback = false;
    bool _fadeImage = false;
    bool _fadingOut = false;
    bool _includeDisplayText = false;
    Color _targetColor;
    Color _backgroundStartColor;
    Color _loadingStartColor;
};

} // namespace TVX
