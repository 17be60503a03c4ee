/*
 * Carries a player's fighter from waking to destruction, with its frame and physics steps, its
 * saved values and its way into the pause menu. Stats come from the shared PlayerAttributes and
 * are copied into this object's own fields by UpdateFromAttributes, which must be called again
 * whenever the level or added stats change. Save and Load pass progress between those shared
 * objects and PersistentData under ClassName, so it belongs to the character rather than the slot.
 * Stamina is capped at StartingStamina on every write here, so the maximum has to be refreshed
 * before a stamina value is restored or refilled.
 */
#include "game/player/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/UI_TestBed.h"
#include "game/hud/StartSceneWithPortraits.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/UI_MapIndicator.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/save/PersistentData.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerRecruit.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/effects/VfxPlayOnEnableDisable.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

// Bounds for the luck stat alone; the other stats are taken as they come. A luck of 0 becomes 1,
// and 12000 becomes 9999.
constexpr float kLuckMin = 1;
constexpr float kLuckMax = 9999;
constexpr float kLevelUpAnchorLift = 0.01f;
constexpr int kOrderBeforeBodyStates = -500;
/// A recruit handed out from the debug menu: an ordinary one, recruited before any act was completed.
constexpr int kDebugRecruitHearts = 3;
constexpr int kNoActCompleted = -1;

bool IsCinematicOrCreditsLoaded() {
    const auto& loaded = SceneLoader::instance()->TotalScenesLoaded;
    return std::ranges::any_of(loaded, [](const SceneLoader::Row& row) {
        // A row can be empty, so it is tested before its name is read.
        return row && (Contains(row->SceneName, "Cinematics") || Contains(row->SceneName, "Credits"));
    });
}

} // namespace

REGISTER_TYPE(Player, CombatEntity);

// DebugInvincible stands for a static, so setting it through one player sets it for every player.
void Player::Describe(Type<Player>& type) {
    // After its pad and before its body states, so that a fatal reaction that has just finished hands over to the
    // death states before the reaction's own way back up begins.
    type.Order(kOrderBeforeBodyStates)
        .Field("StartingSpecial", &Player::StartingSpecial)
        .Field("MaxSpecial", &Player::MaxSpecial)
        .Field("WalkSpeed", &Player::WalkSpeed)
        .Field("RunSpeed", &Player::RunSpeed)
        .Field("SpeedZPercent", &Player::SpeedZPercent)
        .Field("RunSpeedZPercent", &Player::RunSpeedZPercent)
        .Field("JumpImpulse", &Player::JumpImpulse)
        .Field("WallJumpImpulse", &Player::WallJumpImpulse)
        .Field("DodgeSpeed", &Player::DodgeSpeed)
        .Field("DodgeTime", &Player::DodgeTime)
        .Field("HumanWeaponMoveName", &Player::HumanWeaponMoveName)
        .Field("AirThrowMoveName", &Player::AirThrowMoveName)
        .Field("_TimeInSinceBlockForPushback", &Player::_TimeInSinceBlockForPushback)
        .Field("_PlayerDying_TimeUntilTrueDeath", &Player::_PlayerDying_TimeUntilTrueDeath)
        .Field("_PlayerDying_Angel_StartPos", &Player::_PlayerDying_Angel_StartPos)
        .Field("_PlayerDying_Angel_EndPos", &Player::_PlayerDying_Angel_EndPos)
        .Field("_PlayerDying_Curve_AngelGoingDown", &Player::_PlayerDying_Curve_AngelGoingDown)
        .Field("ParrySfx", &Player::ParrySfx)
        .Field("LandSfx", &Player::LandSfx)
        .Field("JumpClimbSfx", &Player::JumpClimbSfx)
        .Field("KnockdownLandSfx", &Player::KnockdownLandSfx)
        .Field("VfxLevelUp", &Player::VfxLevelUp)
        .Field("_templateVFX_Parry", &Player::_templateVFX_Parry)
        .Field("_PlayerDying_vfx_constance", &Player::_PlayerDying_vfx_constance)
        .Field("_PlayerDying_vfx_revive", &Player::_PlayerDying_vfx_revive)
        .Field("_PlayerDying_vfx_hitspackWhenHit", &Player::_PlayerDying_vfx_hitspackWhenHit)
        .Field("_vfx_VadiProjectile_Start", &Player::_vfx_VadiProjectile_Start)
        .Field("_vfx_VadiProjectile_End_Hit", &Player::_vfx_VadiProjectile_End_Hit)
        .Field("_AreaWhereToLevelUp", &Player::_AreaWhereToLevelUp)
        .Field("vfxToggle_GrabHit_Hitspak", &Player::vfxToggle_GrabHit_Hitspak)
        .Field("_deathAngel", &Player::_deathAngel)
        .Field("_debugSpriteExtentsObject", &Player::_debugSpriteExtentsObject)
        .Field("Invincible", &Player::Invincible)
        .Field("MovementSpeedModifier", &Player::MovementSpeedModifier)
        .Field("XpToAdd", &Player::XpToAdd)
        .Field("AddXp", &Player::AddXp)
        .Field("DebugSpriteExtents", &Player::DebugSpriteExtents)
        .Field("LuckModifier", &Player::LuckModifier)
        .Field("DodgeVelocity", &Player::DodgeVelocity)
        .Field("_DoNotSaveOnDestroy", &Player::_DoNotSaveOnDestroy)
        .Property(
            "DebugInvincible", [](const Player&) { return _debugInvincible; },
            [](Player&, bool invincible) { _debugInvincible = invincible; })
        .Property(
            "DebugJumpImpulse", [](const Player& self) { return self.JumpImpulse; },
            [](Player& self, float impulse) { self.JumpImpulse = impulse; })
        .Property("DebugRecruitClass", &Player::DebugRecruitClass, &Player::SetDebugRecruitClass)
        .Method("AnimEvent_ApplyGrabHitDamage", &Player::AnimEvent_ApplyGrabHitDamage)
        .Method("_ANIMATION_FireProjectile", &Player::_ANIMATION_FireProjectile);
}

