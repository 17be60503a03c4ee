/*
 * Plays a timed animation over a list of items, each blending chosen channels of one scene object.
 * Begin resets the run, Update advances AnimTime, and UpdateItems poses the items at AnimTime /
 * AnimDuration, fires the triggers passed since _lastAnimLerp and calls the update action. End
 * jumps to the last frame and then calls the end action. SetAnimTime and SetAnimLerp pose the
 * items at a given point without starting a run. These four entry points first look up the items'
 * components, once per tool.
 */
#include "game/core/util/LerpTool.h"

#include <utility>

#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

template <>
const engine::EnumTable& engine::EnumTableOf<TVX::LerpToolProperty>() {
    using P = TVX::LerpToolProperty;
    static const EnumTable table =
        enum_probing::Describe<P::None, P::PositionX, P::PositionY, P::PositionZ, P::Trigger, P::SizeDeltaX,
                               P::SizeDeltaY, P::RotationX, P::RotationY, P::RotationZ, P::ScaleX, P::ScaleY, P::ScaleZ,
                               P::ColorRed, P::ColorGreen, P::ColorBlue, P::Alpha, P::CanvasGroupAlpha, P::Position2D,
                               P::Position3D, P::SizeDelta, P::Rotation, P::Scale, P::Color, P::TransformProperties,
                               P::GraphicProperties>();
    return table;
}

