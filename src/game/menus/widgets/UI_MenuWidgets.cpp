/*
 * Holds the behaviour of the small menu widgets: buttons, swipes, sliders, image effects, graphic
 * setters and canvas helpers. Input widgets take pointer events, test them against a little state
 * of their own, such as an active flag or a drag's start, and raise scene events. The visual ones
 * either act when called or advance each frame on unscaled time. Those that listen to a shared
 * variable or to scene loads add their handler in one lifecycle method and remove it in the
 * opposite one, and such pairs must stay matched.
 */
#include "game/menus/widgets/UI_MenuWidgets.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/variables/BoolVariable.h"

namespace TVX {
namespace {

/// A component of a direction counts when its size is over a half: within 30 degrees of an axis, the swipe is along it.
int Rounded(float component) {
    // Halves go to the even number in the default rounding mode, so exactly 0.5 gives 0. For a
    // unit vector's component the result is -1, 0 or 1.
    return static_cast<int>(std::nearbyint(component));
}

} // namespace

REGISTER_TYPE(UI_Button);

void UI_Button::Describe(Type<UI_Button>& type) {
    type.Field("m_isActive", &UI_Button::m_isActive)
        .Field("m_onPointerDown", &UI_Button::m_onPointerDown)
        .Field("m_onPointerUp", &UI_Button::m_onPointerUp)
        .Field("m_onPointerEnter", &UI_Button::m_onPointerEnter)
        .Field("m_onPointerExit", &UI_Button::m_onPointerExit)
        .Method("SetIsActive", &UI_Button::SetIsActive);
}

void UI_Button::OnPointerDown(const PointerEvent& event) {
    // An inactive button drops the event altogether; nothing is kept to be raised when it becomes
    // active again.
    if (m_isActive) m_onPointerDown.Invoke(event);
}

void UI_Button::OnPointerUp(const PointerEvent& event) {
    if (m_isActive) m_onPointerUp.Invoke(event);
}

void UI_Button::OnPointerEnter(const PointerEvent& event) {
    // Hover is gated like a press, so a button that becomes active under a resting pointer raises
    // no enter by itself.
    if (m_isActive) m_onPointerEnter.Invoke(event);
}

void UI_Button::OnPointerExit(const PointerEvent& event) {
    if (m_isActive) m_onPointerExit.Invoke(event);
}

REGISTER_TYPE(UI_ButtonScrollable, UI_Button);

void UI_ButtonScrollable::Describe(Type<UI_ButtonScrollable>& /*type*/) {}

void UI_ButtonScrollable::OnPointerDown(const PointerEvent& event) {
    // Each press starts as a possible tap, whatever the last one turned into.
    b_isDragging = false;
    UI_Button::OnPointerDown(event);
}

void UI_ButtonScrollable::OnPointerUp(const PointerEvent& event) {
    // After a drag the release is swallowed, though the press was already raised. A listener to
    // the press can't count on a release following it.
    if (!b_isDragging) UI_Button::OnPointerUp(event);
}

void UI_ButtonScrollable::OnBeginDrag(PointerEvent& event) {
    b_isDragging = true;
    // The list under the button scrolls with the drag.
    if (const Ref<ScrollView> list = GetComponentInParent<ScrollView>()) list->TakeOverDrag(event);
}

REGISTER_TYPE(UI_ButtonActiveSwitch);

void UI_ButtonActiveSwitch::Describe(Type<UI_ButtonActiveSwitch>& type) {
    type.Field("m_activeVariable", &UI_ButtonActiveSwitch::m_activeVariable)
        .Field("m_inverseActive", &UI_ButtonActiveSwitch::m_inverseActive);
}

bool UI_ButtonActiveSwitch::IsActive() const {
    // Comparing with the inverse flag flips the value when that flag is set: a false variable
    // gives true with it and false without.
    return m_activeVariable && m_activeVariable->Value() != m_inverseActive;
}

void UI_ButtonActiveSwitch::Awake() {
    // The button has to be found before the handler runs below, which does nothing without one.
    m_button = GetComponent<UI_Button>();
    // Listening lasts until OnDestroy, not just while enabled, so a disabled switch still follows
    // the variable.
    if (m_activeVariable) m_activeVariable->OnValueChanged.Add(this, &UI_ButtonActiveSwitch::OnFlagChanged);
    OnFlagChanged(false);
}

void UI_ButtonActiveSwitch::OnDestroy() {
    if (m_activeVariable) m_activeVariable->OnValueChanged.Remove(this, &UI_ButtonActiveSwitch::OnFlagChanged);
}

void UI_ButtonActiveSwitch::OnFlagChanged(bool /*value*/) {
    // Takes the state from IsActive and not from the event's value, so the inversion is applied in
    // one place.
    if (m_button) m_button->SetIsActive(IsActive());
}

REGISTER_TYPE(UI_DirectionalDrag);

void UI_DirectionalDrag::Describe(Type<UI_DirectionalDrag>& type) {
    type.Field("m_threshold", &UI_DirectionalDrag::m_threshold)
        .Field("m_onDirectionalDrag", &UI_DirectionalDrag::m_onDirectionalDrag);
}

void UI_DirectionalDrag::OnBeginDrag(PointerEvent& event) {
    // Arms the widget for one report; without this only the first drag would ever raise the event.
    m_eventSent = false;
    m_dragStart = event.position;
}

void UI_DirectionalDrag::CheckDistance(Vec2 position) {
    // Once a direction is sent, the rest of the drag is ignored, even if it turns back.
    if (m_eventSent) return;
    const Vec2 drag = position - m_dragStart;
    // With a positive threshold this also keeps a drag of no length from being normalized, which
    // would divide by zero.
    if (glm::length(drag) < m_threshold) return;
    const Vec2 unit = glm::normalize(drag);
    // A drag of (60, 30) has the unit vector (0.89, 0.45) and gives (1, 0); one of (50, 50) has
    // (0.71, 0.71) and gives (1, 1). Straight directions thus cover 60 degrees each and diagonals
    // 30.
    const Vec2i direction{Rounded(unit.x), Rounded(unit.y)};
    Log::Info("Cardinal Drag: <({}, {})> from <({}, {})>", direction.x, direction.y, unit.x, unit.y);
    m_onDirectionalDrag.Invoke(direction);
    m_eventSent = true;
}

REGISTER_TYPE(UI_AudioSlider);

void UI_AudioSlider::Describe(Type<UI_AudioSlider>& type) {
    type.Field("_selectedBarColor", &UI_AudioSlider::_selectedBarColor)
        .Field("_selectedColor", &UI_AudioSlider::_selectedColor)
        .Field("_deselectedColor", &UI_AudioSlider::_deselectedColor)
        .Field("_barGraphic", &UI_AudioSlider::_barGraphic)
        .Field("_plainGraphics", &UI_AudioSlider::_plainGraphics)
        .Field("_shadows", &UI_AudioSlider::_shadows)
        .Field("_slider", &UI_AudioSlider::_slider)
        .Method("ToggleSelected", &UI_AudioSlider::ToggleSelected)
        .Method("ToggleDeselected", &UI_AudioSlider::ToggleDeselected);
}

void UI_AudioSlider::Awake() {
    // Values given to SetSliderValue are on this scale, so a volume held as 0 to 1 must be
    // multiplied by 100 first.
    if (_slider) _slider->SetRange(0, 100);
}

void UI_AudioSlider::SetSliderValue(float value) {
    if (_slider) _slider->SetValue(value);
}

void UI_AudioSlider::ToggleSelect(bool selected) {
    for (const Ref<Graphic>& graphic : _plainGraphics) {
        // Empty entries in the list are passed over.
        if (graphic) graphic->SetColor(selected ? _selectedColor : _deselectedColor);
        if (_barGraphic) _barGraphic->SetColor(selected ? _selectedBarColor : _deselectedColor);
    }
    for (const Ref<Shadow>& shadow : _shadows) {
        if (shadow) shadow->SetEnabled(selected);
    }
}

REGISTER_TYPE(UI_ScrollingImage);

void UI_ScrollingImage::Describe(Type<UI_ScrollingImage>& type) {
    type.Field("_xSpeed", &UI_ScrollingImage::_xSpeed).Field("_ySpeed", &UI_ScrollingImage::_ySpeed);
}

void UI_ScrollingImage::Awake() {
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        if (const Ref<RawImage> image = child->GetComponent<RawImage>()) m_images.push_back(image);
    }
}

