#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

class TVX_Event;

/// Tells from the story flags which acts are complete. Acts count from 1.
class ActTracker : public Singleton<ActTracker>, public IAssetable {
public:
    static void Describe(Type<ActTracker>& type);

    bool IsActComplete(int act) const;
    /// The highest complete act, even if an earlier one is not; 0 for none.
    int LastActCompleted() const;

private:
    void Awake() override;

    std::vector<Ref<TVX_Event>> _actCompleteEvents;
};

} // namespace TVX
