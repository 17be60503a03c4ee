/*
 * Slides a row of item frames by one place per step and reuses the frame that leaves at one end as
 * the new frame at the other. Awake measures the resting positions once; StartMove records where
 * the frames stand, Update moves them from there, and EndMove wraps the outer frame, reads the
 * parts again and raises OnMoveDone. The picture, image and unlock lists run parallel to the frame
 * list, so they must be read again whenever its order changes. _canMove is true while a slide is
 * pending or running, and a new step is refused until it is false.
 */
#include "game/phone/UI_EquipsHolder.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/UI_InputSelectable.h"

namespace TVX {
namespace {

constexpr float kHalfStep = UI_EquipsHolder::kFrameStep / 2;
constexpr float kEndTolerance = 0.1f;

} // namespace

REGISTER_TYPE(UI_EquipsHolder);

void UI_EquipsHolder::Describe(Type<UI_EquipsHolder>& type) {
    type.Field("_backgroundRects", &UI_EquipsHolder::_backgroundRects)
        .Field("_highlight", &UI_EquipsHolder::_highlight)
        .Field("_moveLerpTime", &UI_EquipsHolder::_moveLerpTime)
        .Field("_movementCurve", &UI_EquipsHolder::_movementCurve)
        .Field("_targetItemImageSize", &UI_EquipsHolder::_targetItemImageSize)
        .Field("_itemCount", &UI_EquipsHolder::_itemCount)
        .Method("MoveLeft", [](UI_EquipsHolder& self) { self.MoveLeft(); })
        .Method("MoveRight", [](UI_EquipsHolder& self) { self.MoveRight(); })
        .Method("OnHover", &UI_EquipsHolder::OnHover)
        .Method("OnUnhover", &UI_EquipsHolder::OnUnhover);
}

void UI_EquipsHolder::Awake() {
    _inputSelectable = GetComponent<UI_InputSelectable>();
    ReadFrames();
    _startBackgroundPositions.clear();
    for (const Ref<RectTransform>& frame : _backgroundRects)
        _startBackgroundPositions.push_back(frame->AnchoredPosition().x);
    const int n = static_cast<int>(_backgroundRects.size());
    if (n < 2) return;
    const auto xOf = [this](int i) {
        return _backgroundRects[std::clamp(i, 0, static_cast<int>(_backgroundRects.size()) - 1)]->AnchoredPosition().x;
    };
    _showMinMax = xOf(1);
    // Right edges for two, three and four items, in that order. In a row of six frames these are
    // the places of frames 2, 3 and 4, as the items start at frame 1.
    _showMaxValues = {xOf(n - 4), xOf(n - 3), xOf(n - 2)};
    // With six frames resting at 0 to 530, the limits are -106 and 636 and the re-entry places are
    // 0 and 530, the end places that a slide has just left vacant.
    _maxLeftPosition = xOf(0) - kFrameStep;
    _maxRightPosition = xOf(n - 1) + kFrameStep;
    const float y = _backgroundRects[0]->AnchoredPosition().y;
    _leftReentry = {_maxLeftPosition + kFrameStep, y};
    _rightReentry = {_maxRightPosition - kFrameStep, y};
    // The first frames play one slide that moves nothing, and so settle the sizes.
    _canMove = true;
}

// Child 0 of a frame is its picture and child 1 its unlock mark. A missing one is stored as null,
// which keeps the indices in step with _backgroundRects.
void UI_EquipsHolder::ReadFrames() {
    _imageRects.clear();
    _images.clear();
    _unlockGraphics.clear();
    for (const Ref<RectTransform>& frame : _backgroundRects) {
        SceneObject& object = frame->GetObject();
        const Ref<SceneObject> picture = object.ChildCount() > 0 ? object.Child(0) : nullptr;
        const Ref<SceneObject> unlock = object.ChildCount() > 1 ? object.Child(1) : nullptr;
        _imageRects.push_back(picture ? picture->GetComponent<RectTransform>() : nullptr);
        _images.push_back(picture ? picture->GetComponent<Image>() : nullptr);
        _unlockGraphics.push_back(unlock ? unlock->GetComponent<Graphic>() : nullptr);
    }
}

Ref<Image> UI_EquipsHolder::FirstScaleImage() const {
    return _images.empty() ? nullptr : _images.front();
}

Ref<Image> UI_EquipsHolder::LastScaleImage() const {
    const size_t index = static_cast<size_t>(_itemCount) + 1;
    return index < _images.size() ? _images[index] : nullptr;
}

// Changes no sizes by itself: the right edge moves at the next Rescale, so set the count before
// SetItemImagesStart.
void UI_EquipsHolder::SetItemCount(int count) {
    _itemCount = std::clamp(count, 0, kMaxItems);
}

void UI_EquipsHolder::SetItemImagesStart(const std::vector<Ref<Sprite>>& sprites, const std::vector<bool>& showUnlocks,
                                         bool disableUnlocks) {
    if (disableUnlocks) {
        for (const Ref<Graphic>& unlock : _unlockGraphics) {
            if (unlock) unlock->SetEnabled(false);
        }
    }
    // Sprite 0 goes to frame 1, because frame 0 waits outside the window. A mark without an entry
    // in showUnlocks is turned off.
    for (size_t i = 0; i < sprites.size() && i + 1 < _images.size(); ++i) {
        if (_images[i + 1]) _images[i + 1]->SetSprite(sprites[i]);
        if (_unlockGraphics[i + 1]) _unlockGraphics[i + 1]->SetEnabled(i < showUnlocks.size() && showUnlocks[i]);
    }
    Rescale();
}

// Fills the two frames just outside the window, one of which the next step brings in; with three
// items they are frames 0 and 4.
void UI_EquipsHolder::SetFirstLast(Ref<Sprite> first, Ref<Sprite> last, bool showUnlockFirst, bool showUnlockLast) {
    const size_t lastIndex = static_cast<size_t>(_itemCount) + 1;
    if (!_images.empty() && _images[0]) _images[0]->SetSprite(first);
    if (!_unlockGraphics.empty() && _unlockGraphics[0]) _unlockGraphics[0]->SetEnabled(showUnlockFirst);
    if (lastIndex < _images.size() && _images[lastIndex]) _images[lastIndex]->SetSprite(last);
    if (lastIndex < _unlockGraphics.size() && _unlockGraphics[lastIndex])
        _unlockGraphics[lastIndex]->SetEnabled(showUnlockLast);
}

bool UI_EquipsHolder::MoveLeft() {
    return StartMove(-1);
}

bool UI_EquipsHolder::MoveRight() {
    return StartMove(1);
}

bool UI_EquipsHolder::StartMove(int direction) {
    if (_canMove) return false;
    _canMove = true;
    _direction = direction;
    // On a step to the right the frame at _itemCount leaves the window, so its mark and those
    // beyond it go off before the slide.
    if (direction > 0) {
        for (size_t i = static_cast<size_t>(_itemCount); i < _unlockGraphics.size(); ++i) {
            if (_unlockGraphics[i]) _unlockGraphics[i]->SetEnabled(false);
        }
    }
    _startBackgroundPositions.clear();
    for (const Ref<RectTransform>& frame : _backgroundRects)
        _startBackgroundPositions.push_back(frame->AnchoredPosition().x);
    return true;
}

float UI_EquipsHolder::RightEdge() const {
    if (_showMaxValues.size() < 3) return _showMinMax;
    return _showMaxValues[static_cast<size_t>(std::clamp(_itemCount, 2, 4) - 2)];
}

void UI_EquipsHolder::Update() {
    // Fewer than two items do not slide: a step that was started is dropped here, without
    // OnMoveDone.
    if (_itemCount < 2) {
        _canMove = false;
        for (size_t i = 2; i < _imageRects.size(); ++i) {
            if (_imageRects[i]) _imageRects[i]->SetSizeDelta({0, 0});
        }
        Rescale();
        return;
    }
    if (!_canMove) return;
    // Capped at _moveLerpTime, so the last update evaluates the curve at exactly 1. Halfway
    // through a step to the right on the linear curve, each frame stands 53 past its recorded
    // start.
    _moveLerpEval = std::min(_moveLerpEval + Time::UnscaledDeltaTime(), _moveLerpTime);
    const float amount =
        std::clamp(_movementCurve.Evaluate(_moveLerpTime > 0 ? _moveLerpEval / _moveLerpTime : 1), 0.0f, 1.0f);
    for (size_t i = 0; i < _backgroundRects.size() && i < _startBackgroundPositions.size(); ++i) {
        const Vec2 at = _backgroundRects[i]->AnchoredPosition();
        _backgroundRects[i]->SetAnchoredPosition(
            {_startBackgroundPositions[i] + kFrameStep * amount * static_cast<float>(_direction), at.y});
    }
    _moving = true;
    if (_moveLerpEval >= _moveLerpTime) {
        // Cleared before EndMove, so that an OnMoveDone handler can start the next step.
        _moveLerpEval = 0;
        _canMove = false;
        EndMove();
    }
    Rescale();
}

void UI_EquipsHolder::Rescale() {
    const float right = RightEdge();
    for (size_t i = 0; i < _backgroundRects.size() && i < _imageRects.size(); ++i) {
        if (!_imageRects[i]) continue;
        const float x = _backgroundRects[i]->AnchoredPosition().x;
        float scale = 1;
        // A frame 26.5 outside the edge gets the curve's value at 0.5: with the linear curve and a
        // size of 80 its picture is 40 wide. From 53 outside, nothing is left of it.
        if (x <= _showMinMax) {
            scale = _movementCurve.Evaluate(1 - std::abs(x - _showMinMax) / kHalfStep);
        } else if (_itemCount >= 2 && x > right) {
            scale = _movementCurve.Evaluate(1 - std::abs(x - right) / kHalfStep);
        }
        _imageRects[i]->SetSizeDelta(_targetItemImageSize * std::clamp(scale, 0.0f, 1.0f));
    }
}

void UI_EquipsHolder::EndMove() {
    if (_backgroundRects.size() >= 2) {
        // The settling slide with direction 0 reaches neither limit, so it wraps no frame, but it
        // still raises OnMoveDone.
        if (_backgroundRects.front()->AnchoredPosition().x <= _maxLeftPosition + kEndTolerance) {
            const Ref<RectTransform> frame = _backgroundRects.front();
            frame->SetAnchoredPosition(_rightReentry);
            frame->GetObject().SetSiblingIndex(frame->GetObject().Parent()->ChildCount() - 1);
            std::rotate(_backgroundRects.begin(), _backgroundRects.begin() + 1, _backgroundRects.end());
        } else if (_backgroundRects.back()->AnchoredPosition().x >= _maxRightPosition - kEndTolerance) {
            const Ref<RectTransform> frame = _backgroundRects.back();
            frame->SetAnchoredPosition(_leftReentry);
            frame->GetObject().SetSiblingIndex(0);
            std::rotate(_backgroundRects.rbegin(), _backgroundRects.rbegin() + 1, _backgroundRects.rend());
        }
    }
    // Still indexed by the order before the wrap, since ReadFrames runs after this.
    for (size_t i = 0; i < 3 && i < _unlockGraphics.size(); ++i) {
        if (_unlockGraphics[i]) _unlockGraphics[i]->SetEnabled(false);
    }
    _moving = false;
    ReadFrames();
    OnMoveDone.Invoke();
}

void UI_EquipsHolder::OnHover() {
    if (_highlight) _highlight->SetEnabled(true);
}

void UI_EquipsHolder::OnUnhover() {
    if (_highlight) _highlight->SetEnabled(false);
}

} // namespace TVX
