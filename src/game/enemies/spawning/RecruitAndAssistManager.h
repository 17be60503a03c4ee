#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"
#include "game/core/localization/TextKey.h"
#include "game/persistence/save/SavedRecords.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

class EnemyEnitity;
class PlayerRecruit;
class QuadraticSpline;

/// Knows which enemy kinds can serve as recruits, calls them in as assists, and lends the jump states their curves.
/// It comes from its template in the resources when first asked for, and stays for the whole run.
class RecruitAndAssistManager : public Component {
public:
    /// One look of a recruitable kind, for the recruit screens.
    struct VariantInfo {
        static void Describe(Type<VariantInfo>& type);

        CharacterVariationTypes VariantType = CharacterVariationTypes::Variation1;
        Ref<Sprite> Character;
        std::string VariationName;
        TextKey DescriptionLocKey;
    };

    /// A recruitable kind.
    struct SummonInfo {
        static void Describe(Type<SummonInfo>& type);

        EnemyClassType mEnemyType = EnemyClassType::Nothing;
        Ref<Template> mWhomToSummon;
        /// From the player, for one who faces right.
        Vec3 mWhereToSummonRelativeToPlayer{};
        float mCoolDownDuration = 10;
        Ref<Sprite> mPortrait;
        std::vector<VariantInfo> Variants;
    };

    static void Describe(Type<RecruitAndAssistManager>& type);

    static Ref<RecruitAndAssistManager> Instance();

    /// A fresh enemy of the kind, jumping in from behind the player to fight on their side; none without an entry.
    Ref<EnemyEnitity> SummonAssistAttack(PlayerRecruit& recruit, EnemyClassType kind);
    const SummonInfo* GetSummonInfo(EnemyClassType kind) const;
    const std::vector<VariantInfo>* GetSummonVariants(EnemyClassType kind) const;
    const VariantInfo* GetVariant(EnemyClassType kind, CharacterVariationTypes variation) const;

    /// A free curve of the pool, now taken; none when all are out.
    Ref<QuadraticSpline> GetSpline();
    void ReturnSpline(QuadraticSpline& spline);

    float _JumpIn_Duration = 0.5f;
    float _JumpIn_HeightMax = 2.5f;

private:
    void Awake() override;
    void Check() override;

    static inline Ref<RecruitAndAssistManager> _instance;

    int _InitSplines = 2;
    std::vector<Ref<QuadraticSpline>> _allSpline;
    std::vector<SummonInfo> mAllSummonInfo;
};

} // namespace TVX
