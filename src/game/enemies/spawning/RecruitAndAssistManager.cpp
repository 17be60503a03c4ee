/*
 * A single manager, created on first request, looks up summonable enemy kinds in an authored table
 * and turns an entry into an assist on the player's team. The lookups build on each other, so a
 * null for an unknown kind passes up through all of them, and what they return points into the
 * table itself. Awake also fills a small pool of splines, where a spline's enabled flag is the
 * sole record of whether it is taken.
 */
#include "game/enemies/spawning/RecruitAndAssistManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/core/splines/SplineComponents.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/player/PlayerRecruit.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {
namespace {

/// How far behind the player, from the camera, an assist starts: just off screen.
constexpr float kOffScreenX = 9;
// Far above the 999 that the attack states pass when they send an assist to EnemyRecruit.
constexpr int kJumpInPriority = 99999;

} // namespace

void RecruitAndAssistManager::VariantInfo::Describe(Type<VariantInfo>& type) {
    type.Field("VariantType", &VariantInfo::VariantType)
        .Field("Character", &VariantInfo::Character)
        .Field("VariationName", &VariantInfo::VariationName)
        .Field("DescriptionLocKey", &VariantInfo::DescriptionLocKey);
}

void RecruitAndAssistManager::SummonInfo::Describe(Type<SummonInfo>& type) {
    type.Field("mEnemyType", &SummonInfo::mEnemyType)
        .Field("mWhomToSummon", &SummonInfo::mWhomToSummon)
        .Field("mWhereToSummonRelativeToPlayer", &SummonInfo::mWhereToSummonRelativeToPlayer)
        .Field("mCoolDownDuration", &SummonInfo::mCoolDownDuration)
        .Field("mPortrait", &SummonInfo::mPortrait)
        .Field("Variants", &SummonInfo::Variants);
}

REGISTER_TYPE(RecruitAndAssistManager);

void RecruitAndAssistManager::Describe(Type<RecruitAndAssistManager>& type) {
    using Manager = RecruitAndAssistManager;
    type.Field("_JumpIn_Duration", &Manager::_JumpIn_Duration)
        .Field("_JumpIn_HeightMax", &Manager::_JumpIn_HeightMax)
        .Field("_InitSplines", &Manager::_InitSplines)
        .Field("mAllSummonInfo", &Manager::mAllSummonInfo);
}

Ref<RecruitAndAssistManager> RecruitAndAssistManager::Instance() {
    // The result of Instantiate is dropped: Awake of the new object sets _instance, and must have
    // done so before the return below.
    if (!_instance) Instantiate(Assets::LoadResource<Template>("Prefab/RecruitAndAssistManager"));
    return _instance;
}

void RecruitAndAssistManager::Awake() {
    // A second copy removes itself before it builds splines or touches _instance.
    if (_instance) {
        GetObject().Destroy();
        return;
    }
    SceneObject& object = GetObject();
    // The object stays inactive while its splines are added, so each is named, disabled and given
    // its points before the object is active again.
    object.SetActive(false);
    _instance = this;
    for (int i = 0; i < _InitSplines; ++i) {
        const Ref<QuadraticSpline> spline = object.AddComponent<QuadraticSpline>();
        spline->SetSplineName("RecruitAndAssistSpline_" + std::to_string(i));
        // Disabled means free: GetSpline hands out a spline only in this state.
        spline->SetEnabled(false);
        spline->AddSplinePoint({});
        spline->AddSplinePoint({});
        _allSpline.push_back(spline);
    }
    object.SetActive(true);
    object.KeepAcrossSceneLoads();
}

void RecruitAndAssistManager::Check() {
    for (const SummonInfo& info : mAllSummonInfo) {
        // SummonAssistAttack uses the enemy component of the new object without testing it, and
        // relies on this rule.
        if (!info.mWhomToSummon || !info.mWhomToSummon->Root().GetComponent<EnemyEnitity>()) {
            GetObject().Source().Fail("every summon needs an enemy template");
        }
    }
}

const RecruitAndAssistManager::SummonInfo* RecruitAndAssistManager::GetSummonInfo(EnemyClassType kind) const {
    for (const SummonInfo& info : mAllSummonInfo) {
        // If a kind is entered twice, the first entry wins.
        if (info.mEnemyType == kind) return &info;
    }
    return nullptr;
}

