/*
 * Keeps a menu item's links to its neighbours and answers which item lies in a given direction.
 * Awake copies the links from the toolkit selectable once; later changes go through SetNavigation
 * or StackUnder and leave the toolkit's own links alone. Select raises its event and starts a
 * timer, which Update turns into a scale bounce.
 */
#include "game/menus/UI_InputSelectable.h"

#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Selectable.h"

namespace TVX {
namespace {

// Compared with a squared length, so directions may differ by about 0.00001 before they count as
// different.
constexpr float kSameDirectionSquared = 1e-10f;

// A link to a selectable without a UI_InputSelectable beside it counts as no neighbour.
Ref<UI_InputSelectable> ItemOf(const Ref<Selectable>& target) {
    return target ? target->GetComponent<UI_InputSelectable>() : nullptr;
}

} // namespace

bool SameDirection(Vec2 a, Vec2 b) {
    const Vec2 difference = a - b;
    return glm::dot(difference, difference) < kSameDirectionSquared;
}

SelectableNavs::SelectableNavs(const Selectable& selectable)
    : Right(ItemOf(selectable.right)),
      Left(ItemOf(selectable.left)),
      Up(ItemOf(selectable.up)),
      Down(ItemOf(selectable.down)) {}

REGISTER_TYPE(UI_InputSelectable);

void UI_InputSelectable::Describe(Type<UI_InputSelectable>& type) {
    type.Field("OnHover", &UI_InputSelectable::OnHover)
        .Field("OnUnhover", &UI_InputSelectable::OnUnhover)
        .Field("OnSelect", &UI_InputSelectable::OnSelect)
        .Field("OnDeselect", &UI_InputSelectable::OnDeselect)
        .Field("_selectable", &UI_InputSelectable::_selectable)
        .Field("_hasSelectAnimation", &UI_InputSelectable::_hasSelectAnimation)
        .Field("_selectAnimationTime", &UI_InputSelectable::_selectAnimationTime)
        .Field("_selectAnimationCurve", &UI_InputSelectable::_selectAnimationCurve);
}

void UI_InputSelectable::Awake() {
    _rectTransform = GetComponent<RectTransform>();
    if (!_selectable) _selectable = GetComponent<Selectable>();
    if (_selectable) _selectableNavs = SelectableNavs(*_selectable);
    // The bounce multiplies this scale, not the current one, so choosing an item again in
    // mid-bounce cannot make it grow step by step.
    _startScale = GetObject().LocalScale();
}

void UI_InputSelectable::Select(int /*player*/) {
    Log::Info("{} was selected", Name());
    OnSelect.Invoke();
    _selectAnimationTimer = 0;
    _doSelectAnimation = true;
}

void UI_InputSelectable::Deselect(int /*player*/) {
    Log::Info("{} was deselected", Name());
    OnDeselect.Invoke();
}

void UI_InputSelectable::ToggleHover(int /*player*/, bool hover) {
    _hovering = hover;
    (hover ? OnHover : OnUnhover).Invoke();
}

Ref<UI_InputSelectable> UI_InputSelectable::GetNextNav(Vec2 direction) {
    if (SameDirection(direction, {1, 0})) return _selectableNavs.Right;
    if (SameDirection(direction, {-1, 0})) return _selectableNavs.Left;
    if (SameDirection(direction, {0, 1})) return _selectableNavs.Up;
    if (SameDirection(direction, {0, -1})) return _selectableNavs.Down;
    return this;
}

void UI_InputSelectable::Update() {
    if (!_hasSelectAnimation || !_doSelectAnimation) return;
    _selectAnimationTimer += Time::UnscaledDeltaTime();
    // Testing before the division below also covers a time of zero: the bounce ends on its first
    // frame and nothing is divided by zero.
    if (_selectAnimationTimer >= _selectAnimationTime) {
        _doSelectAnimation = false;
        GetObject().SetLocalScale(_startScale);
        return;
    }
    // The curve is read from 0 to 1: 0.05 s into a bounce of 0.2 s it is read at 0.25, and a value
    // of 1.1 there turns a start scale of 2 into 2.2.
    GetObject().SetLocalScale(_startScale *
                              _selectAnimationCurve.Evaluate(_selectAnimationTimer / _selectAnimationTime));
}

// Changes just the link between these two. An item that was below the upper one before still
// points up to it, so inserting into a column means stacking that item again under the new one.
void StackUnder(UI_InputSelectable& item, const Ref<UI_InputSelectable>& above) {
    SelectableNavs navs = item.Navigation();
    navs.Up = above;
    item.SetNavigation(navs);
    if (!above) return;
    SelectableNavs aboveNavs = above->Navigation();
    aboveNavs.Down = &item;
    above->SetNavigation(aboveNavs);
}

} // namespace TVX
