/*
 * Finds an enemy template by name or by class and returns an active copy of it. Both lookups walk
 * templateEnemies in order and take the first match, so the order matters when two templates share
 * a kind. FighterOf reads the enemy component from the template itself, so nothing is instantiated
 * until a match is found.
 */
#include "game/enemies/spawning/Data_EnemiesForFactory.h"

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/spawning/Data_EnemySpawnPerScene.h"
#include "game/enemies/spawning/EnemyDataActStats.h"

namespace TVX {

REGISTER_TYPE(Data_EnemiesForFactory);

void Data_EnemiesForFactory::Describe(Type<Data_EnemiesForFactory>& type) {
    type.Field("templateEnemies", &Data_EnemiesForFactory::templateEnemies);
}

Ref<EnemyEnitity> Data_EnemiesForFactory::FighterOf(const Ref<Template>& original) {
    const Ref<EnemyEnitity> fighter = original ? original->Root().GetComponent<EnemyEnitity>() : nullptr;
    if (!fighter)
        Log::Error("Cannot get EnemyEntity. Please check code and script: {0}", original ? original->Name() : "");
    return fighter;
}

Ref<SceneObject> Data_EnemiesForFactory::Make(const Ref<Template>& original, std::optional<enumDifficultyType> tier) {
    const Ref<SceneObject> copy = Instantiate(original);
    // The tier is set before the copy is activated, so an inactive template's copy already has it
    // when it becomes active.
    if (tier) copy->GetComponent<EnemyEnitity>()->_DifficultyType = *tier;
    if (!copy->ActiveSelf()) copy->SetActive(true);
    return copy;
}

Ref<SceneObject> Data_EnemiesForFactory::GetEnemyTemplate(const EnemyDataActStats& inEnemyDataActStats,
                                                          enumDifficultyType inDifficultyType) const {
    const std::string key = NormalisedEnemyName(inEnemyDataActStats.EnemyName);
    // Any name containing this text is compared as the shorter class name: "Yakuza Female" becomes
    // "yakuzafemale" and then matches a ClassName that normalises to "yakuzaf". The view points
    // into key, which has to outlive the loop.
    const std::string_view compared = Contains(key, "yakuzafemale") ? "yakuzaf" : std::string_view(key);
    for (const Ref<Template>& original : templateEnemies) {
        const Ref<EnemyEnitity> fighter = FighterOf(original);
        if (fighter && NormalisedEnemyName(fighter->ClassName) == compared) return Make(original, inDifficultyType);
    }
    Log::Error("Cannot get EnemyEntity. {0}", inEnemyDataActStats.EnemyName);
    return nullptr;
}

Ref<SceneObject> Data_EnemiesForFactory::GetEnemyTemplate(const EnemyToSpawnData& getEnemyType) const {
    for (const Ref<Template>& original : templateEnemies) {
        const Ref<EnemyEnitity> fighter = FighterOf(original);
        if (fighter && fighter->ClassType == getEnemyType.mWhomToSpawn) return Make(original, std::nullopt);
    }
    // Unlike the lookup by name, this one logs nothing of its own when no class matches, so the
    // caller must handle null.
    return nullptr;
}

void Data_EnemiesForFactory::Check() {
    for (const Ref<Template>& original : templateEnemies) {
        if (!original || !original->Root().GetComponent<EnemyEnitity>()) Source().Fail("every template is an enemy");
    }
}

} // namespace TVX
