#pragma once

#include <string>

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

/// The summons of recruited enemies.
class RecruitAndAssistManager : public Component { // UNBUILT
public:
    /// One variation of a kind that can be recruited.
    struct Variant { // UNBUILT
        std::string VariationName;
    };

    static Ref<RecruitAndAssistManager> Instance() { return {}; }                                     // UNBUILT
    const Variant* GetVariant(EnemyClassType /*kind*/, CharacterVariationTypes /*variation*/) const { // UNBUILT
        return nullptr;
    }
};

} // namespace TVX