void UI_ScrollingImage::Update() {
    if (m_images.empty()) return;
    // The first image holds the scroll position, so no separate offset is stored. Its width and
    // height are copied to the others as well.
    Rect uv = m_images.front()->UvRect();
    // Speed times seconds: 0.5 over a frame of 0.02 seconds moves the texture by 0.01 of its
    // width.
    uv.x += _xSpeed * Time::UnscaledDeltaTime();
    uv.y += _ySpeed * Time::UnscaledDeltaTime();
    if (_xSpeed > 0 && uv.x > 1) uv.x -= 1;
    // Leftward scrolling wraps at -1, so the offset runs between -1 and 0: -1.01 becomes -0.01.
    // Wrapping keeps the offset small, where a float is still precise.
    if (_xSpeed < 0 && uv.x < -1) uv.x += 1;
    if (_ySpeed > 0 && uv.y > 1) uv.y -= 1;
    if (_ySpeed < 0 && uv.y < -1) uv.y += 1;
    for (const Ref<RawImage>& image : m_images) image->SetUvRect(uv);
}

REGISTER_TYPE(UI_SliderValueSet);

void UI_SliderValueSet::Describe(Type<UI_SliderValueSet>& type) {
    // After the scroll views, which move their lists and bars late in the frame, so that the knob is never a frame
    // behind a list that coasts.
    type.Order(-kEngineOrder + 1)
        .Field("_scrollbar", &UI_SliderValueSet::_scrollbar)
        .Field("_slider", &UI_SliderValueSet::_slider);
}

void UI_SliderValueSet::LateUpdate() {
    // Read again each frame instead of on a change event, so the slider also follows moves made by
    // code.
    if (_scrollbar && _slider) _slider->SetValue(_scrollbar->GetValue());
}

