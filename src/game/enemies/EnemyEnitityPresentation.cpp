/*
 * Switches an enemy's colliders and layers, tints its sprites, fires its projectiles from
 * animation events and builds its debug texts. The collider switches work in pairs: the first call
 * saves the state of allCollider, and the opposite call puts it back and drops the saved copy.
 * That copy is matched to allCollider by index, so the list must keep its order and size in
 * between. The fade after a spawn runs as a routine over several frames and writes through
 * SetColor, as other tinting does.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/combat/projectiles/BouncingProjectiles.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {

// Colliders

void EnemyEnitity::CollectColliders() {
    // Gathered once, with inactive children included; a collider added later is not picked up
    // while the list has entries.
    if (allCollider.empty()) allCollider = GetComponentsInChildren<Collider>(Inactive::Include);
}

void EnemyEnitity::SetColliders(bool enable) {
    if (enable) {
        // Without a saved state there is nothing to put back, so enabling twice, or before a
        // disable, changes nothing.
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
        // A null collider is saved as false rather than skipped, which keeps the indexes of both
        // lists in step.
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
        // Both lists are filled together and reset together, as each collider needs its trigger
        // flag and its layer back.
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
    // Leaves out EntityCollision and Passive, the layers that SetColliderByTag gives a body, so
    // such bodies do not block the line to the target.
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
    // No target counts as a clear way, so a true result does not prove that there is a target.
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
    // A fade still under way has to end first, or two routines would write different colours to
    // the same sprites.
    _fadeAfterSpawn.Stop();
    _fadeAfterSpawn = StartRoutine(FadeToColourAfterSpawn());
}

Routine EnemyEnitity::FadeToColourAfterSpawn() {
    // Copied once, so a change to mColorAfterDoorSpawn during the fade has no effect on it.
    const Color target = mColorAfterDoorSpawn;
    for (float t = 0; t < 1; co_await NextFrame()) {
        // At a fade speed of 2 the fade takes about half a second. The speed must be above zero,
        // or t never reaches 1 and the loop goes on.
        t = std::clamp(t + mFadeSpeedDoorSpawn * Time::DeltaTime(), 0.0f, 1.0f);
        // The colour rises from black while alpha moves from 1 to the target's: for a target alpha
        // of 0.5, t = 0.5 gives 0.75.
        SetColor({target.r * t, target.g * t, target.b * t, 1 + t * (target.a - 1)});
    }
    co_await NextFrame();
    SetColor(target);
}

// Projectiles

void EnemyEnitity::_ANIMATION_FireProjectile() {
    if (!_ProjectileController) _ProjectileController = GetComponentInChildren<DurganProjectileController>();
    if (!_ProjectileController) return Log::Error("Missing _ProjectileController");
    // The match is case-sensitive and works anywhere in the name: "RiotCop" gets one bounce,
    // "Robocop" gets two.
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
    // These shots do not pass through FireSpecialGrenade, so their grenades keep the bounce count
    // they came with.
    for (const Ref<DurganProjectileController>& controller : _ProjectileControllerArray) {
        if (controller) controller->FireProjectile(Facing.FacingSign(), Team->TeamType);
    }
}

void EnemyEnitity::FireSpecialGrenade(Ref<SceneObject> fired, int nBounce) {
    // A negative count leaves the grenade's own value alone, while 0 is written like any other
    // count.
    if (nBounce < 0 || !fired) return;
    if (const auto grenade = fired->GetComponent<GrenadeProjectile>()) grenade->m_BounceCountBeforeDestroy = nBounce;
}

// Debug texts

std::string EnemyEnitity::getDebugTextString() const {
    if (std::ranges::none_of(bDebugText, [](bool mark) { return mark; })) return {};
    std::string text;
    // The marks are joined without a separator, so true and false give "TrueFalse"; if none is
    // set, the text is empty.
    for (const bool mark : bDebugText) text += mark ? "True" : "False";
    return text;
}

std::string EnemyEnitity::GetString_OnGetHit() const {
    std::string text = "\n" + getDebugTextString();
    const Ref<Animator> animator = GetAnimator();
    // The animator is tested in the loop condition, so without one the text still holds the line
    // break and the marks. Layer 0 playing "Idle" adds "--layer:0Idle".
    for (int layer = 0; animator && layer < animator->LayerCount(); ++layer) {
        text += fmt::format("--layer:{}{}\n", layer, animator->ClipName(layer));
    }
    return text;
}

} // namespace TVX
