#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/Game.h"
#include "game/core/Singleton.h"

namespace engine {
class Canvas;
class Graphic;
class Image;
class Material;
class RawImage;
class Scrollbar;
class Shadow;
class Slider;
class Sprite;
enum class LoadMode;
} // namespace engine

namespace TVX {

class BoolVariable;

// Small pieces that menu scenes put on their elements and wire to one another. All of them run in real time.

using ScenePointerEvent = SceneEventOf<const PointerEvent&>;
using Vector2IntSceneEvent = SceneEventOf<Vec2i>;

/// A touch button that raises its pointer events only while it is active.
class UI_Button : public Component, public PointerHandler {
public:
    static void Describe(Type<UI_Button>& type);

    bool isActive() const { return m_isActive; }
    void SetIsActive(bool active) { m_isActive = active; }
    const ScenePointerEvent& onPointerDown() const { return m_onPointerDown; }
    const ScenePointerEvent& onPointerUp() const { return m_onPointerUp; }
    const ScenePointerEvent& onPointerEnter() const { return m_onPointerEnter; }
    const ScenePointerEvent& onPointerExit() const { return m_onPointerExit; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    bool m_isActive = true;
    ScenePointerEvent m_onPointerDown;
    ScenePointerEvent m_onPointerUp;
    ScenePointerEvent m_onPointerEnter;
    ScenePointerEvent m_onPointerExit;
};

/// A button in a scrolling list: a drag scrolls the list and is not a tap.
class UI_ButtonScrollable : public UI_Button, public DragHandler {
public:
    static void Describe(Type<UI_ButtonScrollable>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;

private:
    bool b_isDragging = false;
};

/// Switches a button on and off with a shared flag, or with its opposite.
class UI_ButtonActiveSwitch : public Component {
public:
    static void Describe(Type<UI_ButtonActiveSwitch>& type);

    bool IsActive() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnFlagChanged(bool /*value*/);

    Ref<UI_Button> m_button;
    Ref<BoolVariable> m_activeVariable;
    bool m_inverseActive = false;
};

/// Reports a swipe once per drag, as one of eight directions.
class UI_DirectionalDrag : public Component, public DragHandler {
public:
    static void Describe(Type<UI_DirectionalDrag>& type);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { CheckDistance(event.position); }
    void OnEndDrag(const PointerEvent& event) override { CheckDistance(event.position); }
    void CheckDistance(Vec2 position);

    const Vector2IntSceneEvent& onDirectionalDrag() const { return m_onDirectionalDrag; }

private:
    /// Screen pixels.
    float m_threshold = 64;
    Vector2IntSceneEvent m_onDirectionalDrag;
    bool m_eventSent = false;
    Vec2 m_dragStart{};
};

/// A volume slider from 0 to 100 with a selected look.
class UI_AudioSlider : public Component {
public:
    static void Describe(Type<UI_AudioSlider>& type);

    void SetSliderValue(float value);
    void ToggleSelect(bool selected);
    void ToggleSelected() { ToggleSelect(true); }
    void ToggleDeselected() { ToggleSelect(false); }

private:
    void Awake() override;

    Color _selectedBarColor{1, 1, 1, 1};
    Color _selectedColor{1, 1, 1, 1};
    Color _deselectedColor{0, 0, 0, 1};
    Ref<Graphic> _barGraphic;
    std::vector<Ref<Graphic>> _plainGraphics;
    std::vector<Ref<Shadow>> _shadows;
    Ref<Slider> _slider;
};

/// Scrolls the textures of its children's raw images together, wrapping round.
class UI_ScrollingImage : public Component {
public:
    static void Describe(Type<UI_ScrollingImage>& type);

private:
    void Awake() override;
    void Update() override;

    /// Texture widths and heights a second.
    float _xSpeed = 0;
    float _ySpeed = 0;
    std::vector<Ref<RawImage>> m_images;
};

/// Keeps a slider on its scrollbar's value.
class UI_SliderValueSet : public Component {
public:
    static void Describe(Type<UI_SliderValueSet>& type);

private:
    void LateUpdate() override;

    Ref<Scrollbar> _scrollbar;
    Ref<Slider> _slider;
};

/// Fades its graphic out along a curve, once after creation and at each restart.
class UI_ImageFader : public Component {
public:
    static void Describe(Type<UI_ImageFader>& type);

    void StartAnimation() { _animationTimer = 0; }
    void ResetAnimation() { _animationTimer = 0; }

private:
    void Awake() override;
    void Update() override;

    float _animationTime = 1;
    Curve _animationCurve;
    bool _startOnAwake = false;
    float _animationTimer = 0;
    Ref<Graphic> _image;
};

/// Puts one material on every graphic below it but those marked to be ignored; texts take its colour.
class UI_GraphicMaterialSetter : public Component {
public:
    static void Describe(Type<UI_GraphicMaterialSetter>& type);

    void SetMaterial(Ref<Material> material);
    void SetDefaultMaterial() { SetMaterial(_defaultMaterial); }
    void SetSelectedMaterial() { SetMaterial(_selectedMaterial); }

private:
    void Start() override { GatherGraphics(); }
    void GatherGraphics();

    Ref<Material> _defaultMaterial;
    Ref<Material> _selectedMaterial;
    std::vector<Ref<Graphic>> _graphics;
    bool _gathered = false;
};

/// Keeps the graphics of its object and those below out of a material setter's reach.
class UI_GraphicMaterialSetter_Ignore : public Component {
public:
    static void Describe(Type<UI_GraphicMaterialSetter_Ignore>& type);
};

/// Lets a scene event change an image's sprite.
class UI_Image_SpriteSetter : public Component {
public:
    static void Describe(Type<UI_Image_SpriteSetter>& type);

    void SetSprite(Ref<Sprite> sprite);

private:
    Ref<Image> _image;
};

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
