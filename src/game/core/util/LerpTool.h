#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace engine

namespace TVX {

/// The channels that an item animates, as bits. The axes of each kind are consecutive.
enum class LerpToolProperty {
    None = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    Trigger = 1 << 3,
    SizeDeltaX = 1 << 4,
    SizeDeltaY = 1 << 5,
    RotationX = 1 << 6,
    RotationY = 1 << 7,
    RotationZ = 1 << 8,
    ScaleX = 1 << 9,
    ScaleY = 1 << 10,
    ScaleZ = 1 << 11,
    ColorRed = 1 << 12,
    ColorGreen = 1 << 13,
    ColorBlue = 1 << 14,
    Alpha = 1 << 15,
    CanvasGroupAlpha = 1 << 16,

    Position2D = PositionX | PositionY,
    Position3D = Position2D | PositionZ,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Rotation = RotationX | RotationY | RotationZ,
    Scale = ScaleX | ScaleY | ScaleZ,
    Color = ColorRed | ColorGreen | ColorBlue | Alpha,
    TransformProperties = Position3D | Trigger | SizeDelta | Rotation | Scale,
    GraphicProperties = Color | CanvasGroupAlpha,
    RendererProperties = CanvasGroupAlpha,
};

} // namespace TVX

/// The wide combinations lie beyond the values that the engine finds by itself.
template <>
const engine::EnumTable& engine::EnumTableOf<TVX::LerpToolProperty>();

namespace TVX {

/// An authored tween: one timeline on which each item moves some channels of an object along its own curve.
class LerpTool : public Component {
public:
    /// One object's share of the tween. Each Start value holds where the curve is 0, and each End value where it is 1.
    class LerpToolItem {
    public:
        static void Describe(Type<LerpToolItem>& type);

        LerpToolItem() = default;
        explicit LerpToolItem(SceneObject& gameObject);

        /// Finds the components that it moves.
        void Initialize();
        void Apply(float t) const;
        /// Whether its trigger lies between two times. `to` is the smaller when the timeline has wrapped.
        bool PassesTrigger(float from, float to) const;

        Ref<SceneObject> AnimSceneObject;
        LerpToolProperty Property = LerpToolProperty::None;
        Curve AnimCurve;

        Vec3 AnimStartPosition;
        Vec3 AnimEndPosition;
        /// Added to InitialRotation.
        Vec3 AnimStartRotation;
        Vec3 AnimEndRotation;
        Vec3 AnimStartScale{1};
        Vec3 AnimEndScale{1};
        Vec2 AnimStartSizeDelta;
        Vec2 AnimEndSizeDelta;
        Color AnimStartColor;
        Color AnimEndColor;
        /// Of the canvas group.
        float AnimStartAlpha = 0;
        float AnimEndAlpha = 0;

        /// From 0 to 1.
        float TriggerTime = 0;
        SceneEvent TriggerAction;

        Vec3 InitialRotation;
        /// A stretched rectangle moves by its offsets, and these say where it rests.
        bool UseRelativeSize = false;
        Vec2 InitialOffsetMin;
        Vec2 InitialOffsetMax;
        Vec3 InitialPosition;

    private:
        bool Animates(LerpToolProperty channels) const;
        /// Takes from `wanted` the axes that it animates, which are counted from `firstAxis`.
        template <class Vector>
        Vector Masked(LerpToolProperty firstAxis, Vector current, Vector wanted) const;
        void ApplyToRect(float blend) const;
        void ApplyToGraphic(float blend) const;

        Ref<RectTransform> AnimRectTransform;
        Ref<Graphic> AnimGraphic;
        Ref<CanvasGroup> AnimCanvasGroup;
    };

    static void Describe(Type<LerpTool>& type);

    /// Ends a run that is under way first. `updateAction` gets the time from 0 to 1. A callback may come as late as
    /// the tool's destruction, so one that belongs to another object captures a Ref.
    void Begin(std::function<void()> endAction = {}, std::function<void(float)> updateAction = {});
    void End(bool ignoreEndAction = false, bool ignoreUpdateItems = false);
    /// These scrub, in seconds or from 0 to 1, without starting or stopping it.
    void SetAnimTime(float time);
    void SetAnimLerp(float lerp);

    std::string AnimName;
    float AnimDuration = 1;
    bool IsPlayOnEnable = false;
    bool IsLooping = false;
    bool UseUnscaledTime = false;
    std::vector<LerpToolItem> Items;

    bool IsPlaying = false;
    float AnimTime = 0;
    float AnimLerp = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Check() override;

    void InitializeOnce();
    void UpdateItems(float t);

    std::function<void()> _onEnd;
    std::function<void(float)> _onUpdate;
    float _lastAnimLerp = 0;
    bool _isInitialized = false;
};

} // namespace TVX
