/*
 * Turns a grabbed enemy into the player's recruit, keeps its record in step with the save, and
 * calls it in as an assist. One button does both: it recruits while a fit enemy is held, and
 * otherwise asks for the assist. An assist takes the state from Idle through DoAttack and
 * OnCooldown back to Idle, with Update making the last two moves, while recruiting goes straight
 * to OnCooldown. Setup has to come before the button is handled, as it supplies the player and the
 * input; without a player, changes stay in memory and are not saved.
 */
#include "game/player/PlayerRecruit.h"

#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/input/Rumble.h"
#include "game/core/input/RumbleDefs.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/player/UI_HUD_Player.h"
#include "game/persistence/flags/ActTracker.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerGrabStates.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {

namespace {

constexpr int kHeartsNormal = 3;
constexpr int kHeartsTough = 4;
constexpr int kHeartsNightmare = 5;

/// Writes one part of the recruit record into the save, where there is one, under the character's name.
template <class T>
void SavePart(CharacterSpecificProperty<T> SlotData::*part, const std::string& character, const T& value) {
    // The member pointer picks the save table, so the same helper serves the whole record and its
    // single parts.
    if (const Ref<PersistentData> saved = PersistentData::InstanceNoReload()) ((*saved).*part).Set(character, value);
}

} // namespace

REGISTER_TYPE(PlayerRecruit);

void PlayerRecruit::Describe(Type<PlayerRecruit>& type) {
    type.Field("_sfx_recruit", &PlayerRecruit::_sfx_recruit)
        .Field("_CoolDownDuration", &PlayerRecruit::_CoolDownDuration);
}

void PlayerRecruit::Setup(Player& player) {
    _Player = &player;
    _PlayerInput = player.GetComponent<PlayerInput>();
}

// There is no name before Setup, which is why the setters test _Player before they save.
std::string PlayerRecruit::CharacterKey() const {
    return _Player ? _Player->ClassName : std::string();
}

// The record

void PlayerRecruit::SetData(const data& record) {
    _data = record;
    if (_Player) SavePart(&SlotData::PlayerRecruit, CharacterKey(), _data);
}

void PlayerRecruit::SetCurrentAssist(int kind) {
    _data._EnemyType = kind;
    if (_Player) SavePart(&SlotData::Recruit_Type, CharacterKey(), kind);
}

void PlayerRecruit::SetAssistHealth(int hearts) {
    // Compared before the old value is overwritten. The save is written either way, but the HUD is
    // only refreshed for a real change.
    const bool changed = hearts != _data._Health;
    _data._Health = hearts;
    if (_Player) SavePart(&SlotData::Recruit_Health, CharacterKey(), hearts);
    if (changed) UI_HUDManager::UpdatePlayerHUDIfPresent();
}

void PlayerRecruit::SetLastCompletedAct(int act) {
    _data._LastCompletedAct = act;
    if (_Player) SavePart(&SlotData::Recruit_LastCompletedAct, CharacterKey(), act);
}

// Takes over a record that comes from the save, so nothing is written back. The state is set
// directly, without the HUD refresh that SetState makes.
void PlayerRecruit::Load(const data& saved) {
    _data = saved;
    // With the idle value the counter lies past the cooldown, so CooldownProgress clamps to 1 and
    // the recruit is ready at once.
    mTimeToCoolDownCounter = kIdleCounter;
    TakeCooldownOf(GetEnemyClassType());
    State = RecruitState::Idle;
}

// Writes an empty record over the old one; a cooldown or an assist under way is left alone.
void PlayerRecruit::Reset() {
    SetData({});
}

void PlayerRecruit::TakeCooldownOf(EnemyClassType kind) {
    const RecruitAndAssistManager::SummonInfo* entry = RecruitAndAssistManager::Instance()->GetSummonInfo(kind);
    if (!entry) return;
    // An entry of 0 or less becomes one second.
    _CoolDownDuration = entry->mCoolDownDuration > 0 ? entry->mCoolDownDuration : 1;
}

// Recruiting

void PlayerRecruit::RecruitButtonPressed() {
    const Ref<EnemyEnitity> held = _LastGrabbed.As<EnemyEnitity>();
    // The enemy last grabbed may long have been let go, so the player must also be in the holding
    // state now.
    const bool holding = _Player && _Player->Fsm->IsCurrentState<PlayerMasterIdle>();
    if (holding && CanRecruit(held) && !_EnemySummon) {
        if (const Ref<RumbleDefs> rumble = RumbleDefs::FindInstance()) {
            Rumble::RumbleController(_PlayerInput->PlayerID(), rumble->EnemyRecruited);
        }
        RecruitLastGrabbed(_PlayerInput->PlayerID());
        return;
    }
    // Also reached while the button stays down after a recruiting has ended the hold; the cooldown
    // begun there then turns the call away.
    DoAssistAttack();
}

bool PlayerRecruit::CanRecruit(const Ref<EnemyEnitity>& enemy) const {
    return enemy && enemy->_CanBeRecruted && !enemy.As<BossBaseEntity>() &&
           enemy->Variations.GetVariationSelected() != CharacterVariationTypes::Special;
}

