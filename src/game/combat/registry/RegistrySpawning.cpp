/*
 * Brings enemies into a fight, either out of a door placed in the level or running in from beyond
 * the edge of the screen. The entry points come in two families, one ordering by EnemyToSpawnData,
 * the other by EnemyDataActStats and a difficulty tier. Both turn their data into a FactoryOrder
 * and end in ComeOutOfDoor or RunIn. Those two draw a weighted entry, let Create build and place
 * the enemy, then choose its entrance state and invoke OnSpawn. An empty order falls back to the
 * template of the drawn entry, and a null result means that no enemy came of the call.
 */
#include <algorithm>
#include <array>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/camera/Camera.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/weapons/EnemyWeaponController.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AISpawnStepOutStates.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/spawning/Data_EnemiesForFactory.h"
#include "game/enemies/spawning/RunInSpawnLocation.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

/// By EnemyClassType.
constexpr std::array<std::string_view, 15> _StringClassName{
    "",       "Thug",    "CheerLeader",     "Wrestler", "Schoolboy", "SchoolGirl", "Cyborg", "YakuzaMale",
    "BadCop", "YakuzaF", "ZombieSchoolBoy", "Bruvo",    "Rozim",     "Nuvela",     "MAX"};

/// Between these distances from the camera, a run-in point is just off screen.
constexpr float kNearestRunIn = 8;
constexpr float kFarthestRunIn = 9;
// Both ways out of a door, stepping on foot or waiting, ask for their state at this one priority.
constexpr int kDoorEntrancePriority = 999;

// The sum is the upper end of the draw in GetRandomTemplateIndex. An empty list gives 0, which
// counts as nothing to spawn.
float TotalWeight(const std::vector<SpawnData>& choices) {
    float total = 0;
    for (const SpawnData& choice : choices) total += choice.mWeightToRandomSpawn;
    return total;
}

// Logs as well as tests, so that a caller can skip the entrance state and still hand back the
// enemy it has made.
bool HasBrain(const EnemyEnitity& enemy) {
    if (!enemy.FsmAIBrain) Log::Error("There is not Fsm_AIBrain on this Object!!!");
    return enemy.FsmAIBrain != nullptr;
}

/// The two generations of spawn operations say it in words of their own.
void WarnOfDoorsWithoutPlace(const std::vector<SpawningSetup>& doors, bool byActStats) {
    for (int i = 0; i < Count(doors); ++i) {
        // This loop just reports; UsableDoorNear passes over such a door by itself.
        if (doors[i].mSpawningLocation) continue;
        if (byActStats) {
            Log::Warning("Missing mSpawnSetup_SetLocations.mSpawningLocation at index {}", i);
        } else {
            Log::Warning("missing location, skip to next");
        }
    }
}

// An enemy without the controller is passed over. Enabling it leads to its Start, where the choice
// of a weapon is made.
void OfferWeapon(const EnemyEnitity& enemy) {
    if (const auto arming = enemy.GetComponent<EnemyWeaponController>()) arming->SetEnabled(true);
}

// A sideways door fixes the facing. For the other ways it follows from where the target stands, so
// mTarget has to be set first, as Create does; without a target the facing stays as it was.
void FaceOutOfDoor(EnemyEnitity& enemy, HowToEnter way) {
    if (way == HowToEnter::MoveLeft) return enemy.Facing.FaceLeft();
    if (way == HowToEnter::MoveRight) return enemy.Facing.FaceRight();
    if (enemy.mTarget)
        enemy.Facing.SetFacingFromSign(Facing::GetFacingSign(enemy.mTarget->Position().x, enemy.Position().x));
}

} // namespace

// Tests the scene's data for what the spawn calls take for granted: ComeOutOfDoor, for one, reads
// the place of the door it is given without testing it.
void CombatEnitityMainManager::Check() {
    for (const SpawningSetup& door : mSpawnSetup_SetLocations) {
        if (!door.mSpawningLocation || TotalWeight(door.mAllSpawnData) <= 0) {
            GetObject().Source().Fail("each door location needs a place and an entry of positive weight");
        }
        if (door.mStepOutOnFoot && door.mHowToEnter == HowToEnter::MoveUp) {
            GetObject().Source().Fail("an enemy steps out on foot down, left or right, never up");
        }
    }
    // RunIn draws an entry before it looks at the order, so a list without weight stops the spawn
    // even when the factory would supply the enemy. The left list is the one tested because run-in
    // points are used with the left side's setup.
    if (mSpawnFactoryData && TotalWeight(mSpawnSetup_LeftOfScreen.mAllSpawnData) <= 0) {
        GetObject().Source().Fail("mSpawnSetup_LeftOfScreen needs an entry of positive weight, even with a factory");
    }
}

