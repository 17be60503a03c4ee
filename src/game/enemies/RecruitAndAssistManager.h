#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

/// The recruits and assists that beaten enemies give.
class RecruitAndAssistManager : public Component {
public:
    struct VariantInfo {
        CharacterVariationTypes VariantType = CharacterVariationTypes::None;
        std::string VariationName;
    };
    struct SummonInfo {
        std::vector<VariantInfo> Variants;
    };

    static Ref<RecruitAndAssistManager> Instance() { return nullptr; }                 // UNBUILT
    const SummonInfo* GetSummonInfo(EnemyClassType /*kind*/) const { return nullptr; } // UNBUILT
};

} // namespace TVX