namespace TVX {
namespace {

using Channel = LerpToolProperty;

Vec4 VectorOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

void LerpTool::LerpToolItem::Describe(Type<LerpToolItem>& type) {
    type.Field("AnimSceneObject", &LerpToolItem::AnimSceneObject)
        .Field("Property", &LerpToolItem::Property)
        .Field("AnimCurve", &LerpToolItem::AnimCurve)
        .Field("AnimStartPosition", &LerpToolItem::AnimStartPosition)
        .Field("AnimEndPosition", &LerpToolItem::AnimEndPosition)
        .Field("AnimStartRotation", &LerpToolItem::AnimStartRotation)
        .Field("AnimEndRotation", &LerpToolItem::AnimEndRotation)
        .Field("AnimStartScale", &LerpToolItem::AnimStartScale)
        .Field("AnimEndScale", &LerpToolItem::AnimEndScale)
        .Field("AnimStartSizeDelta", &LerpToolItem::AnimStartSizeDelta)
        .Field("AnimEndSizeDelta", &LerpToolItem::AnimEndSizeDelta)
        .Field("AnimStartColor", &LerpToolItem::AnimStartColor)
        .Field("AnimEndColor", &LerpToolItem::AnimEndColor)
        .Field("AnimStartAlpha", &LerpToolItem::AnimStartAlpha)
        .Field("AnimEndAlpha", &LerpToolItem::AnimEndAlpha)
        .Field("TriggerTime", &LerpToolItem::TriggerTime)
        .Field("TriggerAction", &LerpToolItem::TriggerAction)
        .Field("InitialRotation", &LerpToolItem::InitialRotation)
        .Field("UseRelativeSize", &LerpToolItem::UseRelativeSize)
        .Field("InitialOffsetMin", &LerpToolItem::InitialOffsetMin)
        .Field("InitialOffsetMax", &LerpToolItem::InitialOffsetMax)
        .Field("InitialPosition", &LerpToolItem::InitialPosition);
}

LerpTool::LerpToolItem::LerpToolItem(SceneObject& gameObject) : AnimSceneObject(gameObject) {
    Initialize();
}

// Finds the components that Apply writes to. They are not among the described fields, so an item
// needs this before its first Apply. An item without an object is left as it is, and UpdateItems
// skips it.
void LerpTool::LerpToolItem::Initialize() {
    if (!AnimSceneObject) return;
    AnimGraphic = AnimSceneObject->GetComponent<Graphic>();
    AnimCanvasGroup = AnimSceneObject->GetComponent<CanvasGroup>();
    // A graphic that has never been active may not have made its rectangle yet.
    if (AnimGraphic) AnimGraphic->GetRect();
    AnimRectTransform = AnimSceneObject->GetComponent<RectTransform>();
    // Anchors that stand apart stretch the rectangle with its parent, so ApplyToRect then shifts
    // both offsets instead of the anchored position. An authored true is kept even when the
    // anchors coincide.
    if (AnimRectTransform && AnimRectTransform->AnchorMin() != AnimRectTransform->AnchorMax()) UseRelativeSize = true;
}

bool LerpTool::LerpToolItem::Animates(Channel channels) const {
    // True if at least one of the channels is animated, not only if all are: PositionY alone
    // satisfies Animates(Position3D).
    return (static_cast<int>(Property) & static_cast<int>(channels)) != 0;
}

template <class Vector>
Vector LerpTool::LerpToolItem::Masked(Channel firstAxis, Vector current, Vector wanted) const {
    // Takes only the animated axes from wanted, so other axes keep whatever else has set them. The
    // flags of a group must be consecutive bits in axis order, since each step shifts firstAxis by
    // one. With PositionY alone, current (1, 2, 3) and wanted (7, 8, 9) give (1, 8, 3).
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if (Animates(static_cast<Channel>(static_cast<int>(firstAxis) << axis))) current[axis] = wanted[axis];
    }
    return current;
}

void LerpTool::LerpToolItem::Apply(float t) const {
    // The curve may leave the range 0 to 1, and the unclamped blends follow it: 1.1 between 0 and
    // 100 gives 110, an overshoot.
    const float blend = AnimCurve.Evaluate(t);
    SceneObject& object = *AnimSceneObject;
    // An object with a rectangle is moved in two dimensions only; PositionZ has no effect on it.
    if (AnimRectTransform) {
        ApplyToRect(blend);
    } else if (Animates(Channel::Position3D)) {
        const Vec3 position = LerpUnclamped(AnimStartPosition, AnimEndPosition, blend);
        object.SetLocalPosition(Masked(Channel::PositionX, object.LocalPosition(), position));
    }
    if (Animates(Channel::Scale)) {
        const Vec3 scale = LerpUnclamped(AnimStartScale, AnimEndScale, blend);
        object.SetLocalScale(Masked(Channel::ScaleX, object.LocalScale(), scale));
    }
    if (Animates(Channel::Rotation)) {
        // The authored angles are relative to InitialRotation: from 0 to 90 at blend 0.5, with an
        // initial 30, gives 75.
        const Vec3 rotation = InitialRotation + LerpUnclamped(AnimStartRotation, AnimEndRotation, blend);
        object.SetLocalRotation(Masked(Channel::RotationX, object.LocalRotation(), rotation));
    }
    if (AnimCanvasGroup && Animates(Channel::CanvasGroupAlpha)) {
        AnimCanvasGroup->SetAlpha(Lerp(AnimStartAlpha, AnimEndAlpha, blend));
    }
    if (AnimGraphic && Animates(Channel::Color)) ApplyToGraphic(blend);
}

void LerpTool::LerpToolItem::ApplyToRect(float blend) const {
    RectTransform& rect = *AnimRectTransform;
    if (Animates(Channel::Position2D)) {
        const Vec2 position = LerpUnclamped(AnimStartPosition, AnimEndPosition, blend);
        if (UseRelativeSize) {
            // Both offsets move by the same distance from their initial values, so the size is
            // kept. With an initial x of 10 and a wanted x of 25 the shift is 15, and offsets of 0
            // and -20 become 15 and -5.
            const Vec2 shift = position - Vec2(InitialPosition);
            rect.SetOffsets(Masked(Channel::PositionX, rect.OffsetMin(), InitialOffsetMin + shift),
                            Masked(Channel::PositionX, rect.OffsetMax(), InitialOffsetMax + shift));
        } else {
            rect.SetAnchoredPosition(Masked(Channel::PositionX, rect.AnchoredPosition(), position));
        }
    }
    if (Animates(Channel::SizeDelta)) {
        const Vec2 size = LerpUnclamped(AnimStartSizeDelta, AnimEndSizeDelta, blend);
        rect.SetSizeDelta(Masked(Channel::SizeDeltaX, rect.SizeDelta(), size));
    }
}

void LerpTool::LerpToolItem::ApplyToGraphic(float blend) const {
    // Goes through a Vec4 so that Masked can treat red, green, blue and alpha as axes 0 to 3.
    const Vec4 wanted = VectorOf(LerpUnclamped(AnimStartColor, AnimEndColor, blend));
    const Vec4 color = Masked(Channel::ColorRed, VectorOf(AnimGraphic->GetColor()), wanted);
    AnimGraphic->SetColor({color[0], color[1], color[2], color[3]});
}

bool LerpTool::LerpToolItem::PassesTrigger(float from, float to) const {
    if (!Animates(Channel::Trigger)) return false;
    // Counts from as already passed and to as reached. A step from 0.2 to 0.5 fires a trigger at
    // 0.5 but not one at 0.2. If to is smaller, the timeline has wrapped: from 0.9 to 0.1 fires
    // 0.95 and 0.05, but not 0.5.
    return to >= from ? from < TriggerTime && TriggerTime <= to : from < TriggerTime || TriggerTime <= to;
}

REGISTER_TYPE(LerpTool);

// Begin and End are wrapped in lambdas because a member pointer does not carry their default
// arguments.
void LerpTool::Describe(Type<LerpTool>& type) {
    type.Field("AnimName", &LerpTool::AnimName)
        .Field("AnimDuration", &LerpTool::AnimDuration)
        .Field("IsPlayOnEnable", &LerpTool::IsPlayOnEnable)
        .Field("IsLooping", &LerpTool::IsLooping)
        .Field("UseUnscaledTime", &LerpTool::UseUnscaledTime)
        .Field("Items", &LerpTool::Items)
        .Method("Begin", [](LerpTool& tool) { tool.Begin(); })
        .Method("End", [](LerpTool& tool) { tool.End(); })
        .Method("SetAnimTime", &LerpTool::SetAnimTime)
        .Method("SetAnimLerp", &LerpTool::SetAnimLerp);
}

void LerpTool::Check() {
    // The duration is a divisor in Update and SetAnimTime.
    if (AnimDuration <= 0) GetObject().Source().Fail("a LerpTool's AnimDuration must be above 0");
}

void LerpTool::Begin(std::function<void()> endAction, std::function<void(float)> updateAction) {
    // Finishes the earlier run, including its end action, before the new actions replace the old
    // ones.
    if (IsPlaying) End();
    InitializeOnce();
    _onEnd = std::move(endAction);
    _onUpdate = std::move(updateAction);
    IsPlaying = true;
    // As if the timeline had wrapped, so that a trigger at 0 fires.
    _lastAnimLerp = 1;
    AnimTime = 0;
    UpdateItems(0);
}

void LerpTool::End(bool ignoreEndAction, bool ignoreUpdateItems) {
    InitializeOnce();
    AnimTime = AnimDuration;
    AnimLerp = 1;
    // Fires the triggers left between the last step and 1. When this is skipped, the items stay
    // where they are and neither those triggers nor the update action run.
    if (!ignoreUpdateItems) UpdateItems(1);
    IsPlaying = false;
    // Forgotten before it is called, since it may begin the next run.
    const std::function<void()> onEnd = std::exchange(_onEnd, {});
    // With ignoreEndAction the action is dropped for good, not kept for a later End.
    if (onEnd && !ignoreEndAction) onEnd();
}

void LerpTool::SetAnimTime(float time) {
    InitializeOnce();
    AnimTime = Clamp(time, 0, AnimDuration);
    UpdateItems(AnimTime / AnimDuration);
}

void LerpTool::SetAnimLerp(float lerp) {
    InitializeOnce();
    AnimTime = Clamp01(lerp) * AnimDuration;
    UpdateItems(Clamp01(lerp));
}

void LerpTool::OnEnable() {
    if (IsPlayOnEnable) Begin();
}

void LerpTool::OnDisable() {
    // A single run jumps to its last frame and reports its end. A loop keeps IsPlaying and its
    // time, and goes on with the next Update.
    if (IsPlaying && !IsLooping) End();
}

void LerpTool::Update() {
    if (!IsPlaying) return;
    // Or a trigger at 0, which Begin has fired, would fire again.
    if (AnimTime == 0) _lastAnimLerp = 0;

    AnimTime += UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (AnimTime >= AnimDuration) {
        if (!IsLooping) {
            End();
            return;
        }
        // Carries the surplus into the next lap. With a duration of 2, a step of 0.3 from 1.9
        // gives 2.2, then 0.2, so t goes from 0.95 to 0.1 and PassesTrigger sees a wrap.
        AnimTime -= AnimDuration;
    }
    UpdateItems(AnimTime / AnimDuration);
    // Moved on only after UpdateItems, which needs the previous value as the start of the step.
    _lastAnimLerp = AnimLerp;
}

void LerpTool::InitializeOnce() {
    // Runs for the items present at the first use. One added later must come from the constructor
    // that takes a scene object, which initializes it.
    if (std::exchange(_isInitialized, true)) return;
    for (LerpToolItem& item : Items) item.Initialize();
}

void LerpTool::UpdateItems(float t) {
    AnimLerp = t;
    for (const LerpToolItem& item : Items) {
        if (!item.AnimSceneObject) continue;
        // Applied before the trigger, so that the action finds its item already posed at t.
        item.Apply(t);
        if (item.PassesTrigger(_lastAnimLerp, t)) item.TriggerAction.Invoke();
    }
    // A copy, since it may replace itself by calling Begin.
    if (const std::function<void(float)> onUpdate = _onUpdate) onUpdate(t);
}

} // namespace TVX