// Lowers the case, strips the spaces and looks the result up in the table, whose index is the enum
// value: "Bad Cop" becomes "badcop" and matches entry 8. An unknown name is logged and gives
// Nothing.
EnemyClassType CombatEnitityMainManager::GetClassTypeByString(std::string_view name) {
    const std::string plain = ReplaceAll(ToLowerAscii(name), " ", "");
    // The table spells this class YakuzaF, so a name such as "Yakuza Female" would find no entry
    // in the loop.
    if (Contains(plain, "yakuza") && Contains(plain, "female")) return EnemyClassType::YakuzaF;
    for (size_t i = 0; i < _StringClassName.size(); ++i) {
        if (EqualsIgnoringCase(plain, _StringClassName[i])) return static_cast<EnemyClassType>(i);
    }
    Log::Error("Cannot find EnemyClassType for {}", name);
    return EnemyClassType::Nothing;
}

// Draws an entry with a chance in proportion to its weight, or gives -1 when the list is empty or
// its weights add up to nothing.
int CombatEnitityMainManager::GetRandomTemplateIndex(const std::vector<SpawnData>& choices) {
    if (choices.empty()) return -1;
    const float total = TotalWeight(choices);
    if (total <= 0) {
        Log::Error("Max RandomWeight is 0. it is not going to get the item");
        return -1;
    }
    // The dice include their upper end, which no interval does.
    const float draw = std::min(Random.Range(0.0f, total), std::nextafter(total, 0.0f));
    int index = 0;
    // Walks the running sums until one lies above the draw. Weights 1, 3 and 2 total 6; a draw of
    // 2.5 passes the sum 1 and stops at 4, which is index 1. The sums are added in the order
    // TotalWeight uses, so the last one equals the total, and a draw below it ends the walk inside
    // the list.
    for (float end = choices[0].mWeightToRandomSpawn; draw >= end;) end += choices[++index].mWeightToRandomSpawn;
    return index;
}

Ref<EnemyEnitity> CombatEnitityMainManager::SpawnCloses(Vec3 position, bool IfNotCloseEnoughtSpawnOffscreen,
                                                        const EnemyToSpawnData* data) {
    WarnOfDoorsWithoutPlace(mSpawnSetup_SetLocations, false);
    // A negative index means that no door is close enough or that doors are switched off.
    if (const int door = UsableDoorNear(position); door >= 0) return SpawnFromLocation(door, data);
    return IfNotCloseEnoughtSpawnOffscreen ? SpawnOffScreen_Random(data) : nullptr;
}

Ref<EnemyEnitity> CombatEnitityMainManager::SpawnFromLocation(int nLocationIndex, const EnemyToSpawnData* data) {
    return ComeOutOfDoor(nLocationIndex, OrderFor(data));
}

Ref<EnemyEnitity> CombatEnitityMainManager::SpawnOffScreen_Random(const EnemyToSpawnData* data) {
    // With run-in locations the two side switches do not count. If no point is found, the null
    // override makes SpawnOffScreen use the camera's left side instead.
    if (mRunInLocation) return SpawnOffScreen(true, FindRunInPoint(), data, false);
    if (!mEnableSpawnOutside_Left && !mEnableSpawnOutside_Right) return nullptr;
    // With both sides open a coin decides; with one open, that one is taken without a roll.
    const bool isLeft = mEnableSpawnOutside_Left && (!mEnableSpawnOutside_Right || Random.Range(0, 2) == 0);
    return SpawnOffScreen(isLeft, nullptr, data, false);
}

// An override location replaces the camera offset and the depth range, while the side still
// decides which spawn list and which OnSpawn are used.
Ref<EnemyEnitity> CombatEnitityMainManager::SpawnOffScreen(bool bLeftSide, Ref<SceneObject> overrideLocation,
                                                           const EnemyToSpawnData* data, bool RunInAndJump) {
    const SpawningSetup_SideOfCamera& side = bLeftSide ? mSpawnSetup_LeftOfScreen : mSpawnSetup_RightOfScreen;
    if (overrideLocation) return RunIn(side, overrideLocation->Position(), OrderFor(data), RunInAndJump);
    // With the camera at x 20 and an offset of 9, the enemy starts at 11 on the left or at 29 on
    // the right.
    const float x = mCamera->Position().x + (bLeftSide ? -side.fOffsetOfCamera : side.fOffsetOfCamera);
    return RunIn(side, {x, 0, Random.Range(side.fRangeZ_Min, side.fRangeZ_Max)}, OrderFor(data), RunInAndJump);
}

