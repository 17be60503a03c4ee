/*
 * Turns hits on a prop into shaking, worn looks, sounds and drops, and breaks it when its count of
 * hits runs out. A swing enters through ValidateHit, which refuses repeats and passes the rest to
 * DamageEvent; that lowers two counters, may step the look down through ChangeHealthState, and
 * calls DeathEvent at zero. A touch goes to DeathEvent directly, while SetDestroyed takes neither
 * path and only sets the broken outcome. Awake must run first, because it fills the counters and
 * the start position that Update returns to. Breaking clears `_canGetHit`, which closes both the
 * hit and the touch path.
 */
#include "game/world/WorldBreakable.h"

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/core/input/Rumble.h"
#include "game/core/input/RumbleDefs.h"
#include "game/core/util/LifetimeComponents.h"
#include "game/core/util/TransformExtensions.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/DropTable.h"
#include "game/world/InteractEntity_Drop.h"

namespace TVX {
namespace {

/// Seconds that a drop must be touched before it is picked up.
constexpr float kDropPickupTouchTime = 0.75f;
/// The two drops of a double drop fly this far apart from the usual direction.
constexpr Vec3 kDoubleDropSpread{1, 0, 0};

/// Tables of ordinary props pay out even when no player broke them.
bool DropsWithoutKiller(const DropTable& table) {
    // The test is a substring match on the lower-cased name, so a table called WoodCrate_Big pays
    // out, and renaming a table can change whether it does.
    const std::string name = ToLowerAscii(table.Name());
    return Contains(name, "woodcrate") || Contains(name, "breakables");
}

} // namespace

REGISTER_TYPE(WorldBreakable);

void WorldBreakable::HealthState::Describe(Type<HealthState>& type) {
    type.Field("sprite", &HealthState::sprite)
        .Field("hits", &HealthState::hits)
        .Field("idleVFX", &HealthState::idleVFX)
        .Field("stateEndVFX", &HealthState::stateEndVFX)
        .Field("stateEndSFX", &HealthState::stateEndSFX);
}

void WorldBreakable::Describe(Type<WorldBreakable>& type) {
    type.Field("OnDeathEvent", &WorldBreakable::OnDeathEvent)
        .Field("_spriteComponent", &WorldBreakable::_spriteComponent)
        .Field("_physicalCollider", &WorldBreakable::_physicalCollider)
        .Field("_triggerCollider", &WorldBreakable::_triggerCollider)
        .Field("_hitVFX", &WorldBreakable::_hitVFX)
        .Field("_deathVFX", &WorldBreakable::_deathVFX)
        .Field("_onDeathDropTable", &WorldBreakable::_onDeathDropTable)
        .Field("_setDropDirection", &WorldBreakable::_setDropDirection)
        .Field("_dropSpawnPosition", &WorldBreakable::_dropSpawnPosition)
        .Field("_dropDirection", &WorldBreakable::_dropDirection)
        .Field("_onlyAllowPlayerHit", &WorldBreakable::_onlyAllowPlayerHit)
        .Field("_playHitSFXOnDeath", &WorldBreakable::_playHitSFXOnDeath)
        .Field("_hitSFX", &WorldBreakable::_hitSFX)
        .Field("_deathSFX", &WorldBreakable::_deathSFX)
        .Field("_isSpecial", &WorldBreakable::_isSpecial)
        .Field("_sparkleVFX", &WorldBreakable::_sparkleVFX)
        .Field("_sparkleVFXSpawnOffset", &WorldBreakable::_sparkleVFXSpawnOffset)
        .Field("_hasHealthStates", &WorldBreakable::_hasHealthStates)
        .Field("_healthStates", &WorldBreakable::_healthStates)
        .Field("_persistant", &WorldBreakable::_persistant)
        .Field("_persistantSprite", &WorldBreakable::_persistantSprite)
        .Field("_persistCollider", &WorldBreakable::_persistCollider)
        .Field("_breakOnTouch", &WorldBreakable::_breakOnTouch)
        .Field("_cameraShakeOnDeath", &WorldBreakable::_cameraShakeOnDeath)
        .Field("_cameraShakeTime", &WorldBreakable::_cameraShakeTime)
        .Field("_rumbleOnDeath", &WorldBreakable::_rumbleOnDeath)
        .Field("_singleInstance", &WorldBreakable::_singleInstance)
        .Field("_onHitShakeTime", &WorldBreakable::_onHitShakeTime)
        .Field("_onHitShakeXCurve", &WorldBreakable::_onHitShakeXCurve)
        .Field("_rumbleOnHit", &WorldBreakable::_rumbleOnHit)
        .Field("_rumbleOnHealthStateChange", &WorldBreakable::_rumbleOnHealthStateChange)
        .Method("SetDestroyed", &WorldBreakable::SetDestroyed);
}

// Derives the counters from the list, starting at its last entry. With hits of 1, 2 and 3 from
// most broken to intact, it starts at index 2 with HitsToNextState 3 and HitsToDie 6. If the looks
// are in use, the third hit moves it to index 1, the fifth to index 0, and the sixth breaks it.
void WorldBreakable::Awake() {
    HitsToDie = 0;
    CurrentHealthState = static_cast<int>(_healthStates.size()) - 1;
    // The count comes from the states even when they do not change the look; without any, one hit breaks it.
    if (!_healthStates.empty()) {
        HitsToNextState = _healthStates.back().hits;
        for (const HealthState& state : _healthStates) HitsToDie += state.hits;
        if (_healthStates.back().idleVFX) _currentIdleVFX = SpawnStateEffect(_healthStates.back().idleVFX);
    }
    _startPosition = GetObject().Position();
    if (_isSpecial && _sparkleVFX) {
        if (const Ref<SceneObject> sparkle = Instantiate(_sparkleVFX, &GetObject()))
            sparkle->SetLocalPosition(_sparkleVFXSpawnOffset);
    }
}

void WorldBreakable::Check() {
    if (_setDropDirection && !_dropSpawnPosition)
        GetObject().Source().Fail("a breakable that throws its drops needs a _dropSpawnPosition");
}

bool WorldBreakable::ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) {
    if (_onlyAllowPlayerHit && !Ref(&attacker).As<Player>()) return false;
    // One swing can report contact more than once, and its unchanged HitId lets only the first
    // count. Just the latest id is kept: 7, 7, 8 counts twice, and 7, 8, 7 counts three times.
    if (!_canGetHit || _lastHitID == attacker.HitId) return false;
    // This has to precede DamageEvent, which plays the hit effect at this position.
    LastHitPosition.SetPositionFromColliderBounds(attackCollider, defenseCollider);
    _lastHitID = attacker.HitId;
    // The amount does not matter; whoever swung still breaks it, even between the records of two moves.
    SharedDamageInfo info = attacker.GetDamageInfo(GetObject());
    if (!info) info = std::make_shared<DamageInfo>(Ref<IAttacking>(&attacker), 0, 0);
    DamageEvent(info);
    return true;
}

