#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class RectTransform;
class Template;
} // namespace engine

namespace TVX {

class AlertIconSingleTemplateObject;

/// A thing in the world that announces itself to the incoming-alert list while it is active.
class IncomingAlertObject : public Component {
public:
    static void Describe(Type<IncomingAlertObject>& type);

    /// The 2.5D point on the screen plane: (x, y + z).
    Vec3 GetPosition() const;
    float WidthX() const { return _widthX; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Screen-edge margin in pixels within which it counts as at a side.
    float _widthX = 100;
};

/// The list that alert objects report to. It takes their reports and makes no icon of its own.
class UI_IncomingAlert : public Component {
public:
    static void Describe(Type<UI_IncomingAlert>& type);
    static Ref<UI_IncomingAlert> instance() { return s_instance; }

    void SpawnAlert(IncomingAlertObject& /*alert*/) {}
    void RemoveAlert(IncomingAlertObject& /*alert*/) {}
    RectTransform& Rect() const { return *myRectTransform; }

private:
    void Awake() override;

    static inline Ref<UI_IncomingAlert> s_instance;

    Ref<RectTransform> myRectTransform;
    Ref<Template> _Template_AlertObject;
    std::vector<Ref<AlertIconSingleTemplateObject>> lstIconSingleTemplate;
};

/// An icon at the left or right edge of the screen, at the height of the alert object it is bound to.
class AlertIconSingleTemplateObject : public Component {
public:
    enum class Side { None = -999, Left = 0, Right = 1 };

    static void Describe(Type<AlertIconSingleTemplateObject>& type);

    void SetIncomingAlertObject(Ref<IncomingAlertObject> alert);
    Ref<IncomingAlertObject> GetIncomingAlertObject() const { return mIncomingAlertObject; }
    /// Where the icon goes for a point on the screen, in pixels.
    static Side SideOf(float screenX, float listWidth, float widthX);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void UpdatePlacement();

    Ref<IncomingAlertObject> mIncomingAlertObject;
    Ref<Template> _VFX_Indicator;
    Ref<SceneObject> mSpawnedVFX;
    Ref<RectTransform> myRecTransform;
    int mCurrentSide = static_cast<int>(Side::None);
    float mfYPositionToSet = 0;
};

} // namespace TVX