// Has no flag to forbid the fallback, unlike SpawnCloses: without a usable door it goes on to the
// run-in points.
Ref<EnemyEnitity> CombatEnitityMainManager::RoomSpawn_SpawnClose(Vec3 position, const EnemyDataActStats* stats,
                                                                 enumDifficultyType tier) {
    WarnOfDoorsWithoutPlace(mSpawnSetup_SetLocations, true);
    const int door = UsableDoorNear(position);
    return door >= 0 ? RoomSpawn_SpawnFromLocation(door, stats, tier) : RoomSpawn_SpawnOffScreen_Random(stats, tier);
}

Ref<EnemyEnitity> CombatEnitityMainManager::RoomSpawn_SpawnFromLocation(int nLocationIndex,
                                                                        const EnemyDataActStats* stats,
                                                                        enumDifficultyType tier) {
    return ComeOutOfDoor(nLocationIndex, OrderFor(stats, tier));
}

// Gives null when there is no run-in location or no point in range, where SpawnOffScreen_Random
// would still try a spot beside the camera.
Ref<EnemyEnitity> CombatEnitityMainManager::RoomSpawn_SpawnOffScreen_Random(const EnemyDataActStats* stats,
                                                                            enumDifficultyType tier) {
    const Ref<SceneObject> point = mRunInLocation ? FindRunInPoint() : nullptr;
    return point ? RoomSpawn_SpawnOffScreen(true, point, stats, tier, false) : nullptr;
}

Ref<EnemyEnitity> CombatEnitityMainManager::RoomSpawn_SpawnOffScreen(bool bLeftSide, Ref<SceneObject> overrideLocation,
                                                                     const EnemyDataActStats* stats,
                                                                     enumDifficultyType tier, bool RunInAndJump) {
    if (!overrideLocation) {
        Log::Error("We should always have an override location.");
        return nullptr;
    }
    const FactoryOrder order = OrderFor(stats, tier);
    Log::Info("{}", order ? "new Instantiate" : "old Instantiate");
    return RunIn(bLeftSide ? mSpawnSetup_LeftOfScreen : mSpawnSetup_RightOfScreen, overrideLocation->Position(), order,
                 RunInAndJump);
}

// The template is not fetched until Create calls the order. The order keeps the pointer rather
// than a copy, so the data has to outlive the spawn call. Without a factory or data the order is
// empty.
CombatEnitityMainManager::FactoryOrder CombatEnitityMainManager::OrderFor(const EnemyToSpawnData* data) const {
    if (!mSpawnFactoryData || !data) return {};
    return [this, data] { return mSpawnFactoryData->GetEnemyTemplate(*data); };
}

CombatEnitityMainManager::FactoryOrder CombatEnitityMainManager::OrderFor(const EnemyDataActStats* stats,
                                                                          enumDifficultyType tier) const {
    if (!mSpawnFactoryData || !stats) return {};
    return [this, stats, tier] { return mSpawnFactoryData->GetEnemyTemplate(*stats, tier); };
}

// Finds the nearest door that has a place, and gives its index only if doors are enabled and it
// lies within the limit. The distance is taken over all three axes, not along x alone.
int CombatEnitityMainManager::UsableDoorNear(Vec3 position) const {
    int nearest = -1;
    float least = INFINITY;
    for (int i = 0; i < Count(mSpawnSetup_SetLocations); ++i) {
        const Ref<SceneObject> place = mSpawnSetup_SetLocations[i].mSpawningLocation;
        const float distance = place ? glm::distance(place->Position(), position) : INFINITY;
        // A door without a place is infinitely far, which is not less than the starting value, so
        // it cannot be chosen. Of two doors equally far away the earlier one wins.
        if (distance >= least) continue;
        least = distance;
        nearest = i;
    }
    return mEnableSpawnAtDoor && least <= mLocationSpawnAtXLocation ? nearest : -1;
}