const std::vector<RecruitAndAssistManager::VariantInfo>* RecruitAndAssistManager::GetSummonVariants(
    EnemyClassType kind) const {
    const SummonInfo* info = GetSummonInfo(kind);
    return info ? &info->Variants : nullptr;
}

const RecruitAndAssistManager::VariantInfo* RecruitAndAssistManager::GetVariant(
    EnemyClassType kind, CharacterVariationTypes variation) const {
    const std::vector<VariantInfo>* variants = GetSummonVariants(kind);
    if (!variants || variants->empty()) return nullptr;
    // Both of these give the first entry, whatever its own VariantType says. Any other variation
    // needs an exact match, and gets null rather than the first entry when there is none.
    if (variation == CharacterVariationTypes::None || variation == CharacterVariationTypes::Variation1) {
        return &variants->front();
    }
    for (const VariantInfo& variant : *variants) {
        if (variant.VariantType == variation) return &variant;
    }
    return nullptr;
}

// The pool does not grow: with two splines, a third request before a return gives null, so a
// caller has to handle that.
Ref<QuadraticSpline> RecruitAndAssistManager::GetSpline() {
    for (const Ref<QuadraticSpline>& spline : _allSpline) {
        if (spline->IsEnabled()) continue;
        spline->SetEnabled(true);
        return spline;
    }
    return nullptr;
}

void RecruitAndAssistManager::ReturnSpline(QuadraticSpline& spline) {
    // Only the flag changes; the points keep the values of the last use, so the next taker must
    // set its own.
    spline.SetEnabled(false);
}

Ref<EnemyEnitity> RecruitAndAssistManager::SummonAssistAttack(PlayerRecruit& recruit, EnemyClassType kind) {
    const SummonInfo* info = GetSummonInfo(kind);
    const Ref<Player> player = recruit.GetPlayer();
    // This comes before anything is created, so a failed summon leaves no object behind.
    if (!info || !player) {
        Log::Error("Cannot find who to summon");
        return nullptr;
    }
    const Ref<SceneObject> object = Instantiate(info->mWhomToSummon);
    const Ref<EnemyEnitity> assist = object->GetComponent<EnemyEnitity>();
    assist->_ValueOfCoinsDropped = 0;
    if (!object->ActiveSelf()) object->SetActive(true);
    assist->_LastActCompleted = recruit.mLastCompletedAct();

    // Cleared before the facing is set, so that the assist keeps the player's direction rather
    // than turning to a target.
    assist->_AlwaysFaceTarget = false;
    const int facing = player->Facing.FacingSign();
    assist->Facing.SetFacingFromSign(facing);
    const float cameraX = GameplayCamera::instance()->GetCameraTransform(false).Position().x;
    // The start lies on the side the player has their back to: with the camera at x = 20, a player
    // facing right gets the assist at 11, one facing left at 29. Height and depth are the
    // player's.
    object->SetPosition(
        {facing > 0 ? cameraX - kOffScreenX : cameraX + kOffScreenX, player->Position().y, player->Position().z});
    CombatEnitityMainManager::GetInstance(true)->SwitchTeamReference(*assist, player->Team->TeamType);
    if (const Ref<Weapon_EnemyBody_Controller> body = object->GetComponent<Weapon_EnemyBody_Controller>()) {
        // Nobody picks up an assist.
        body->SetEnabled(false);
        if (const Ref<Collider> collider = body->GetComponent<Collider>()) collider->SetEnabled(false);
    }
    assist->SetAsRecruitAssistAttack(recruit);
    assist->DisableAirControl();
    assist->DisableGroundControl();
    // Both controls and gravity are off before the state change, so the jump-in is entered with
    // none of them acting on the body.
    assist->EntityPhysics.ApplyGravity = false;
    assist->ChangeState<Enemy_Assist_Jumpin>(kJumpInPriority);

    const RecruitData& data = recruit.Data();
    assist->_DifficultyType = data._DifficaltyType;
    // SetVariation is never given None here; a recruit without a chosen look gets Variation1, in
    // line with GetVariant, which treats the two alike.
    const CharacterVariationTypes look = data._CharacterVariationTypes == CharacterVariationTypes::None
                                             ? CharacterVariationTypes::Variation1
                                             : data._CharacterVariationTypes;
    assist->Variations.SetVariation(look);
    return assist;
}

} // namespace TVX