void Player::Awake() {
    CombatEntity::Awake();
    // Cleared at each waking, so destruction saves the player unless something sets the flag
    // during this life.
    _DoNotSaveOnDestroy = false;
    _playerInput = GetComponent<PlayerInput>();
    // The same pad is held twice: by its own type for the slot and the input lock, and as
    // CombatInput for the buttons read in combat.
    CombatInput = _playerInput;
    _special = StartingSpecial;
    _playerRecruit = GetComponent<PlayerRecruit>();
    if (_playerRecruit) _playerRecruit->Setup(*this);
    // Attributes, money and experience are all looked up by this value, so it must be known before
    // Start calls Load.
    _playerCharacter = ClassNameToPlayerCharacter();
    MovementSpeedModifier = 1;
    LuckModifier = 1;
    // Every new player starts the statistics overlay over, hidden.
    UI_TestBed::Instance()->Register();
}

void Player::Start() {
    CombatEntity::Start();
    _PlayerDying_MovingAngel_Stop = false;
    ChangeStateWeaponCheckWeapon_Idle(0);
    // Registered under this object and method, the same pair that OnDestroy uses to take the
    // action off again.
    if (PersistentData::HasInstance()) PersistentData::Instance()->RegisterPreSaveAction(this, &Player::Save);
    Load();
    SceneLoader::instance()->OnLoadingSceneFinished.Add(this, &Player::OnSceneLoaded);
    // Load has already tried to read the stats, but that does nothing while PlayerAttributes is
    // absent, so the routine repeats it once they are there.
    StartRoutine(CoUpdateFromAttributes());
}

void Player::OnSceneLoaded() {
    // A scene that opens with portraits unlocks the player when they are done.
    const auto opening = Scenes::FindAll<StartSceneWithPortraits>();
    // One active opening is enough to leave the input lock as it is.
    if (std::ranges::any_of(opening, [](const auto& portraits) { return portraits->IsActiveAndEnabled(); })) return;
    if (_playerInput) _playerInput->SetLockInput(false);
}

// Waits in two stages, first for the attribute data and then for the HUD, so the stats are ready
// as early as possible and the refresh has a HUD to reach.
Routine Player::CoUpdateFromAttributes() {
    co_await Until([] { return PlayerAttributes::Instance() && PlayerAttributes::Instance()->AttributeData; });
    UpdateFromAttributes();
    co_await Until([] { return UI_HUDManager::FindInstance() != nullptr; });
    UI_HUDManager::UpdatePlayerHUDIfPresent();
}

// The carried body is set down first, while the player still has a position to leave it at. The
// save then keeps the values for the next Player made for this character.
void Player::OnDestroy() {
    DropCarriedBodyAt(Position());
    CombatEntity::OnDestroy();
    PlayerDying_KillVFX_Constance();
    if (!_DoNotSaveOnDestroy) Save();
    if (PersistentData::HasInstance()) PersistentData::Instance()->DeregisterPreSaveAction(this, &Player::Save);
}