// Repeats the boss test because it can be called without the button. It returns false, with
// nothing changed, when there is no enemy to take.
bool PlayerRecruit::RecruitLastGrabbed(int playerId) {
    const Ref<EnemyEnitity> enemy = _LastGrabbed.As<EnemyEnitity>();
    if (!enemy || enemy.As<BossBaseEntity>() || enemy->ClassType == EnemyClassType::Nothing) return false;

    if (!_sfx_recruit.empty()) {
        TVXAudio::PlayOneShot(_sfx_recruit, _Player->Position());
    }
    const Ref<ActTracker> acts = ActTracker::FindInstance();
    // The act is stored as 0 when there is no tracker.
    SetRecruit(enemy->ClassType, GetMaxHealth(enemy->_DifficultyType, playerId), acts ? acts->LastActCompleted() : 0,
               enemy->_DifficultyType, enemy->Variations.GetVariationSelected());

    _Player->Puppet.Break(false);
    enemy->Puppet.Break(false);
    // The enemy is still in the room after this, so it is shielded from hits while it plays its
    // recruit state.
    enemy->mCannotGetHit = true;
    enemy->ChangeState<EnemyRecruit>(Fsm::kOrdinaryPriority);
    enemy->ShowRecruitTutorial();
    _Player->ChangeStateWeaponCheckWeapon_Idle(Fsm::kOrdinaryPriority);

    // A new recruit starts on its cooldown and cannot be called in the moment it is won.
    mTimeToCoolDownCounter = 0;
    SetState(RecruitState::OnCooldown);
    // The enemy leaves the fight without dying, so the arena is told of it as a death; otherwise
    // it would go on waiting for this enemy.
    if (const Ref<ScreenLock> arena = ScreenLock::Instance()) arena->ReportEnemyDeath(enemy);
    return true;
}

void PlayerRecruit::SetRecruit(EnemyClassType kind, int hearts, int act, enumDifficultyType tier,
                               CharacterVariationTypes look) {
    // Both values are bounds of the enumeration and not kinds of enemy.
    if (kind == EnemyClassType::Nothing || kind == EnemyClassType::MAX) return;
    SetCurrentAssist(static_cast<int>(kind));
    SetAssistHealth(hearts);
    SetLastCompletedAct(act);
    _data._DifficaltyType = tier;
    // A missing look is replaced before the unlock and the save below, so both get a real
    // variation.
    _data._CharacterVariationTypes = look == CharacterVariationTypes::None ? CharacterVariationTypes::Variation1 : look;
    if (const Ref<PersistentData> saved = PersistentData::InstanceNoReload()) {
        saved->UnlockRecruit(kind, _data._CharacterVariationTypes);
        // The setters above have saved their own parts, but tier and look have none. The whole
        // record is therefore written last, once both are set.
        if (_Player) saved->PlayerRecruit.Set(CharacterKey(), _data);
    }
    TakeCooldownOf(kind);
}

// A negative id skips the accessory and gives the plain number for the tier, 5 for a nightmare.
int PlayerRecruit::GetMaxHealth(enumDifficultyType tier, int playerId) {
    int hearts = tier == enumDifficultyType::Nightmare ? kHeartsNightmare
                 : tier == enumDifficultyType::Tough   ? kHeartsTough
                                                       : kHeartsNormal;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> player = players && playerId >= 0 ? players->GetPlayer(playerId) : nullptr;
    const Ref<PlayerEquipEffectManager> accessories = PlayerEquipEffectManager::FindInstance();
    // The effect changes hearts in place, so it has to come after the tier has set the number.
    if (player && accessories) accessories->VirtualPetEffect(player->ClassNameToPlayerCharacter(), hearts);
    return hearts;
}

// Lowers the hearts but never refills them. With 5 hearts stored and a limit of 4 it leaves 4;
// with 2 stored it leaves 2.
void PlayerRecruit::CapHealthToMax() {
    const int playerId = _PlayerInput ? _PlayerInput->PlayerID() : -1;
    SetAssistHealth(std::min(mAssistHealth(), GetMaxHealth(_data._DifficaltyType, playerId)));
}

// Assists

void PlayerRecruit::DoAssistAttack() {
    if (_data._EnemyType == 0 || mAssistHealth() <= 0 || _EnemySummon) return;
    const Ref<UI_HUDManager> hud = UI_HUDManager::FindInstance();
    const Ref<UI_HUD_Player> playerHud = hud && _PlayerInput ? hud->GetPlayerHud(_PlayerInput->PlayerID()) : nullptr;
    if (playerHud && playerHud->GetRecruitState() != RecruitState::Idle) return;
    // The HUD shows the state it last saw; without one, the state itself keeps a held button from calling twice.
    if (State != RecruitState::Idle) return;

    // If no assist comes back, Update finds _EnemySummon empty and goes on to the cooldown.
    _EnemySummon = RecruitAndAssistManager::Instance()->SummonAssistAttack(*this, GetEnemyClassType());
    mTimeToCoolDownCounter = 0;
    SetState(RecruitState::DoAttack);
}

void PlayerRecruit::SetState(RecruitState state) {
    State = state;
    UI_HUDManager::UpdatePlayerHUDIfPresent();
}

// DoAttack lasts for as long as _EnemySummon refers to something, and the counter stands at 0
// meanwhile, so the cooldown runs from the end of the assist and not from the call. With a
// cooldown of 1 and steps of 0.25 seconds, the fourth counted step makes the recruit ready.
void PlayerRecruit::Update() {
    if (State == RecruitState::DoAttack) {
        if (!_EnemySummon) SetState(RecruitState::OnCooldown);
        return;
    }
    if (State != RecruitState::OnCooldown) return;
    mTimeToCoolDownCounter += Time::DeltaTime();
    if (mTimeToCoolDownCounter < _CoolDownDuration) return;
    mTimeToCoolDownCounter = kIdleCounter;
    SetState(RecruitState::Idle);
}

} // namespace TVX
