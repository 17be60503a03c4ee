#pragma once

#include "game/space/sorting/Global.h"

namespace engine {
class Camera;
} // namespace engine

/// Gives every Sortable its drawing order before each camera draws. Those that sort with nothing else are the roots,
/// and get 0, 20, 40 and so on from back to front; the others ride on them.
namespace TwoP5::Sorter {

enum class SortMode {
    /// By depth and shape.
    Default,
    /// By `sortWithPriority` alone.
    _2d,
};

/// Attaches the sorter to the cameras.
void Init();
/// One whole run.
void OnPreCull(Camera& camera);
/// The mode of the last run.
SortMode sortMode();

} // namespace TwoP5::Sorter