void WorldBreakable::DamageEvent(const SharedDamageInfo& info) {
    const Ref<IAttacking> attacker = info ? info->Attacker : nullptr;
    const Ref<Player> killer = attacker.As<Player>();
    --HitsToDie;
    --HitsToNextState;
    // Index 0 has no look after it, so the last stage ends in DeathEvent instead. The rumble sits
    // in the else branch so that a hit which changes the look does not also give the plain hit
    // rumble.
    if (_hasHealthStates && HitsToNextState <= 0 && !_healthStates.empty() && CurrentHealthState >= 1) {
        ChangeHealthState(killer);
    } else if (HitsToDie >= 1 && _rumbleOnHit) {
        Rumble(killer, false);
    }
    // Hazards and crushing walls strike without a spark.
    if (_hitVFX && attacker.As<CombatEntity>())
        VfxManager::Get()->PlayInWorld(_hitVFX, VfxManager::Flags::FireAndForget, LastHitPosition.Get());
    TVXAudio::PlayOneShot(_hitSFX, GetObject().Position());
    if (HitsToDie <= 0) DeathEvent(info);
    // Every hit starts the shake again.
    _canShake = true;
    _onHitShakeTimer = 0;
}

// Needs CurrentHealthState to be at least 1, which DamageEvent checks, since the step down reads
// the entry before the current one.
void WorldBreakable::ChangeHealthState(const Ref<Player>& killer) {
    // The breaking hit has a rumble of its own.
    if (HitsToDie >= 1 && _rumbleOnHealthStateChange) Rumble(killer, true);
    const HealthState& ending = _healthStates[static_cast<size_t>(CurrentHealthState)];
    if (ending.stateEndVFX) {
        if (const Ref<SceneObject> effect = SpawnStateEffect(ending.stateEndVFX))
            effect->AddComponent<ParticleTimeout>();
    }
    TVXAudio::PlayOneShot(ending.stateEndSFX, GetObject().Position());

    --CurrentHealthState;
    const HealthState& next = _healthStates[static_cast<size_t>(CurrentHealthState)];
    HitsToNextState = next.hits;
    if (_spriteComponent) _spriteComponent->sprite = next.sprite;
    // The old idle effect goes before its handle is overwritten; afterwards nothing here could
    // remove it, and it would play on beside the new one.
    if (_currentIdleVFX) _currentIdleVFX->Destroy();
    _currentIdleVFX = next.idleVFX ? SpawnStateEffect(next.idleVFX) : nullptr;
}

