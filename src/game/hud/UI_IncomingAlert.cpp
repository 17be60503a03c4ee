/*
 * Ties objects in the world to icons at the screen's left and right edges. An alert object reports
 * to the list as it is enabled and disabled, while an icon, once bound to an alert object, follows
 * it on every update. The icon projects the object's position to pixels, picks a side from the
 * list's width and hides its effect when the object is near neither edge.
 */
#include "game/hud/UI_IncomingAlert.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"

namespace TVX {
namespace {

/// The heights between which an icon may stand, for a 1080-high layout.
constexpr float kLowestY = 170;
constexpr float kHighestY = 912;
/// How far in from its edge an icon stands.
constexpr float kEdgeInset = 100;

} // namespace

REGISTER_TYPE(IncomingAlertObject);

void IncomingAlertObject::Describe(Type<IncomingAlertObject>& type) {
    type.Field("_widthX", &IncomingAlertObject::_widthX);
}

// Depth is folded into height, so (5, 2, 3) becomes (5, 5, 0).
Vec3 IncomingAlertObject::GetPosition() const {
    const Vec3 place = GetObject().Position();
    return {place.x, place.y + place.z, 0};
}

// Reports only if the list has already been through Awake, which sets the instance.
void IncomingAlertObject::OnEnable() {
    if (const Ref<UI_IncomingAlert> list = UI_IncomingAlert::instance()) list->SpawnAlert(*this);
}

void IncomingAlertObject::OnDisable() {
    if (const Ref<UI_IncomingAlert> list = UI_IncomingAlert::instance()) list->RemoveAlert(*this);
}

REGISTER_TYPE(UI_IncomingAlert);

void UI_IncomingAlert::Describe(Type<UI_IncomingAlert>& type) {
    type.Field("_Template_AlertObject", &UI_IncomingAlert::_Template_AlertObject);
}

void UI_IncomingAlert::Awake() {
    s_instance = this;
    // Rect() dereferences this without a test, so the list's object must have a RectTransform.
    myRectTransform = GetComponent<RectTransform>();
}

REGISTER_TYPE(AlertIconSingleTemplateObject);

void AlertIconSingleTemplateObject::Describe(Type<AlertIconSingleTemplateObject>& type) {
    type.Field("_VFX_Indicator", &AlertIconSingleTemplateObject::_VFX_Indicator);
}

// Both comparisons are strict: with a width of 1920 and a margin of 100, 99 is Left, 100 and 1820
// are None, and 1821 is Right. Points off the screen count towards the side they left by.
AlertIconSingleTemplateObject::Side AlertIconSingleTemplateObject::SideOf(float screenX, float listWidth,
                                                                          float widthX) {
    if (screenX < widthX) return Side::Left;
    if (screenX > listWidth - widthX) return Side::Right;
    return Side::None;
}

void AlertIconSingleTemplateObject::Awake() {
    myRecTransform = GetComponent<RectTransform>();
    if (!_VFX_Indicator) return;
    mSpawnedVFX = Instantiate(_VFX_Indicator, &GetObject());
    mSpawnedVFX->SetLocalPosition({0, 0, 0});
}

void AlertIconSingleTemplateObject::OnDestroy() {
    if (mSpawnedVFX) mSpawnedVFX->Destroy();
}

// Places the icon at once, without waiting for the next update.
void AlertIconSingleTemplateObject::SetIncomingAlertObject(Ref<IncomingAlertObject> alert) {
    mIncomingAlertObject = alert;
    UpdatePlacement();
}

void AlertIconSingleTemplateObject::Update() {
    if (!mIncomingAlertObject) return Log::Error("Missing IncomingAlertObject. did something happend?");
    UpdatePlacement();
}

// For a viewport point of (0.02, 0.95) on a 1920 by 1080 screen, the pixels are (38.4, 1026). With
// a margin of 100 that is Left, and the icon stands at (100, 912).
void AlertIconSingleTemplateObject::UpdatePlacement() {
    const Ref<Camera> camera = Camera::Main();
    if (!mIncomingAlertObject || !camera || !myRecTransform) return;
    const Vec3 viewport = camera->WorldToViewportPoint(mIncomingAlertObject->GetPosition());
    const Vec2 screen = Vec2(viewport) * Vec2(Screen::Size());
    mfYPositionToSet = std::clamp(screen.y, kLowestY, kHighestY);
    const Ref<UI_IncomingAlert> list = UI_IncomingAlert::instance();
    const float width = list ? list->Rect().Size().x : static_cast<float>(Screen::Size().x);
    // The side is applied on every update, even when it has not changed.
    const Side side = SideOf(screen.x, width, mIncomingAlertObject->WidthX());
    // Only the effect is hidden; the icon keeps its last place.
    if (side == Side::None) {
        if (mSpawnedVFX) mSpawnedVFX->SetActive(false);
        return;
    }
    const bool left = side == Side::Left;
    // Anchoring to the bottom corner of the chosen side makes x count from that edge, so the inset
    // changes sign on the right.
    myRecTransform->SetAnchorMin({left ? 0.0f : 1.0f, 0});
    myRecTransform->SetAnchorMax({left ? 0.0f : 1.0f, 0});
    myRecTransform->SetAnchoredPosition({left ? kEdgeInset : -kEdgeInset, mfYPositionToSet});
    if (mSpawnedVFX) {
        // The effect is turned before it is switched on, so it never shows facing the wrong side.
        mSpawnedVFX->SetLocalRotation({0, left ? 180.0f : 0.0f, 0});
        mSpawnedVFX->SetActive(true);
    }
}

} // namespace TVX
