#pragma once

#include <functional>

#include "game/core/Singleton.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace TVX {

class Quest_GivePlayerReward;

/// The circular wipe: a black overlay whose round hole closes on a point of the world, or opens from it.
class UI_Iris : public Singleton<UI_Iris> {
public:
    static void Describe(Type<UI_Iris>& type);

    /// Closes on the point and holds the screen black under the loading sign; the callback comes 1 s after. Ignored
    /// while a wipe runs.
    void StartZoom(Vec2 targetWorldPosition, const std::function<void()>& onComplete);
    /// Opens from the point, then goes away.
    void StartZoom_Reverse(Vec2 targetWorldPosition, const std::function<void()>& onComplete);
    void SetSize(float size);
    /// Takes the overlay away at once, open or closed: a scene with nobody to open on is shown by the fade alone.
    void Hide();

    float Diameter() const { return _diameter; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlaceOn(Vec2 targetWorldPosition);
    Routine Close(std::function<void()> onComplete);
    Routine Open(std::function<void()> onComplete);
    Routine End(bool opened, std::function<void()> onComplete);
    void ShowLoadingSign();
    void OnLoadingSceneFinished();

    float _startSize = 5000;
    float _zoomTime = 2;
    Ref<RectTransform> _rectTransform;
    Ref<Canvas> _canvas;
    Ref<Quest_GivePlayerReward> questGivePlayerReward;
    float _diameter = 0;
};

} // namespace TVX
