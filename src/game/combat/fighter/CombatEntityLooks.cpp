/*
 * Handles what the player sees and hears of a fighter: shadow, dust, attached effects, sprite
 * colour and fades, sounds and floating text. Start_SetShadow prepares the shadow once, then
 * TempShadow places it every LateUpdate, on the fighter's own height when grounded and on the
 * floor found below it otherwise. Dust shares its timers with LateUpdate, which counts them down.
 * The debug label is refreshed and emptied on each Update.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/ui/text/TextField.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/DebugLabel.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/hits/DamageText.h"
#include "game/core/util/UI2DFloatyText.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/Mesh.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr float kShadowExtrudeMin = -0.14f;
constexpr float kShadowExtrudeMax = 0.1f;
constexpr Vec2 kSmallestShadow{2.02f, 0.05f};
constexpr float kShadowProbeInset = 0.01f;
constexpr float kShadowProbeLength = 20;
constexpr float kDamageTextHeight = 1.8f;

bool IsAssistAtRest(Ref<EnemyEnitity> enemy) {
    return enemy && enemy->IsRecruitAssist() && !BodyStates::IsAssistAirborne(*enemy->Fsm);
}

} // namespace

Ref<SpriteComponent> CombatEntity::ShadowSprite() const {
    return ShadowObject ? ShadowObject->GetComponentInChildren<SpriteComponent>(Inactive::Include) : nullptr;
}

void CombatEntity::Start_SetShadow() const {
    if (!ShadowObject) return;
    if (const auto sprite = ShadowSprite()) sprite->sortWithObj = nullptr;
    if (const auto box = ShadowObject->GetComponentInChildren<BoxCollider2D>(Inactive::Include)) {
        // Grows each side separately and never shrinks one: 1.5 by 0.2 becomes 2.02 by 0.2.
        box->SetSize(glm::max(box->Size(), kSmallestShadow));
    }
    if (const auto mesh = ShadowObject->GetComponentInChildren<TwoP5::Mesh>(Inactive::Include)) {
        // The range is only widened: -0.05 to 0.3 becomes -0.14 to 0.3. The mesh is rebuilt
        // afterwards because both limits have to be in place first.
        mesh->extrudeMin = std::min(mesh->extrudeMin, kShadowExtrudeMin);
        mesh->extrudeMax = std::max(mesh->extrudeMax, kShadowExtrudeMax);
        mesh->updateMesh();
    }
}

void CombatEntity::TempShadow() {
    if (_HaltUpdateShadow || !_collider || !ShadowObject) return;
    // While time is stopped, a recruited assist that is not airborne keeps its shadow exactly as
    // it was.
    if (Time::Scale() == 0 && IsAssistAtRest(Ref(this).As<EnemyEnitity>())) return;
    // The extents are taken once, from the first bounds that are not zero, and later changes in
    // collider size do not alter them. Until then the lookup is repeated on each call. Each half
    // size loses 0.01, so 0.5 is cast as 0.49.
    if (_BoxExtent == Vec3()) {
        const Vec3 extents = _collider->WorldBounds().Extents();
        if (extents != Vec3()) _BoxExtent = extents - kShadowProbeInset;
    }

    Vec3 place = Position();
    if (!IsGrounded) {
        const CastBox probe{_collider->WorldBounds().Center(), _BoxExtent, GetObject().Rotation()};
        const auto floor = Physics::BoxCast(probe, -kUp, kShadowProbeLength, Layer(), Triggers::Ignore);
        if (!floor) {
            // With no floor within 20 units the shadow is hidden, unless it is permanent; that one
            // stays where it was last placed.
            if (!PermanentShadow) ShadowObject->SetActive(false);
            return;
        }
        // Only the height comes from the floor, so the shadow stays under the fighter even when
        // the box touches a ledge off to one side.
        place.y = floor->point.y;
    }
    ShadowObject->SetActive(true);
    ShadowObject->SetPosition(place);
}

void CombatEntity::SpawnDust(Dust& dust) {
    // Requests during the cooldown are dropped, not queued. With a cooldown of 0.3, a second call
    // 0.1 s later shows nothing.
    if (dust.timer > 0) return;
    PlayAttachedVfx(GroundIsWater() ? dust.onWater : dust.onGround, VfxManager::Flags::InheritParentRotation);
    dust.timer = dust.cooldown;
}

void CombatEntity::PlayAttachedVfx(Ref<Template> effect, VfxManager::Flags flags) const {
    if (effect) VfxManager::Get()->Play(effect, GetObject(), flags, Vec3(), true, _animator);
}

bool CombatEntity::GroundIsWater() const {
    return Ground && Contains(Ground->Material(), "Water");
}

void CombatEntity::SetAllSpriteColor(Color color) const {
    // The shadow is left out here, though Fade includes it.
    for (const Ref<SpriteComponent>& sprite : {CharacterSprite, _SpriteHand, _SpriteWeapon}) {
        if (sprite) sprite->color = color;
    }
}

void CombatEntity::Fade(float endValue, float time, std::function<void()> callback) const {
    const Tween body = TwoP5::SpriteComponentExtensions::DOFade(CharacterSprite, endValue, time);
    // The callback hangs on the body's tween alone, so it runs once however many other sprites
    // fade along.
    if (callback) body.OnComplete(std::move(callback));
    for (const Ref<SpriteComponent>& sprite : {_SpriteWeapon, _SpriteHand, ShadowSprite()}) {
        if (sprite) TwoP5::SpriteComponentExtensions::DOFade(sprite, endValue, time);
    }
}

void CombatEntity::PlaySound(std::string_view path) const {
    TVXAudio::PlayOneShot(path, Position());
}

void CombatEntity::DisplayTextAbove(std::string_view text, bool bUseUnscaleTime) {
    // Looks the sprite up again, so text can be shown even before FindParts has run.
    FindCharacterSprite();
    if (!CharacterSprite) return Log::Error("Missing CharacterSprite");

    const Vec3 place(CharacterSprite->RendererPosition() + Vec2(0, kDamageTextHeight), 0);
    const Ref<SceneObject> label = Instantiate(Assets::LoadResource<Template>("Prefab/DamageText"), place);
    label->GetComponent<DamageText>()->SetText(text);
    const auto floaty = label->GetComponentInChildren<UI2DFloatyText>();
    // The prefab's own setting is only ever switched off here; passing true leaves it as authored.
    if (floaty && !bUseUnscaleTime) floaty->_useUnscaleTime = false;
}

void CombatEntity::SetDebugText(std::string_view text) {
    if (mDebug_RichText) mDebug_RichText->SetText(std::string(text));
}

void CombatEntity::UpdateDebugLabel() {
    if (!mDebug_TemplateRichText) return;
    RefreshDebugLabel(mDebug_RichText, mDebug_TemplateRichText, mDebug_TransformSprite, mDebug_TurnOnText);
    // Emptied after each refresh, so a text has to be set again every frame to stay visible.
    SetDebugText("");
}

} // namespace TVX
