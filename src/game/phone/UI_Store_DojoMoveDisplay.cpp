/*
 * Plays a move's frames as a looping picture, with a background that alternates between two
 * sprites. `DisplayMove` turns a name into an index of `_moveAnimations`, and `Update` then
 * advances the move and the background on separate timers. The index is -1 until a move is chosen,
 * and nothing is drawn until then. `LoadMoveNames` rebuilds the list from `_allMoves`, and `Check`
 * reports settings that the playback can't work with.
 */
#include "game/phone/UI_Store_DojoMoveDisplay.h"

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/persistence/items/Data_MovesItem.h"

namespace TVX {

REGISTER_TYPE(UI_Store_DojoMoveDisplay);

namespace {

/// A store level at which a move is never sold.
constexpr int kNeverSoldLevel = 99;
constexpr int kBackgroundFrames = 2;

} // namespace

void UI_Store_DojoMoveDisplay::MoveAnimationDisplay::Describe(Type<MoveAnimationDisplay>& type) {
    type.Field("MoveName", &MoveAnimationDisplay::MoveName)
        .Field("MoveAnimation", &MoveAnimationDisplay::MoveAnimation);
}

void UI_Store_DojoMoveDisplay::Describe(Type<UI_Store_DojoMoveDisplay>& type) {
    type.Field("_moveDisplay", &UI_Store_DojoMoveDisplay::_moveDisplay)
        .Field("_moveAnimations", &UI_Store_DojoMoveDisplay::_moveAnimations)
        .Field("_allMoves", &UI_Store_DojoMoveDisplay::_allMoves)
        .Field("_timeBetweenFrames", &UI_Store_DojoMoveDisplay::_timeBetweenFrames)
        .Field("_backgroundImage", &UI_Store_DojoMoveDisplay::_backgroundImage)
        .Field("_backgroundFrames", &UI_Store_DojoMoveDisplay::_backgroundFrames)
        .Field("_backgroundTimeBetweenFrames", &UI_Store_DojoMoveDisplay::_backgroundTimeBetweenFrames)
        .Method("LoadMoveNames", &UI_Store_DojoMoveDisplay::LoadMoveNames)
        .Method("DebugDisplay", &UI_Store_DojoMoveDisplay::DebugDisplay);
}

void UI_Store_DojoMoveDisplay::DisplayMove(std::string_view moveName) {
    Log::Info("Trying to display {}", moveName);
    _currentFrame = 0;
    for (size_t i = 0; i < _moveAnimations.size(); ++i) {
        // The loop doesn't stop at a match, so if two entries share a name the later one is shown.
        if (_moveAnimations[i].MoveName == moveName) _currentDisplay = static_cast<int>(i);
    }
}

std::string UI_Store_DojoMoveDisplay::CurrentMove() const {
    return _currentDisplay < 0 ? std::string() : _moveAnimations[static_cast<size_t>(_currentDisplay)].MoveName;
}

void UI_Store_DojoMoveDisplay::LoadMoveNames() {
    // The index must be reset along with the list, or it would point into entries that are gone.
    _currentDisplay = -1;
    _moveAnimations.clear();
    for (const Ref<Data_Item>& item : _allMoves) {
        const Ref<Data_MovesItem> move = item.As<Data_MovesItem>();
        if (move && move->AvailableInStoreLevel() < kNeverSoldLevel)
            _moveAnimations.push_back({move->ItemNameEnglish(), {}});
    }
}

// The preview stands still while a loaded scene has "Cinematics" or "Credits" anywhere in its
// name. Without a scene loader it keeps playing.
bool UI_Store_DojoMoveDisplay::PreviewFrozen() {
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    if (!loader) return false;
    for (const SceneLoader::Row& scene : loader->TotalScenesLoaded) {
        if (scene && (Contains(scene->SceneName, "Cinematics") || Contains(scene->SceneName, "Credits"))) return true;
    }
    return false;
}

void UI_Store_DojoMoveDisplay::Update() {
    if (_currentDisplay < 0 || PreviewFrozen()) return;
    const std::vector<Ref<Sprite>>& frames = _moveAnimations[static_cast<size_t>(_currentDisplay)].MoveAnimation;
    // A move without frames also stops the background here, and the check keeps the modulo below
    // from dividing by zero.
    if (frames.empty()) return;
    _currentFrame %= static_cast<int>(frames.size());
    if (_moveDisplay) _moveDisplay->SetSprite(frames[static_cast<size_t>(_currentFrame)]);
    _timeBetweenFramesTimer += Time::UnscaledDeltaTime();
    if (_timeBetweenFramesTimer >= _timeBetweenFrames) {
        // The timer restarts from 0 and drops the surplus, so one update advances one frame at
        // most. With 0.1 between frames, an update of 0.25 still moves on by one.
        _timeBetweenFramesTimer = 0;
        _currentFrame = (_currentFrame + 1) % static_cast<int>(frames.size());
    }

    if (_backgroundImage && static_cast<int>(_backgroundFrames.size()) >= kBackgroundFrames)
        _backgroundImage->SetSprite(_backgroundFrames[static_cast<size_t>(_currentBackgroundFrame)]);
    _timeBetweenBackgroundFramesTimer += Time::UnscaledDeltaTime();
    if (_timeBetweenBackgroundFramesTimer >= _backgroundTimeBetweenFrames) {
        _timeBetweenBackgroundFramesTimer = 0;
        // Flips between 0 and 1, which is why exactly two background frames are required.
        _currentBackgroundFrame = 1 - _currentBackgroundFrame;
    }
}

void UI_Store_DojoMoveDisplay::Check() {
    if (static_cast<int>(_backgroundFrames.size()) != kBackgroundFrames)
        GetObject().Source().Fail("the dojo's preview needs two background frames");
    // With a time of 0 or less the timer would be due at every update, and the frame rate would
    // set the speed.
    if (_timeBetweenFrames <= 0 || _backgroundTimeBetweenFrames <= 0)
        GetObject().Source().Fail("the dojo's preview needs frame times above 0");
}

} // namespace TVX
