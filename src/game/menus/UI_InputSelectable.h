#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class RectTransform;
class Selectable;
} // namespace engine

namespace TVX {

class UI_InputSelectable;

/// The four neighbours of a menu item, taken from its toolkit selectable's explicit links.
struct SelectableNavs {
    SelectableNavs() = default;
    explicit SelectableNavs(const Selectable& selectable);

    Ref<UI_InputSelectable> Right;
    Ref<UI_InputSelectable> Left;
    Ref<UI_InputSelectable> Up;
    Ref<UI_InputSelectable> Down;
};

/// An item that a menu cursor can rest on. It knows its neighbours, tells the scene when it is hovered and chosen,
/// and can bounce when chosen.
class UI_InputSelectable : public Component {
public:
    static void Describe(Type<UI_InputSelectable>& type);

    void Select(int player);
    void Deselect(int player);
    /// Raises the hover or unhover event on every call, whether or not the state changes.
    virtual void ToggleHover(int player, bool hover);
    /// The neighbour in a unit direction, possibly empty; this item itself for any other vector.
    Ref<UI_InputSelectable> GetNextNav(Vec2 direction);

    const SelectableNavs& Navigation() const { return _selectableNavs; }
    void SetNavigation(const SelectableNavs& navs) { _selectableNavs = navs; }
    bool Hovering() const { return _hovering; }
    void SetHovering(bool hovering) { _hovering = hovering; }

    SceneEvent OnHover;
    SceneEvent OnUnhover;
    SceneEvent OnSelect;
    SceneEvent OnDeselect;

private:
    void Awake() override;
    void Update() override;

    Ref<Selectable> _selectable;
    SelectableNavs _selectableNavs;
    bool _hasSelectAnimation = false;
    float _selectAnimationTime = 0;
    Curve _selectAnimationCurve;
    bool _doSelectAnimation = false;
    float _selectAnimationTimer = 0;
    Vec3 _startScale{1, 1, 1};
    Ref<RectTransform> _rectTransform;
    bool _hovering = false;
};

/// Puts the item under the one above, when there is one: up from the item leads there, and down from there leads back.
/// With none above, up from the item leads nowhere.
void StackUnder(UI_InputSelectable& item, const Ref<UI_InputSelectable>& above);

/// Whether two directions are the same, to within rounding.
bool SameDirection(Vec2 a, Vec2 b);

} // namespace TVX
