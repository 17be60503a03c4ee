#pragma once

#include "game/space/sorting/Sorter.h"

namespace TwoP5 {

/// Chooses how its scene is sorted, for as long as it is enabled.
class SceneSettings : public Component {
public:
    static void Describe(Type<SceneSettings>& type);

    /// The mode of the one most recently enabled, or the default.
    static Sorter::SortMode TryGetSortMode() { return s_settings ? s_settings->sortMode : Sorter::SortMode::Default; }

    Sorter::SortMode sortMode = Sorter::SortMode::Default;

private:
    void OnEnable() override { s_settings = this; }
    void OnDisable() override;

    static inline Ref<SceneSettings> s_settings;
};

} // namespace TwoP5
