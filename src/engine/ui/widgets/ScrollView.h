#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Scrollbar;

/// Moves its content inside the content's parent, by dragging, by a fling or by a scroll bar.
class ScrollView : public UiComponent, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Check() override;

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// For a drag handler inside the list, as its own drag begins.
    void TakeOverDrag(PointerEvent& event);

    /// 1 at the top or the right end, 0 at the other.
    float NormalizedPosition() const;
    /// Takes effect after the frame's layout, so it can follow the adding of rows at once.
    void SetNormalizedPosition(float position);

private:
    Axis Direction() const { return _horizontal ? kHorizontal : kVertical; }
    RectTransform& Viewport() const;
    /// By how much the content is longer than the viewport.
    float Overhang() const;
    /// How far the view has come from the content's top or left end.
    float Offset() const;
    void SetOffset(float offset);
    float PointerPlace(const PointerEvent& event) const;
    void ServeRequest();
    void Coast();

    Ref<RectTransform> _content;
    Ref<Scrollbar> _scrollbar;
    bool _horizontal = false;

    std::optional<float> _requestedPosition;
    /// The pointer that holds the list: the last to take hold of it.
    std::optional<int64_t> _holder;
    /// The offset less the pointer's place, which a drag keeps as it is.
    float _grip = 0;
    float _lastOffset = 0;
    float _velocity = 0;
};

} // namespace engine
