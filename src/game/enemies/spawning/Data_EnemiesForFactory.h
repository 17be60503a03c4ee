#pragma once

#include <optional>
#include <vector>

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class EnemyDataActStats;
class EnemyEnitity;
struct EnemyToSpawnData;

/// Makes enemies by kind, from one template for each.
class Data_EnemiesForFactory : public Asset {
public:
    static void Describe(Type<Data_EnemiesForFactory>& type);

    /// The template whose class name is the kind's, made at that tier; none when no template matches.
    Ref<SceneObject> GetEnemyTemplate(const EnemyDataActStats& inEnemyDataActStats,
                                      enumDifficultyType inDifficultyType) const;
    /// The first template of that class, at its own tier.
    Ref<SceneObject> GetEnemyTemplate(const EnemyToSpawnData& getEnemyType) const;

    std::vector<Ref<Template>> templateEnemies;

private:
    void Check() override;

    /// The fighter that a template makes, or none, reported.
    static Ref<EnemyEnitity> FighterOf(const Ref<Template>& original);
    /// Copies it, at that tier or its own, and activates the copy.
    static Ref<SceneObject> Make(const Ref<Template>& original, std::optional<enumDifficultyType> tier);
};

} // namespace TVX