REGISTER_TYPE(UI_ImageFader);

void UI_ImageFader::Describe(Type<UI_ImageFader>& type) {
    type.Field("_animationTime", &UI_ImageFader::_animationTime)
        .Field("_animationCurve", &UI_ImageFader::_animationCurve)
        .Field("_startOnAwake", &UI_ImageFader::_startOnAwake)
        .Method("StartAnimation", &UI_ImageFader::StartAnimation)
        .Method("ResetAnimation", &UI_ImageFader::ResetAnimation);
}

void UI_ImageFader::Awake() {
    _image = GetComponent<Graphic>();
    if (_startOnAwake) _animationTimer = 0;
}

void UI_ImageFader::Update() {
    // The timer runs on past the end of the fade; only the clamp below limits it.
    _animationTimer += Time::UnscaledDeltaTime();
    // With a duration of 2 seconds and 0.5 gone, the curve is read at 0.25. A curve that returns
    // 0.25 there leaves an alpha of 0.75.
    if (_image) _image->SetAlpha(1 - _animationCurve.Evaluate(Clamp01(_animationTimer / _animationTime)));
}

REGISTER_TYPE(UI_GraphicMaterialSetter);

void UI_GraphicMaterialSetter::Describe(Type<UI_GraphicMaterialSetter>& type) {
    type.Field("_defaultMaterial", &UI_GraphicMaterialSetter::_defaultMaterial)
        .Field("_selectedMaterial", &UI_GraphicMaterialSetter::_selectedMaterial)
        .Method("SetMaterial", &UI_GraphicMaterialSetter::SetMaterial)
        .Method("SetDefaultMaterial", &UI_GraphicMaterialSetter::SetDefaultMaterial)
        .Method("SetSelectedMaterial", &UI_GraphicMaterialSetter::SetSelectedMaterial);
}

void UI_GraphicMaterialSetter::GatherGraphics() {
    // Start and SetMaterial both come here, in either order, and only the first call searches.
    if (_gathered) return;
    _gathered = true;
    _graphics = GetComponentsInChildren<Graphic>(Inactive::Include);
    // The ignore marks are tested once, here, so a mark added later has no effect on this list.
    std::erase_if(_graphics, [](const Ref<Graphic>& graphic) {
        return graphic->GetComponentInParent<UI_GraphicMaterialSetter_Ignore>(Inactive::Include) != nullptr;
    });
}

void UI_GraphicMaterialSetter::SetMaterial(Ref<Material> material) {
    if (!material) return;
    // A button hovered as its screen opens is asked before its first frame.
    GatherGraphics();
    for (const Ref<Graphic>& graphic : _graphics) {
        // The cast tells texts from other graphics, which take the whole material.
        if (const Ref<TextField> text = graphic.As<TextField>()) {
            text->SetColor(material->color);
        } else {
            graphic->SetMaterial(material);
        }
    }
}

REGISTER_TYPE(UI_GraphicMaterialSetter_Ignore);

void UI_GraphicMaterialSetter_Ignore::Describe(Type<UI_GraphicMaterialSetter_Ignore>& /*type*/) {}

REGISTER_TYPE(UI_Image_SpriteSetter);

void UI_Image_SpriteSetter::Describe(Type<UI_Image_SpriteSetter>& type) {
    type.Field("_image", &UI_Image_SpriteSetter::_image).Method("SetSprite", &UI_Image_SpriteSetter::SetSprite);
}

void UI_Image_SpriteSetter::SetSprite(Ref<Sprite> sprite) {
    if (_image) _image->SetSprite(sprite);
}

REGISTER_TYPE(UI_CanvasUseMainCamera);

void UI_CanvasUseMainCamera::Describe(Type<UI_CanvasUseMainCamera>& /*type*/) {}

void UI_CanvasUseMainCamera::OnEnable() {
    // The canvas is looked up at each enabling, before the listener is added, so the handler finds
    // it already set.
    _canvas = GetComponent<Canvas>();
    if (_canvas) _canvas->worldCamera = Camera::Main();
    Scenes::OnLoaded.Add(this, &UI_CanvasUseMainCamera::OnSceneLoaded);
}

void UI_CanvasUseMainCamera::OnDisable() {
    // Must match the Add in OnEnable, or enabling again would add the handler a second time.
    Scenes::OnLoaded.Remove(this, &UI_CanvasUseMainCamera::OnSceneLoaded);
}

void UI_CanvasUseMainCamera::OnSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) {
    // Runs for every load mode, additive ones included, since the mode is ignored.
    if (_canvas) _canvas->worldCamera = Camera::Main();
}

REGISTER_TYPE(UI_BuildUIScaler);

void UI_BuildUIScaler::Describe(Type<UI_BuildUIScaler>& type) {
    type.Field("XboxScale", &UI_BuildUIScaler::XboxScale)
        .Field("PS4Scale", &UI_BuildUIScaler::PS4Scale)
        .Method("ApplyScale", &UI_BuildUIScaler::ApplyScale);
}

} // namespace TVX
