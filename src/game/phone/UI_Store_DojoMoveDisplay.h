#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace TVX {

class Data_Item;

/// The dojo's preview panel: it plays the frames of the hovered move over a two-frame background, in real time.
class UI_Store_DojoMoveDisplay : public Component {
public:
    /// The frames of one move, known by its English name.
    struct MoveAnimationDisplay {
        static void Describe(Type<MoveAnimationDisplay>& type);

        std::string MoveName;
        std::vector<Ref<Sprite>> MoveAnimation;
    };

    static void Describe(Type<UI_Store_DojoMoveDisplay>& type);

    /// An unknown name keeps the previous move, from its first frame.
    void DisplayMove(std::string_view _moveName);
    /// One entry, without frames, for each move of `_allMoves` that is ever sold.
    void LoadMoveNames();
    void DebugDisplay() { DisplayMove("Tumble Wheel"); }

    /// The move on show, empty for none.
    std::string CurrentMove() const;
    int CurrentFrame() const { return _currentFrame; }

private:
    void Update() override;
    void Check() override;
    static bool PreviewFrozen();

    Ref<Image> _moveDisplay;
    std::vector<MoveAnimationDisplay> _moveAnimations;
    std::vector<Ref<Data_Item>> _allMoves;
    float _timeBetweenFrames = 0.1f;
    Ref<Image> _backgroundImage;
    std::vector<Ref<Sprite>> _backgroundFrames;
    float _backgroundTimeBetweenFrames = 0.5f;

    /// An index of `_moveAnimations`, -1 for none.
    int _currentDisplay = -1;
    int _currentFrame = 0;
    int _currentBackgroundFrame = 0;
    float _timeBetweenFramesTimer = 0;
    float _timeBetweenBackgroundFramesTimer = 0;
};

} // namespace TVX
