#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Game.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace TVX {

class UI_InputSelectable;

/// A sliding row of item frames: a step left or right slides every frame by one place, the frames that leave one end
/// come back at the other, and the frames at the edges of the window shrink away.
class UI_EquipsHolder : public Component {
public:
    /// The distance between two frames.
    static constexpr float kFrameStep = 106;
    static constexpr int kMaxItems = 4;

    static void Describe(Type<UI_EquipsHolder>& type);

    bool MoveLeft();
    bool MoveRight();
    void SetItemImagesStart(const std::vector<Ref<Sprite>>& sprites, const std::vector<bool>& showUnlocks,
                            bool disableUnlocks);
    void SetFirstLast(Ref<Sprite> first, Ref<Sprite> last, bool showUnlockFirst, bool showUnlockLast);
    void SetItemCount(int count);
    void OnHover();
    void OnUnhover();

    Ref<UI_InputSelectable> InputSelectable() const { return _inputSelectable; }
    Ref<Image> FirstScaleImage() const;
    Ref<Image> LastScaleImage() const;
    bool CanMove() const { return _canMove; }
    bool Moving() const { return _moving; }
    int ItemCount() const { return _itemCount; }

    Event<> OnMoveDone;

private:
    void Awake() override;
    void Update() override;

    bool StartMove(int direction);
    void ReadFrames();
    void Rescale();
    void EndMove();
    float RightEdge() const;

    std::vector<Ref<RectTransform>> _backgroundRects;
    Ref<Image> _highlight;
    float _moveLerpTime = 0.15f;
    Curve _movementCurve = Curve::Linear(0, 0, 1, 1);
    Vec2 _targetItemImageSize{80, 80};
    int _itemCount = kMaxItems;

    Ref<UI_InputSelectable> _inputSelectable;
    bool _canMove = true;
    bool _moving = false;
    /// None until the first step, so that the first slide only settles the sizes.
    int _direction = 0;
    float _moveLerpEval = 0;
    std::vector<float> _startBackgroundPositions;
    float _showMinMax = 0;
    std::vector<float> _showMaxValues;
    float _maxLeftPosition = 0;
    float _maxRightPosition = 0;
    Vec2 _leftReentry{};
    Vec2 _rightReentry{};
    std::vector<Ref<RectTransform>> _imageRects;
    std::vector<Ref<Image>> _images;
    std::vector<Ref<Graphic>> _unlockGraphics;
};

} // namespace TVX