void Player::Update() {
    CombatEntity::Update();
    if (const Ref<Animator> animator = GetAnimator()) {
        // The animator receives speeds without direction: -4 and 4 both arrive as 4, so it cannot
        // tell rising from falling by these two values.
        animator->SetFloat("VelocityX", std::abs(EntityPhysics.Velocity.x));
        animator->SetFloat("VelocityY", std::abs(EntityPhysics.Velocity.y));
    }
    PlayerDeath.Update();
    RunDebugSwitches();
    RegenerateFromAccessories();
}

void Player::RunDebugSwitches() {
    // The switch is cleared as it is read, so one tick grants the experience once. XpToAdd stays
    // for the next tick, and its fraction is dropped: 12.9 grants 12.
    if (std::exchange(AddXp, false)) {
        if (const auto attributes = PlayerAttributes::Instance()) {
            attributes->GainXP(_playerCharacter, static_cast<int>(XpToAdd), true);
            Log::Info("<color=green>{0} Level: {1}</color>", ClassName, attributes->CurrentLevel(_playerCharacter));
        }
    }
    if (_debugSpriteExtentsObject) _debugSpriteExtentsObject->SetActive(DebugSpriteExtents);
}

void Player::RegenerateFromAccessories() {
    const auto effects = PlayerEquipEffectManager::Instance();
    if (!effects) return;
    // The stamina setter refreshes the HUD.
    const auto regenerate = [this](float& owed, float gained) {
        // Stamina is a whole number, so fractions are kept until they make a point. With 0.75 owed
        // and 0.5 gained, the total is 1.25: one point is paid and 0.25 stays owed.
        owed += gained;
        const float whole = std::floor(owed);
        // Leaving here below one point also spares a HUD refresh on frames that pay nothing.
        if (whole <= 0) return;
        SetStamina(Stamina() + static_cast<int>(whole));
        // Paid points are taken off even when the cap in SetStamina swallows them, so a player at
        // full stamina does not store up healing for later.
        owed -= whole;
    };
    // Each accessory has its own remainder, so their fractions are never added together to make a
    // point.
    regenerate(_AthlethicBottom_HealthToAdd, effects->AthleticBottomEffect(*this));
    regenerate(_CandyRing_HealthToAdd, effects->CandyRingEffect(*this));
}

void Player::FixedUpdate() {
    CombatEntity::FixedUpdate();
    // Both controls update ahead of Move, so what they decide counts in the same physics step.
    _groundControl.Update();
    _airControl.Update();
    Move();
    if (CombatInput->Recruit && _playerRecruit) _playerRecruit->RecruitButtonPressed();
    // A dying player's start button is not read.
    if (!PlayerDeath._dying) CheckPause(true);
}

void Player::LateUpdate() {
    CombatEntity::LateUpdate();
    // Done late in the frame, so the anchor takes the position the player has after the frame's
    // updates.
    FollowLevelUpAnchor();
}

void Player::FollowLevelUpAnchor() const {
    if (!_AreaWhereToLevelUp) return;
    _AreaWhereToLevelUp->SetPosition(Position() + kForward * kLevelUpAnchorLift);
    const Ref<SceneObject> effect = vfxobjectLevelUp.Vfx();
    // The anchor stays on only as long as its effect; once the effect is gone or inactive, the
    // next call switches the anchor off.
    if (_AreaWhereToLevelUp->ActiveSelf() && !(effect && effect->ActiveInHierarchy()))
        _AreaWhereToLevelUp->SetActive(false);
}

int Player::DebugRecruitClass() const {
    // Without a recruit component the answer is 0, which is also a valid kind for
    // SetDebugRecruitClass.
    return _playerRecruit ? static_cast<int>(_playerRecruit->GetEnemyClassType()) : 0;
}

void Player::SetDebugRecruitClass(int kind) {
    // Before waking, as when a template is copied, there is no recruit to give.
    if (!_playerRecruit || kind < 0 || kind >= static_cast<int>(EnemyClassType::MAX)) return;
    _playerRecruit->SetRecruit(static_cast<EnemyClassType>(kind), kDebugRecruitHearts, kNoActCompleted,
                               enumDifficultyType::Normal, CharacterVariationTypes::None);
    UI_HUDManager::UpdatePlayerHUDIfPresent();
}

int Player::PlayerID() const {
    // Without a pad the player counts as the first slot.
    return _playerInput ? _playerInput->PlayerID() : 0;
}

