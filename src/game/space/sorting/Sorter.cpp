/*
 * Runs one sorting pass whenever a camera is about to draw. Each registered Sortable is prepared,
 * then the list is split: those that sort with another are hung on it, and the rest become roots.
 * The roots are ordered and spaced out in priority, and each passes its number on to its
 * dependents. The scratch list and graph are shared by the runs, so one run has to finish before
 * the next begins.
 */
#include "game/space/sorting/Sorter.h"

#include <algorithm>
#include <vector>

#include "engine/render/Rendering.h"
#include "game/space/sorting/SceneSettings.h"
#include "game/space/sorting/SortGraph.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TwoP5::Sorter {
namespace {

constexpr int kRootSpacing = 20;
constexpr int kStepBelow = 2;

SortMode s_sortMode = SortMode::Default;
// Kept between runs for their memory alone.
std::vector<Sortable*> rootSortables;
SortGraph s_graph;

/// Equals keep the order of their registration, so that they never flicker; std::stable_sort would allocate.
void SortByOrdering(std::vector<Sortable*>& sortables) {
    // An insertion sort: everything before `next` is already in order, and upper_bound lands
    // behind equals. Orderings 1, 3, 1 become 1, 1, 3 with the two ones in their old sequence.
    for (auto next = sortables.begin(); next != sortables.end(); ++next) {
        const auto place =
            std::ranges::upper_bound(sortables.begin(), next, (*next)->detail_ordering, {}, &Sortable::detail_ordering);
        std::rotate(place, next, next + 1);
    }
}

void SplitIntoRootsAndDependents(const std::vector<Sortable*>& all) {
    rootSortables.clear();
    for (Sortable* sortable : all) {
        (sortable->sortWith() ? sortable->sortWith()->detail_dependents : rootSortables).push_back(sortable);
    }
}

// Offsets add up along the chain: a root at 40 whose dependent has 1, which in turn carries one
// with 2, gives 40, 41 and 43.
void Deliver(Sortable& sortable, int priority) {
    sortable.SetPriority(priority);
    for (Sortable* dependent : sortable.detail_dependents) {
        Deliver(*dependent, priority + dependent->sortWithPriority());
    }
}

void KeepBelowItsLimit(Sortable& root) {
    SpriteComponent* limit = root.Sprite() ? root.Sprite()->_DoNotSortAboveThis.Get() : nullptr;
    const Sortable* other = limit ? limit->GetSortable() : nullptr;
    if (other && root.priority() >= other->priority() &&
        OverlapOnScreen(root.Sprite()->LastBounds(), limit->LastBounds())) {
        root.SetPriority(other->priority() - kStepBelow);
    }
}

void AssignSortablePriorities(const std::vector<Sortable*>& roots) {
    int priority = 0;
    for (Sortable* root : roots) {
        Deliver(*root, root->forceSort() ? root->forceSortPriority() : priority);
        // A forced root uses up its step too, so forcing one does not shift the numbers of the
        // others.
        priority += kRootSpacing;
    }
    // This needs a second pass, because a limit may come later in the list and have no priority
    // from this run yet. A root at 60 limited by one at 40 drops to 38, still above the root at
    // 20.
    for (Sortable* root : roots) KeepBelowItsLimit(*root);
}

} // namespace

void Init() {
    Rendering::OnPreCull().Add(&OnPreCull);
}

void OnPreCull(Camera& /*camera*/) {
    s_sortMode = SceneSettings::TryGetSortMode();
    const std::vector<Sortable*>& all = Sortable::allInstances();
    for (Sortable* sortable : all) sortable->detail_beginSort();
    SplitIntoRootsAndDependents(all);
    // In the other mode the graph is skipped, and the roots are sorted by the ordering they
    // already hold.
    if (s_sortMode == SortMode::Default) s_graph.Order(rootSortables);
    SortByOrdering(rootSortables);
    AssignSortablePriorities(rootSortables);
    for (Sortable* sortable : all) sortable->detail_endSort();
}

SortMode sortMode() {
    return s_sortMode;
}

} // namespace TwoP5::Sorter
