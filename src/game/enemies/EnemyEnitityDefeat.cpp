#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/projectiles/BouncingProjectiles.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/CombatInput.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/inventory/MoneyObjectPool.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/DropTable.h"
#include "game/world/InteractEntity_DropBehavior.h"
#include "game/world/InteractEntity_DropV2.h"
#include "game/world/InteractEntity_HeavyDrop.h"

namespace TVX {
namespace {

constexpr int kDyingLines = 50;
constexpr float kRemovalDelay = 0.2f;

} // namespace

void EnemyEnitity::DescribeDefeat(Type<EnemyEnitity>& type) {
    type.Field("_PlayBlinkingDefeat", &EnemyEnitity::_PlayBlinkingDefeat)
        .Field("_DefeatedBlinkRate", &EnemyEnitity::_DefeatedBlinkRate)
        .Field("_DeafeatedBlinkCount", &EnemyEnitity::_DeafeatedBlinkCount)
        .Field("_ValueOfCoinsDropped", &EnemyEnitity::_ValueOfCoinsDropped)
        .Field("_Collider_Defense", &EnemyEnitity::_Collider_Defense)
        .Field("mColorAfterDoorSpawn", &EnemyEnitity::mColorAfterDoorSpawn)
        .Field("mFadeSpeedDoorSpawn", &EnemyEnitity::mFadeSpeedDoorSpawn)
        .Field("_ProjectileControllerArray", &EnemyEnitity::_ProjectileControllerArray)
        .Method("_ANIMATION_ResetHitThisMove", &EnemyEnitity::_ANIMATION_ResetHitThisMove)
        .Method("_ANIMATION_FireProjectile", &EnemyEnitity::_ANIMATION_FireProjectile)
        .Method("_ANIMATION_FireProjectile_0", &EnemyEnitity::_ANIMATION_FireProjectile_0)
        .Method("_ANIMATION_FireProjectile_ALL", &EnemyEnitity::_ANIMATION_FireProjectile_ALL)
        .Method("Fire_onBeggingOrDeath", &EnemyEnitity::Fire_onBeggingOrDeath);
}

// Death

void EnemyEnitity::DeathEvent(const SharedDamageInfo& info) {
    IsDead = true;
    CombatEntity::DeathEvent(info);
    mCannotGetHit = true;
    _PlayerKiller = info ? info->Attacker.As<Player>() : nullptr;
    SetCollider_Defense(false);
    if (info) VictimReaction.DoReaction_Defeated(info);

    if (const Ref<ScreenLock> arena = ScreenLock::Instance(); arena && !IsRecruitAssistEntity()) {
        arena->ReportEnemyDeath(*this);
    }
    if (!IsBoss()) {
        if (const Ref<RecruitAndAssistManager> recruits = RecruitAndAssistManager::Instance()) {
            const CharacterVariationTypes variation = Variations.GetVariationSelected();
            const RecruitAndAssistManager::VariantInfo* variant = recruits->GetVariant(ClassType, variation);
            if (variant && !_fallenInPit) {
                if (const Ref<UI_DialogSystem> dialog = UI_DialogSystem::instance()) {
                    dialog->AddDialogMessage(variant->VariationName, DialogTypes::Dies, Random.Range(0, kDyingLines));
                }
            } else if (!variant && !ClassName.starts_with("Z")) {
                Log::Error("Variant \"{1}\" for \"{0}\" not found. Check RecruitAndAssistManager.", EnumName(ClassType),
                           EnumName(variation));
            }
        }
    }
    if (_PlayerKiller && _PlayerKiller->IsCarryingPickupObject()) {
        const Ref<TVX::PickupObject> carried = _PlayerKiller->PickupObject();
        const auto weapon = carried.As<Weapon>();
        const Ref<Data_WeaponItem> data = weapon ? weapon->GetWeaponData() : nullptr;
        if (const Ref<AchievementTracker> achievements = AchievementTracker::Instance()) {
            if (data && data->enumWeapon == enumWeapon::Fish) {
                achievements->SetAchievementPercentComplete(AchievementList::FishFinisher, 1);
            }
            if (carried.As<Weapon_EnemyBody>()) {
                achievements->SetAchievementPercentComplete(AchievementList::BodySwingFinisher, 1);
            }
        }
    }
    if (PersistentData::HasInstance()) ++PersistentData::Instance()->BaddiesBeaten;
}

void EnemyEnitity::FallIntoPit(float /*fDelayBeforeRespawning*/, int /*nDamage*/) {
    // A beaten enemy's death ran at the killing hit: only a living one dies silently here, so none counts twice.
    if (!IsRecruitAssistEntity() && !HasDeathRun()) {
        GetHitOnDeath.clear();
        DeathVfx = nullptr;
        VOSfx_Death.clear();
        _fallenInPit = true;
        DeathEvent(nullptr);
    }
    DeleteThisPlayer(false);
}

void EnemyEnitity::DeleteThisPlayer(bool /*bDropCoins*/) {
    GetObject().SetActive(false);
    CallLater(kRemovalDelay, [this] { GetObject().Destroy(); });
}

// Rewards

void EnemyEnitity::SpawnItems() {
    SpawnCoin();
    RunDropTable();
}

int EnemyEnitity::MaxIndexOfCoinType(std::span<const float> allValues, float fCoinsToDrop) {
    for (int index = static_cast<int>(allValues.size()) - 1; index >= 0; --index) {
        if (allValues[static_cast<size_t>(index)] <= fCoinsToDrop) return index;
    }
    return -1;
}

void EnemyEnitity::SpawnCoin() {
    if (ClassName.find("ZombieSchoolBoy") != std::string::npos || IsBoss()) return;
    float amount = _ValueOfCoinsDropped;
    const SharedDamageInfo& lastHit = VictimReaction.GetAttackDamageInfo();
    const Ref<Player> player = lastHit ? lastHit->Attacker.As<Player>() : nullptr;
    const Ref<PlayerEquipEffectManager> effects = PlayerEquipEffectManager::Instance();
    if (player && effects) effects->CoinPurseEffect(player->ClassNameToPlayerCharacter(), amount);

    const Ref<MoneyObjectPool> pool = MoneyObjectPool::Instance();
    if (!pool) return;
    pool->PlaySpawnSound(Position());
    for (int index = MaxIndexOfCoinType(kCoinValues, amount); index >= 0;
         index = MaxIndexOfCoinType(kCoinValues, amount)) {
        const float coin = kCoinValues[static_cast<size_t>(index)];
        const Ref<SceneObject> money = pool->GetMoneyObject();
        if (!money) break;
        money->SetPosition(Position());
        if (const auto drop = money->GetComponent<InteractEntity_DropV2>()) drop->InitMonies(coin);
        amount -= coin;
    }
}

void EnemyEnitity::RunDropTable() {
    if (IsBoss() || !_DeathDropTable || !_PlayerKiller || _NoExpLowCash) return;
    if (ClassName.find("ZombieSchoolBoy") != std::string::npos) return;
    if (!_DeathDropTable->IsDropProvided(*_PlayerKiller)) return;
    const Ref<Template> drop = _DeathDropTable->GetDrop(*_PlayerKiller);
    if (!drop) return;
    const bool hard = GlobalSettings::instance()->GameDifficulty() == GameDifficulties::Hard;
    if (hard && drop->Root().GetComponentInChildren<InteractEntity_DropHealth>(Inactive::Include)) return;
    Instantiate(drop, Position());
}

void EnemyEnitity::ShowExpEarn() {
    DisplayTextAbove(fmt::format("EXP: {0}", EXPToGive));
}

// Colliders

void EnemyEnitity::CollectColliders() {
    if (allCollider.empty()) allCollider = GetComponentsInChildren<Collider>(Inactive::Include);
}

void EnemyEnitity::SetColliders(bool enable) {
    if (enable) {
        if (!savedColliderState) return;
        for (size_t i = 0; i < allCollider.size(); ++i) {
            if (allCollider[i]) allCollider[i]->SetEnabled((*savedColliderState)[i]);
        }
        savedColliderState.reset();
        return;
    }
    CollectColliders();
    // Saving twice would save the switched-off state, and then "restore" it.
    if (!savedColliderState) {
        savedColliderState.emplace();
        for (const Ref<Collider>& collider : allCollider)
            savedColliderState->push_back(collider && collider->IsEnabled());
    }
    for (const Ref<Collider>& collider : allCollider) {
        if (collider) collider->SetEnabled(false);
    }
}

void EnemyEnitity::SetColliderToTrigger(bool enable) {
    if (!enable) {
        if (!savedTriggerState || !savedlayer) return;
        for (size_t i = 0; i < allCollider.size(); ++i) {
            if (!allCollider[i]) continue;
            allCollider[i]->SetTrigger((*savedTriggerState)[i]);
            allCollider[i]->GetObject().SetLayer((*savedlayer)[i]);
        }
        savedTriggerState.reset();
        savedlayer.reset();
        return;
    }
    CollectColliders();
    // Save every collider before changing any: two on one object share its layer.
    if (!savedTriggerState) {
        savedTriggerState.emplace();
        savedlayer.emplace();
        for (const Ref<Collider>& collider : allCollider) {
            savedTriggerState->push_back(collider && collider->IsTrigger());
            savedlayer->push_back(collider ? collider->GetObject().GetLayer() : Layer());
        }
    }
    const Layer passive("Passive");
    for (const Ref<Collider>& collider : allCollider) {
        if (!collider) continue;
        collider->SetTrigger(false);
        collider->GetObject().SetLayer(passive);
    }
}

void EnemyEnitity::SetColliderByTag(bool bEnable) {
    EntityPhysics.ApplyGravity = bEnable;
    GetObject().SetLayer(Layer(bEnable ? "EntityCollision" : "Passive"));
}

void EnemyEnitity::SetCollider_Defense(bool bEnable) const {
    if (_Collider_Defense) _Collider_Defense->SetEnabled(bEnable);
}

LayerMask EnemyEnitity::SceneryLayers() {
    return {Layer(), Layer("WorldStatic"), Layer("WorldPlatform")};
}

void EnemyEnitity::PlaceBody(Vec3 position) {
    if (const Ref<RigidBody> body = GetRigidBody()) {
        body->SetPosition(position);
    } else {
        GetObject().SetPosition(position);
    }
}

bool EnemyEnitity::IsNothingInTheWayToTarget() const {
    const Ref<CombatEntity> target = GetTarget();
    if (!target) {
        Log::Error("Target is Null");
        return true;
    }
    if (!Physics::Linecast(Position(), target->Position(), SceneryLayers())) return true;
    Log::Info("Something inbetween");
    return false;
}

// Looks

void EnemyEnitity::SetColor(Color colour) const {
    for (const Ref<SpriteComponent>& sprite : mSprites) {
        if (sprite) sprite->color = colour;
    }
}

void EnemyEnitity::BlackToGrayScaleToColor() {
    SetColor({0, 0, 0, 1});
    _fadeAfterSpawn.Stop();
    _fadeAfterSpawn = StartRoutine(FadeToColourAfterSpawn());
}

Routine EnemyEnitity::FadeToColourAfterSpawn() {
    const Color target = mColorAfterDoorSpawn;
    for (float t = 0; t < 1; co_await NextFrame()) {
        t = std::clamp(t + mFadeSpeedDoorSpawn * Time::DeltaTime(), 0.0f, 1.0f);
        SetColor({target.r * t, target.g * t, target.b * t, 1 + t * (target.a - 1)});
    }
    co_await NextFrame();
    SetColor(target);
}

// Projectiles

void EnemyEnitity::_ANIMATION_FireProjectile() {
    if (!_ProjectileController) _ProjectileController = GetComponentInChildren<DurganProjectileController>();
    if (!_ProjectileController) return Log::Error("Missing _ProjectileController");
    const bool cop = ClassName.find("Cop") != std::string::npos;
    FireSpecialGrenade(_ProjectileController->FireProjectile(Facing.FacingSign(), Team->TeamType), cop ? 1 : 2);
}

void EnemyEnitity::_ANIMATION_FireProjectile_0() {
    if (_ProjectileControllerArray.empty() || !_ProjectileControllerArray.front()) {
        return Log::Error("{} has no projectile controllers", Name());
    }
    FireSpecialGrenade(_ProjectileControllerArray.front()->FireProjectile(Facing.FacingSign(), Team->TeamType), 1);
}

void EnemyEnitity::_ANIMATION_FireProjectile_ALL() {
    _ANIMATION_FireProjectile();
    for (const Ref<DurganProjectileController>& controller : _ProjectileControllerArray) {
        if (controller) controller->FireProjectile(Facing.FacingSign(), Team->TeamType);
    }
}

void EnemyEnitity::FireSpecialGrenade(Ref<SceneObject> fired, int nBounce) {
    if (nBounce < 0 || !fired) return;
    if (const auto grenade = fired->GetComponent<GrenadeProjectile>()) grenade->m_BounceCountBeforeDestroy = nBounce;
}

// Debug texts

std::string EnemyEnitity::getDebugTextString() const {
    if (std::ranges::none_of(bDebugText, [](bool mark) { return mark; })) return {};
    std::string text;
    for (const bool mark : bDebugText) text += mark ? "True" : "False";
    return text;
}

std::string EnemyEnitity::GetString_OnGetHit() const {
    std::string text = "\n" + getDebugTextString();
    const Ref<Animator> animator = GetAnimator();
    for (int layer = 0; animator && layer < animator->LayerCount(); ++layer) {
        text += fmt::format("--layer:{}{}\n", layer, animator->ClipName(layer));
    }
    return text;
}

// Carrying

void EnemyEnitity::OnPickupObject(TVX::PickupObject& object) {
    CombatEntity::OnPickupObject(object);
    TimeSinceLastPickup = 0;
    ChangeState<EnemyPickupObject>(10);
}

void EnemyEnitity::SceneTransitionPickup(TVX::PickupObject& object) {
    CombatEntity::SceneTransitionPickup(object);
    // One armed while it sits out the start keeps sitting; it takes the weapon up as it wakes.
    if (_StartAsPassiveIdle) return;
    ChangeState<EnemyObjectCarryIdle>(10);
}

void EnemyEnitity::ThrowPickup(bool fromBlockPushedByPlayer) {
    // A quest's item leaves the enemy's hands as if it had never been found.
    const Ref<TVX::PickupObject> carried = PickupObject();
    const auto quest = carried ? carried->GetComponent<InteractEntity_HeavyDrop>() : nullptr;
    if (quest && quest->QuestItem()) quest->UndoPickup();
    CombatEntity::ThrowPickup(fromBlockPushedByPlayer);
}

bool EnemyEnitity::CanSwingPickup() {
    return CombatEntity::CanSwingPickup() && CombatInput && CombatInput->Quick;
}

bool EnemyEnitity::QuickHeavySpecialPerformThrow() {
    return CombatEntity::QuickHeavySpecialPerformThrow() && CombatInput && CombatInput->IsAttacking();
}

} // namespace TVX