// StartingStamina serves as the maximum: at 80 of 100, a request for 110 gives 100. There is no
// lower bound here.
void Player::SetStamina(int stamina) {
    CombatEntity::SetStamina(std::min(stamina, StartingStamina));
    UI_HUDManager::UpdatePlayerHUDIfPresent();
}

// Refreshes maximums and multipliers but leaves the current stamina and special alone, so callers
// that want them refilled must do that afterwards.
void Player::UpdateFromAttributes() {
    const auto attributes = PlayerAttributes::Instance();
    if (!attributes) return;
    const auto stat = [&](PlayerAttributeEnum which) { return attributes->GetStatValue(which, _playerCharacter); };
    StartingStamina = static_cast<int>(stat(PlayerAttributeEnum::Stamina));
    MaxSpecial = static_cast<int>(stat(PlayerAttributeEnum::Special));
    StatSpeedMultiplier = stat(PlayerAttributeEnum::Agility);
    WeaponDamageMultiplier = stat(PlayerAttributeEnum::Weapons);
    DamageMultiplier = stat(PlayerAttributeEnum::Attack);
    LuckModifier = std::clamp(stat(PlayerAttributeEnum::Luck), kLuckMin, kLuckMax);
}

void Player::OnLevelUp() {
    // Comes before the refill, which would otherwise be capped at the old level's maximum.
    UpdateFromAttributes();
    SetStamina(StartingStamina);
    SetSpecial(MaxSpecial);
    UI_HUDManager::UpdatePlayerHUDIfPresent();
    // The new stats and full meters are granted in any scene; only the effect is left out of
    // cinematics and credits.
    if (IsCinematicOrCreditsLoaded()) return;

    // Puts the anchor at the player before it is switched on, rather than where it was last left.
    FollowLevelUpAnchor();
    vfxobjectLevelUp = VfxManager::Get()->Play(VfxLevelUp, GetObject(), VfxManager::Flags::InheritParentPosition);
    if (_AreaWhereToLevelUp) {
        _AreaWhereToLevelUp->SetActive(true);
        VfxHelper::SetSortProxy(vfxobjectLevelUp, VfxHelper::kKeepPriority, _AreaWhereToLevelUp, 0);
    }
}

void Player::Reset(bool bResetHealth) {
    IsDead = false;
    SetIsLying(false);
    PlayerDeath._pendingDeath = false;
    UpdateFromAttributes();
    // With bResetHealth false the stamina stays as it is, so the caller must see to it that the
    // player has some.
    if (bResetHealth) SetStamina(StartingStamina);
    SetSpecial(0);
    if (CombatInput) CombatInput->LockStandardButtonPress = false;
    // Raised without a blow, so that listeners to damage learn of the changed state.
    OnEntityDamaged.Invoke();
}

// Runs both as a pre-save action and on destruction, so it must be repeatable: it overwrites
// values and never adds to them.
void Player::Save() {
    if (!PersistentData::HasInstance()) return;
    PersistentData& save = *PersistentData::Instance();
    save.Stamina.Set(ClassName, Stamina());
    save.Special.Set(ClassName, _special);
    save.SuccessfulParries.Set(ClassName, _successfulParries);
    if (_playerRecruit) save.PlayerRecruit.Set(ClassName, _playerRecruit->Data());
    if (const auto inventory = PlayerGlobalInventory::instance())
        save.Money.Set(ClassName, inventory->Of(_playerCharacter).Money);
    if (const auto attributes = PlayerAttributes::Instance()) {
        const PlayerAttributes::Attributes& mine = attributes->Of(_playerCharacter);
        save.Level.Set(ClassName, mine.Level);
        save.Experience.Set(ClassName, mine.CurrentXPAmount);
        save.TotalExperience.Set(ClassName, mine.TotalXPEarned);
        const auto keys = PlayerAttributes::AddedStatKeys(save);
        // The keys and AddedStats are matched by index, here and in Load, so their order and
        // length must agree.
        for (size_t stat = 0; stat < keys.size(); ++stat) keys[stat]->Set(ClassName, mine.AddedStats.at(stat));
    }

    // These values carry no ClassName: they are shared by the players, and the last one to save
    // sets them.
    SessionValueStructure& run = save.SessionValueDataStructure();
    run.IsInvincible_Debug = _debugInvincible;
    run.StartingStamina_Debug = StartingStamina;
    run.DamageMultipler_Debug = DamageMultiplier;
    run.WeaponDamageMultiplier_Debug = WeaponDamageMultiplier;
    run.SpeedMultiplier_Debug = StatSpeedMultiplier;
    run.MaxSpecial_Debug = MaxSpecial;
}