// `_canGetHit` is cleared before anything else happens, so a touch or swing arriving during the
// break cannot start a second one. The killer is null after a touch or a hit by anyone but a
// player, which silences the rumble and limits the drops.
void WorldBreakable::DeathEvent(const SharedDamageInfo& info) {
    const Ref<Player> killer = info ? info->Attacker.As<Player>() : nullptr;
    _canGetHit = false;
    if (_triggerCollider) _triggerCollider->SetEnabled(false);
    if (_cameraShakeOnDeath) {
        if (const auto camera = GameplayCamera::FindInstance()) camera->Shake(_cameraShakeTime);
    }
    if (_rumbleOnDeath) Rumble(killer, true);
    if (_singleInstance) TVX_Moments::RecordMoment(GetObject());
    if (_playHitSFXOnDeath) TVXAudio::PlayOneShot(_hitSFX, GetObject().Position());
    TVXAudio::PlayOneShot(_deathSFX, GetObject().Position());
    if (_onDeathDropTable) SpillDrops(killer);

    if (_persistant) {
        ShowRubble();
    } else {
        // Removal waits for the end of the frame, so the rest still runs.
        GetObject().Destroy();
    }
    OnDeathEvent.Invoke();

    if (!_deathVFX) return;
    // Made at a position and without a parent, so removing the prop does not take the effect
    // along.
    const Ref<SceneObject> effect = Instantiate(_deathVFX, GetObject().Position());
    if (!effect) return;
    effect->AddComponent<ParticleTimeout>();
    if (const auto proxy = effect->GetComponent<SortProxy>(); proxy && _spriteComponent)
        proxy->target = _spriteComponent->GetObject();
    TransformExtensions::SetScaleOfChildrenAndParent(*effect, GetObject().LocalScale());
}

// Relies on DeathEvent having checked `_onDeathDropTable`. For a player, IsDropProvided decides
// whether anything falls before an item is drawn.
void WorldBreakable::SpillDrops(const Ref<Player>& killer) {
    if (!killer) {
        // Broken by an enemy, a hazard or a touch: only ordinary props pay, once and without a roll.
        if (DropsWithoutKiller(*_onDeathDropTable)) CreateDropItem(nullptr, _dropDirection);
        return;
    }
    if (!_onDeathDropTable->IsDropProvided(*killer)) return;
    const Ref<PlayerEquipEffectManager> effects = PlayerEquipEffectManager::Instance();
    if (effects && effects->RibbonBraEffect(killer->ClassNameToPlayerCharacter())) {
        // Each call draws from the table separately, so the two items may differ. With a direction
        // of x = 2 they fly at x = 1 and x = 3; this shows only when `_setDropDirection` is on, as
        // CreateDropItem otherwise ignores the direction.
        CreateDropItem(killer, _dropDirection - kDoubleDropSpread);
        CreateDropItem(killer, _dropDirection + kDoubleDropSpread);
    } else {
        CreateDropItem(killer, _dropDirection);
    }
}

