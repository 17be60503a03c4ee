#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/Game.h"

namespace TVX {

class BoolVariable;

using ScenePointerEvent = SceneEventOf<const PointerEvent&>;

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

} // namespace TVX