void Player::Load() {
    // Done before the save is looked for, so a player without one still gets its stats.
    UpdateFromAttributes();
    if (!PersistentData::HasInstance()) return;
    PersistentData& save = *PersistentData::Instance();
    if (const auto inventory = PlayerGlobalInventory::instance())
        inventory->Of(_playerCharacter).Money = save.Money.Get(ClassName);
    if (_playerRecruit) _playerRecruit->Load(save.PlayerRecruit.Get(ClassName));
    if (const auto attributes = PlayerAttributes::Instance()) {
        PlayerAttributes::Attributes& mine = attributes->Of(_playerCharacter);
        // A level out of the table's range, from an old or damaged save, is brought back into it.
        mine.Level = std::clamp(save.Level.Get(ClassName), 1, kMaxPlayerLevel);
        mine.CurrentXPAmount = save.Experience.Get(ClassName);
        mine.TotalXPEarned = save.TotalExperience.Get(ClassName);
        const auto keys = PlayerAttributes::AddedStatKeys(save);
        for (size_t stat = 0; stat < keys.size(); ++stat) mine.AddedStats.at(stat) = keys[stat]->Get(ClassName);
        // The stats follow the level just loaded, so that a rested character starts at its own maximum.
        UpdateFromAttributes();
    }

    if (const int stamina = save.Stamina.Get(ClassName); stamina <= 0) {
        // A character saved while defeated comes back rested and with an empty meter.
        SetStamina(StartingStamina);
        _special = 0;
    } else {
        _special = save.Special.Get(ClassName);
        // The maximum is read again before the stored stamina is applied, because SetStamina caps
        // it: 120 saved against a maximum of 100 comes back as 100.
        if (const auto attributes = PlayerAttributes::Instance())
            StartingStamina =
                static_cast<int>(attributes->GetStatValue(PlayerAttributeEnum::Stamina, _playerCharacter));
        SetStamina(stamina);
    }
    _successfulParries = save.SuccessfulParries.Get(ClassName);

    // Without stored session values, the invincibility switch and the listeners below are left
    // alone.
    if (!save.SessionValueDataStructure().AreValuesSet()) return;
    _debugInvincible = save.SessionValueDataStructure().IsInvincible_Debug;
    OnEntityDamaged.Invoke();
    // Of the session values only invincibility is read back; the multipliers and maximums are
    // worked out afresh from the attributes.
    UpdateFromAttributes();
    SpecialChanged();
}

// With checkInput false the button is not needed, but every other condition still holds.
void Player::CheckPause(bool checkInput) {
    if (checkInput && !(CombatInput && CombatInput->StartInput)) return;
    // The name is lowered first, so "CutScene_01" is recognised as well.
    if (Contains(ToLowerAscii(Scenes::ActiveName()), "cutscene")) return;
    if (GameState::CurrentState != GameStates::Playing) return;
    const auto phones = UI_PhoneManager::instance();
    // waitingToPause keeps a second press from starting another routine while the first still
    // waits for its physics step.
    if (!phones || !phones->CanOpenPhones || waitingToPause) return;
    if (const auto fader = Scenes::Find<UI_SceneTransitioner>(); fader && fader->FadingOut()) return;
    StartRoutine(CoPauseGame());
}

Routine Player::CoPauseGame() {
    waitingToPause = true;
    co_await NextPhysicsStep();
    // Cleared before the stamina check, so that leaving early does not block later pauses.
    waitingToPause = false;
    // Checked after the wait, since the step just passed may have taken the last stamina.
    if (Stamina() <= 0) co_return;
    GameState::CurrentState = GameStates::Paused;
    if (const auto music = MusicManager::instance()) music->OnPause();
    // While the map notice plays, the pause goes straight to the rooms that it points out.
    const Ref<UI_MapIndicator> notice = UI_MapIndicator::Instance();
    if (notice && notice->NotificationIsPlaying()) {
        UI_PhoneManager::instance()->ShowMapIndicators(PlayerID());
    } else {
        UI_PhoneManager::instance()->OpenPhones();
    }
}

bool Player::IsInRunState() const {
    // Running with a carried object is a separate state, so both have to be asked for.
    return Fsm->IsCurrentState<PlayerRun>() || Fsm->IsCurrentState<PlayerObjectCarryRun>();
}

} // namespace TVX
