#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/scene/SceneEvent.h"
#include "game/combat/hits/HitFeedback.h"
#include "game/combat/hits/IDamageable.h"
#include "game/core/Game.h"
#include "game/space/entity/Sprites.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

class DropTable;
class Player;

/// A prop that takes hits, shakes, wears down through its damage states and breaks: it may then drop something from
/// its table, be remembered as broken in the save slot, and vanish or stay as rubble. It counts hits, not damage.
class WorldBreakable : public Component, public IDamageable {
public:
    /// One look of the prop and the hits it lasts. The list runs from the most broken to the intact look.
    struct HealthState {
        static void Describe(Type<HealthState>& type);

        Ref<Sprite> sprite;
        int hits = 1;
        Ref<Template> idleVFX;
        Ref<Template> stateEndVFX;
        std::string stateEndSFX;
    };

    static void Describe(Type<WorldBreakable>& type);

    int Stamina() const override { return _stamina; }
    void SetStamina(int stamina) override { _stamina = stamina; }
    bool CanGetHit() override { return _canGetHit; }
    bool CanDie() override { return true; }
    /// Any swing counts once, whoever's and however hard; there is no team, depth or block test.
    bool ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) override;
    void DamageEvent(const SharedDamageInfo& info) override;
    /// Also runs with no record, for a break by touch.
    void DeathEvent(const SharedDamageInfo& info) override;
    void BlockEvent(const SharedDamageInfo& /*info*/) override {}

    /// Spawns one thing from the drop table, thrown along the direction when the prop throws its drops.
    void CreateDropItem(Ref<Player> killer, Vec3 dropDirection);
    /// Puts a prop that broke in an earlier visit straight into its broken look, silently.
    void SetDestroyed();

    /// Index into the damage states.
    int CurrentHealthState = 0;
    /// Accepted hits left before it breaks.
    int HitsToDie = 0;
    /// Accepted hits left in the current damage state.
    int HitsToNextState = 0;
    /// Called when it breaks; code may listen too.
    SceneEvent OnDeathEvent;
    TVX::LastHitPosition LastHitPosition;

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Check() override;

    void ChangeHealthState(const Ref<Player>& killer);
    void SpillDrops(const Ref<Player>& killer);
    void ShowRubble();
    /// Under the sprite, where the prop's look is.
    Ref<SceneObject> SpawnStateEffect(const Ref<Template>& effect);
    static void Rumble(const Ref<Player>& player, bool onBreak);

    int _stamina = 0;

    Ref<SpriteComponent> _spriteComponent;
    Ref<Collider> _physicalCollider;
    Ref<Collider> _triggerCollider;
    Ref<Template> _hitVFX;
    Ref<Template> _deathVFX;
    Ref<DropTable> _onDeathDropTable;
    bool _setDropDirection = false;
    Ref<SceneObject> _dropSpawnPosition;
    /// The speed given to a thrown drop.
    Vec3 _dropDirection;
    bool _onlyAllowPlayerHit = false;
    bool _playHitSFXOnDeath = false;
    std::string _hitSFX;
    std::string _deathSFX;
    bool _isSpecial = false;
    Ref<Template> _sparkleVFX;
    Vec3 _sparkleVFXSpawnOffset;
    bool _hasHealthStates = false;
    std::vector<HealthState> _healthStates;
    bool _persistant = false;
    Ref<Sprite> _persistantSprite;
    bool _persistCollider = false;
    bool _breakOnTouch = false;
    bool _cameraShakeOnDeath = false;
    /// Seconds.
    float _cameraShakeTime = 0;
    bool _rumbleOnDeath = false;
    /// Remembered as broken in the save slot.
    bool _singleInstance = false;
    /// Seconds.
    float _onHitShakeTime = 0.2f;
    /// Sideways offset over the shake's normalised time.
    Curve _onHitShakeXCurve;
    bool _rumbleOnHit = false;
    bool _rumbleOnHealthStateChange = false;

    bool _canShake = false;
    float _onHitShakeTimer = 0;
    Vec3 _startPosition;
    bool _canGetHit = true;
    /// No swing has this id, so the very first one counts.
    int _lastHitID = -1;
    Ref<SceneObject> _currentIdleVFX;
};

} // namespace TVX