// Needs mRunInLocation to be set, which both callers test beforehand.
Ref<SceneObject> CombatEnitityMainManager::FindRunInPoint() const {
    const Ref<SceneObject> point =
        mRunInLocation->GetRunInLocation(mCamera->Position().x, kNearestRunIn, kFarthestRunIn, true);
    if (!point) Log::Warning("Cannot spawn. No location found");
    return point;
}

Ref<EnemyEnitity> CombatEnitityMainManager::Create(const FactoryOrder& order, const SpawnData& fallback,
                                                   Vec3 position) {
    const Ref<SceneObject> object = order ? order() : Instantiate(fallback.mTemplate);
    const Ref<EnemyEnitity> enemy = object ? object->GetComponent<EnemyEnitity>() : nullptr;
    if (!enemy) {
        Log::Error("Cannot get spawn object");
        return nullptr;
    }
    // The running count tells copies of one template apart: at a count of 4, "Thug" becomes
    // "Thug4" and the next enemy gets 5.
    object->SetName(object->Name() + std::to_string(mSpawnCount++));
    object->SetPosition(position);
    // The position is set before this, as the lookup is handed the enemy itself.
    enemy->mTarget = GetPlayer_TargetClosest(*enemy);
    enemy->SetColliderByTag(false);
    return enemy;
}

// Facing, waiting time and way of entering are set before the entrance state is asked for, so that
// the state finds them in place. An enemy without a brain gets no entrance state, but is still
// offered a weapon, announced and returned.
Ref<EnemyEnitity> CombatEnitityMainManager::ComeOutOfDoor(int nLocationIndex, const FactoryOrder& order) {
    if (nLocationIndex < 0) {
        Log::Error("Index in the degative\nnLocationIndex = {}", nLocationIndex);
        return nullptr;
    }
    if (nLocationIndex >= Count(mSpawnSetup_SetLocations)) {
        Log::Error("Index is above the set of locations\nnLocationIndex = {}\nmSpawnSetup_SetLocations.Length = {}",
                   nLocationIndex, mSpawnSetup_SetLocations.size());
        return nullptr;
    }
    const SpawningSetup& door = mSpawnSetup_SetLocations[nLocationIndex];
    const int choice = GetRandomTemplateIndex(door.mAllSpawnData);
    if (choice < 0) return nullptr;
    const Ref<EnemyEnitity> enemy = Create(order, door.mAllSpawnData[choice], door.mSpawningLocation->Position());
    if (!enemy) return nullptr;

    FaceOutOfDoor(*enemy, door.mHowToEnter);
    enemy->WaitBeforeMovingStart = door.mHowLongForEnemyToWaitBeforeMoving;
    enemy->BlackToGrayScaleToColor();
    enemy->_HowToMoveAtSpawn = door.mHowToEnter;
    if (HasBrain(*enemy)) {
        // If WaitToStepOut declines, the enemy takes the ordinary door wait instead.
        if (door.mStepOutOnFoot && WaitToStepOut(*enemy, door.mHowToEnter, kDoorEntrancePriority)) {
            // Out of reach until it has stepped out, as the door walk keeps its own.
            enemy->mCannotGetHit = true;
        } else {
            enemy->ChangeState<EnemySpawnFromDoor_Wait>(kDoorEntrancePriority);
        }
    }
    OfferWeapon(*enemy);
    door.OnSpawn.Invoke(enemy);
    return enemy;
}

Ref<EnemyEnitity> CombatEnitityMainManager::RunIn(const SpawningSetup_SideOfCamera& side, Vec3 position,
                                                  const FactoryOrder& order, bool jumps) {
    const int choice = GetRandomTemplateIndex(side.mAllSpawnData);
    if (choice < 0) {
        Log::Error("Trying to spawn something but there is nothing");
        return nullptr;
    }
    const Ref<EnemyEnitity> enemy = Create(order, side.mAllSpawnData[choice], position);
    if (!enemy) return nullptr;

    if (HasBrain(*enemy)) {
        // An enemy that jumps in is not offered a weapon here, and neither is one without a brain.
        if (jumps) {
            enemy->AI_ChangeState_NonStandard<AI_RunInFromOffscreen_Jump>();
        } else {
            enemy->AI_ChangeState_NonStandard<AI_RunInFromOffscreen>();
            OfferWeapon(*enemy);
        }
    }
    side.OnSpawn.Invoke(enemy);
    return enemy;
}

} // namespace TVX