void WorldBreakable::CreateDropItem(Ref<Player> killer, Vec3 dropDirection) {
    if (!_onDeathDropTable) return;
    const Ref<Template> drawn = killer ? _onDeathDropTable->GetDrop(*killer) : _onDeathDropTable->GetDrop();
    if (!drawn) return;
    const Ref<SceneObject> spawned = Instantiate(drawn, GetObject().Position());
    if (!spawned) return;
    const Ref<InteractEntity_Drop> drop = spawned->GetComponentInChildren<InteractEntity_Drop>();
    if (_setDropDirection && drop) {
        if (_dropSpawnPosition) spawned->SetPosition(_dropSpawnPosition->Position());
        drop->m_directionAndVelocity = dropDirection;
        drop->ScaleOnSpawn();
    }
    if (const auto interactable = spawned->GetComponentInChildren<InteractEntity>())
        interactable->SetAutoInteractTime(kDropPickupTouchTime);
}

// Bypasses DeathEvent, so there are no drops, no OnDeathEvent and no new moment recorded. Clearing
// `_canGetHit` keeps rubble that stays from being broken again.
void WorldBreakable::SetDestroyed() {
    _canGetHit = false;
    if (!_persistant) {
        GetObject().Destroy();
        return;
    }
    ShowRubble();
}

void WorldBreakable::ShowRubble() {
    const Ref<Sprite> rubble =
        _hasHealthStates && !_healthStates.empty() ? _healthStates.front().sprite : _persistantSprite;
    // Without a rubble picture it keeps the look it has.
    if (_spriteComponent && rubble) _spriteComponent->sprite = rubble;
    if (!_persistCollider && _physicalCollider) _physicalCollider->SetEnabled(false);
}

// Any CombatEntity sets it off, and the search through parents lets a collider on one of its child
// objects count. HitsToDie is zeroed by hand because DamageEvent, which normally lowers it, is not
// run.
void WorldBreakable::OnTriggerEnter(Collider& other) {
    if (!_breakOnTouch || !_canGetHit || !other.GetComponentInParent<CombatEntity>()) return;
    HitsToDie = 0;
    DeathEvent(nullptr);
}

void WorldBreakable::Update() {
    if (!_canShake) {
        // It never drifts from where it was made; left alone, its collider is not worked out again.
        if (GetObject().Position() != _startPosition) GetObject().SetPosition(_startPosition);
        return;
    }
    _onHitShakeTimer += Time::DeltaTime();
    // The curve is read at the elapsed share of the shake: 0.05 s into 0.2 s gives 0.25. A shake
    // time of zero skips the division, and the shake then ends in this same update.
    const float offset = _onHitShakeTime > 0 ? _onHitShakeXCurve.Evaluate(_onHitShakeTimer / _onHitShakeTime) : 0;
    const Vec3 at = GetObject().Position();
    // The offset is added to the start position, not the current one, so the offsets of successive
    // frames do not pile up. The last one stays until the next update moves the prop back.
    GetObject().SetPosition({_startPosition.x + offset, at.y, at.z});
    if (_onHitShakeTimer >= _onHitShakeTime) _canShake = false;
}

// Being a child, the effect follows the shake. The result may be null, which callers test.
Ref<SceneObject> WorldBreakable::SpawnStateEffect(const Ref<Template>& effect) {
    SceneObject& parent = _spriteComponent ? _spriteComponent->GetObject() : GetObject();
    const Ref<SceneObject> spawned = Instantiate(effect, &parent);
    if (spawned) spawned->SetPosition(parent.Position());
    return spawned;
}

// Does nothing for a null player, so callers pass the cast attacker unchecked. A change of look
// passes true as well and so feels like a break.
void WorldBreakable::Rumble(const Ref<Player>& player, bool onBreak) {
    if (!player) return;
    const Ref<RumbleDefs> presets = RumbleDefs::FindInstance();
    if (!presets) return;
    TVX::Rumble::RumbleController(player->PlayerID(), onBreak ? presets->BreakableBreak : presets->EnemyGethit);
}

} // namespace TVX
