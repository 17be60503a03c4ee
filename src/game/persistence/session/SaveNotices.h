#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace TVX {

/// Fades a notice's canvas group in real time; a new fade cuts the running one short.
class NoticeFade {
public:
    /// Takes the first group among the notice's children.
    void Attach(const Component& notice);
    /// Always starts from nothing.
    void In(float seconds);
    void Out(float seconds, std::function<void()> onHidden);

private:
    void FadeTo(float alpha, float seconds);

    Ref<CanvasGroup> _canvasGroup;
    Tween _tween;
};

/// The small sign that is up from a save's request until it is written, and long enough to be read.
class UI_Saving : public Singleton<UI_Saving>, public IAssetable {
public:
    static constexpr float MinShowTime = 1;

    static void Describe(Type<UI_Saving>& type);

    void Show();
    void Hide();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Check() override;

    void ExecuteHideAnim();
    void FinishHide() { GetObject().SetActive(false); }
    /// The plate keeps to its bottom corner, and to the top one while a conversation's box fills the bottom of the
    /// screen and the players' panels are away. A boss's bar along the bottom lifts it above the bar's name, and a
    /// bus-stop phone that comes up over that corner sends it to the other bottom corner, which only the other
    /// player's phone would use, and above the bar there too.
    void PlaceClear();
    void RiseAboveBossBar();

    float _fadeTime = 0.3f;
    /// Placed as authored for the bottom corner.
    Ref<RectTransform> _plate;
    NoticeFade _fade;
    float _showTimer = 0;
    bool _hidePending = false;
    Vec2 _plateAt{};
    Vec2 _platePivot{};
};

/// Says that the save file could not be read, and stops game time until the first player confirms.
class UI_CorruptSave : public Singleton<UI_CorruptSave>, public IAssetable {
public:
    static constexpr float InputDelay = 1;

    static void Describe(Type<UI_CorruptSave>& type);

    void Show();
    /// What the accept button does, for taps. It counts only once the notice has been up for InputDelay.
    void Confirm();
    void Hide();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Check() override;

    void FinishHide();

    float _fadeTime = 0.3f;
    NoticeFade _fade;
    /// The time scale to go back to.
    float _oldUnscaledTime = 1;
    float _inputDelay = 0;
};

} // namespace TVX
