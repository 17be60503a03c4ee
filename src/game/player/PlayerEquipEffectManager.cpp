/*
 * Turns the outfit items a character wears into numbers and yes-or-no answers for combat, stamina
 * and money. Each rule first asks IsInEffect, or Wears when it is given a fighter, and both read
 * the equip lists in PlayerAttributes. Some rules return a separate bonus, some a factor whose
 * neutral value is 1, and others change the caller's value in place, so check which kind a rule is
 * before using it. The EquipEffect value serves only as a key to the item: DoubleJump, for
 * instance, stands for stamina regained while carrying a body. Awake has to run first, because it
 * finds the attributes and prepares the song list.
 */
#include "game/player/PlayerEquipEffectManager.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/core/RegisteredInstance.h"
#include "game/core/fsm/Fsm.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {

namespace {

constexpr float kMultiToolWear = 0.75f;
constexpr float kChokerBonus = 0.05f;
constexpr float kPadlockBraThrowFactor = 2;
constexpr float kMoneyStep = 0.25f;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// Rounded down to a whole quarter.
float RoundMoney(float money) {
    // For 3.80 the remainder is 0.05 and the result 3.75. Amounts below 0.25 become 0.
    return money - std::fmod(money, kMoneyStep);
}

/// The song's own name: the last part of the playing music's path.
std::string CurrentSongName() {
    const Ref<MusicManager> music = MusicManager::instance();
    if (!music) return "";
    const std::string_view path = music->GetCurrentMusicEvent().Path();
    // A path without a slash is used whole: find_last_of gives npos, and adding 1 wraps it to 0.
    return Lower(path.substr(path.find_last_of('/') + 1));
}

bool IsBeatableEnemy(CombatEntity& victim) {
    const Ref<EnemyEnitity> enemy = Ref(&victim).As<EnemyEnitity>();
    // A twin's body is a boss's too: felled outright, it would never take another blow for the shared health.
    return enemy && !enemy->IsBoss() && !enemy->IsRecruitAssist();
}

} // namespace

REGISTER_TYPE(PlayerEquipEffectManager);

void PlayerEquipEffectManager::Describe(Type<PlayerEquipEffectManager>& type) {
    using M = PlayerEquipEffectManager;
    // The strings repeat the members' spelling letter for letter, but the compiler does not tie
    // the two together: a renamed member keeps its old registered name until the string is changed
    // too. The choker, multi-tool and padlock bra figures are constants in the code and so are not
    // registered.
    type.Field("_AthleticBottom_PercentPerSecond", &M::_AthleticBottom_PercentPerSecond)
        .Field("_AthlethicTop_SpeedUp", &M::_AthlethicTop_SpeedUp)
        .Field("_BombBottom_Chance", &M::_BombBottom_Chance)
        .Field("_BombBra_Chance", &M::_BombBra_Chance)
        .Field("_CoinPurse_ExtraMoneyChance", &M::_CoinPurse_ExtraMoneyChance)
        .Field("_DecoNails_StunMultiply", &M::_DecoNails_StunMultiply)
        .Field("_EyeShadow_PreventKnockDownChance", &M::_EyeShadow_PreventKnockDownChance)
        .Field("_FakeTatoos_FillSpecialMultiply", &M::_FakeTatoos_FillSpecialMultiply)
        .Field("_FalseEyelashesEffect_DamageSubtractFromCheerleader",
               &M::_FalseEyelashesEffect_DamageSubtractFromCheerleader)
        .Field("_FishnetTop_ExtraThrowEnemyDamage", &M::_FishnetTop_ExtraThrowEnemyDamage)
        .Field("_FrillyBottomEffect_PercentageOfPlayerLieTimeDown",
               &M::_FrillyBottomEffect_PercentageOfPlayerLieTimeDown)
        .Field("_FrillBra_TimeToInvincibleAdd", &M::_FrillBra_TimeToInvincibleAdd)
        .Field("_Garter_ExtraDamageToKick", &M::_Garter_ExtraDamageToKick)
        .Field("_GiftCard_MoneyToReturnPercent", &M::_GiftCard_MoneyToReturnPercent)
        .Field("_GymShorts_PercentageToRefill", &M::_GymShorts_PercentageToRefill)
        .Field("_HairRibbonEffect_AngelFlyUpSpeed", &M::_HairRibbonEffect_AngelFlyUpSpeed)
        .Field("_HeartEarrings_RecruitExtraDamagePercentage", &M::_HeartEarrings_RecruitExtraDamagePercentage)
        .Field("_KnifeEarrings_MetalWeaponExtraDamagePercentage", &M::_KnifeEarrings_MetalWeaponExtraDamagePercentage)
        .Field("_LoveLetter_ExtraDamageToMalePercentage", &M::_LoveLetter_ExtraDamageToMalePercentage)
        .Field("_MakeupKit_ExtraDamageToFemalePercentage", &M::_MakeupKit_ExtraDamageToFemalePercentage)
        .Field("_MusicPlayer_AdditionalDamagePercentage", &M::_MusicPlayer_AdditionalDamagePercentage)
        .Field("_MusicPlayer_VocalSongName", &M::_MusicPlayer_VocalSongName)
        .Field("_PepperSpary_MoneyToAddPercentage", &M::_PepperSpary_MoneyToAddPercentage)
        .Field("_CandyRing_PercentPerSecond", &M::_CandyRing_PercentPerSecond)
        .Field("_SafetyPinEarrings_HealthRegenPercentage", &M::_SafetyPinEarrings_HealthRegenPercentage)
        .Field("_Scissors_IncreasingPlayerValue", &M::_Scissors_IncreasingPlayerValue)
        .Field("_SmartWatch_ExtraDamageToSchoolGB_Percent", &M::_SmartWatch_ExtraDamageToSchoolGB_Percent);
}

Ref<PlayerEquipEffectManager> PlayerEquipEffectManager::Instance() {
    return RegisteredInstance(s_instance, "PlayerEquipEffectManager");
}

void PlayerEquipEffectManager::Awake() {
    // An object that fails to claim the instance stops here, before it is kept across loads or
    // reads anything.
    if (!ClaimInstance(s_instance, *this, "PlayerEquipEffectManager")) return;
    GetObject().KeepAcrossSceneLoads();
    _playerAttributes = GetComponent<PlayerAttributes>();
    // CurrentSongName returns lower case, so the list is lowered once here to let
    // MusicPlayerEffect compare by plain equality.
    for (std::string& song : _MusicPlayer_VocalSongName) song = Lower(song);
}

void PlayerEquipEffectManager::OnDestroy() {
    ReleaseInstance(s_instance, *this);
}

// Common rules

bool PlayerEquipEffectManager::IsInEffect(PlayerCharacters who, EquipEffect effect) const {
    const auto index = static_cast<size_t>(who);
    // The cast to size_t turns a negative value into a huge one, so this single comparison rejects
    // indices on both sides of the range. Bad indices and missing attributes count as not worn.
    if (!_playerAttributes || index >= _playerAttributes->Players.size()) {
        Log::Error("playerAttributes is null PlayerID = {}", EnumName(who));
        return false;
    }
    // Empty equip slots are skipped. Two items with the same effect count once, so effects do not
    // stack.
    return std::ranges::any_of(_playerAttributes->Players[index].Equips,
                               [&](const Ref<Data_EquipItem>& item) { return item && item->EquipEffect() == effect; });
}

bool PlayerEquipEffectManager::RandomChance(int chance) {
    // The chance is in whole percent, 15 for 15%, unlike the fractions given to PercentageOfValue.
    // A chance of 0 never succeeds.
    return Random.Range(0, 100) < chance;
}

int PlayerEquipEffectManager::PercentageOfValue(int total, float fraction) {
    const auto bonus = static_cast<int>(fraction * static_cast<float>(total));
    // The product is cut to a whole number and raised to at least 1. At 0.05 a total of 50 gives
    // 2.5, so 2, and a total of 10 gives 0.5, so 1. Even a total of 0 gives 1, which is why the
    // callers return 0 themselves when an effect does not apply.
    return std::max(bonus, 1);
}

bool PlayerEquipEffectManager::WearerOf(const CombatEntity& fighter, PlayerCharacters& who) {
    // Anyone who is not a Player wears nothing, and then the out parameter is left untouched.
    if (!dynamic_cast<const Player*>(&fighter)) return false;
    who = fighter.ClassNameToPlayerCharacter();
    return true;
}

bool PlayerEquipEffectManager::Wears(const CombatEntity& fighter, EquipEffect effect) const {
    PlayerCharacters who{};
    return WearerOf(fighter, who) && IsInEffect(who, effect);
}

float PlayerEquipEffectManager::Regeneration(const CombatEntity& fighter, EquipEffect effect, float perSecond,
                                             bool applies) const {
    if (!applies || !Wears(fighter, effect)) return 0;
    // The rate is a fraction of starting stamina per second. At 0.02 with 100 starting stamina
    // that is 2 per second, or 0.032 for a frame of 0.016 seconds. The share is returned, not
    // applied, and is right only if asked for once a frame.
    return perSecond * static_cast<float>(fighter.StartingStamina) * Time::DeltaTime();
}

// Stamina and special over time

float PlayerEquipEffectManager::AthleticBottomEffect(const CombatEntity& fighter) const {
    const bool carriesBody = fighter.PickupObject().As<Weapon_EnemyBody>() != nullptr;
    return Regeneration(fighter, EquipEffect::DoubleJump, _AthleticBottom_PercentPerSecond, carriesBody);
}

float PlayerEquipEffectManager::CandyRingEffect(const CombatEntity& fighter) const {
    const bool moving =
        fighter.Fsm && (fighter.Fsm->IsCurrentState<PlayerWalk>() || fighter.Fsm->IsCurrentState<PlayerRun>());
    return Regeneration(fighter, EquipEffect::Regain1Stamina2Minutes, _CandyRing_PercentPerSecond, moving);
}

float PlayerEquipEffectManager::AthleticTopEffect(const CombatEntity& fighter) const {
    const bool heavy = fighter.PickupObject() && fighter.PickupObject()->IsHeavy;
    // A speed factor, so 1 means no change for a light load, empty hands or a fighter without the
    // item.
    return heavy && Wears(fighter, EquipEffect::NoSlowHeavy) ? _AthlethicTop_SpeedUp : 1;
}

void PlayerEquipEffectManager::FakeTatoosEffect(PlayerCharacters who, int& gain) const {
    // The bonus is added to the gain in place: with a fraction of 0.5, a gain of 10 becomes 15.
    if (IsInEffect(who, EquipEffect::SpecialFill)) gain += PercentageOfValue(gain, _FakeTatoos_FillSpecialMultiply);
}

bool PlayerEquipEffectManager::GymShortsEffect(PlayerCharacters who, Player& player) const {
    if (!IsInEffect(who, EquipEffect::SprintKnockdown)) return false;
    // The refill is measured against starting stamina, not what is left. With 100 at the start and
    // a fraction of 0.1 it adds 10, whether 5 or 50 remain.
    player.SetStamina(player.Stamina() + PercentageOfValue(player.StartingStamina, _GymShorts_PercentageToRefill));
    return true;
}

void PlayerEquipEffectManager::SafetyPinEarringsEffect(PlayerCharacters who, int& amount) const {
    if (IsInEffect(who, EquipEffect::Refill5StaminaOnKill)) {
        amount += PercentageOfValue(amount, _SafetyPinEarrings_HealthRegenPercentage);
    }
}

void PlayerEquipEffectManager::SafetyPinEarringsEffect(PlayerCharacters who, float& amount) const {
    // Leaves early so that a character without the item keeps the fractional part. For the wearer
    // the amount is cut first: at a fraction of 0.5, 4.9 becomes 4, gains 2 and ends as 6.
    if (!IsInEffect(who, EquipEffect::Refill5StaminaOnKill)) return;
    auto whole = static_cast<int>(amount);
    SafetyPinEarringsEffect(who, whole);
    amount = static_cast<float>(whole);
}

// Hits the wearer deals

bool PlayerEquipEffectManager::BombBraEffect(PlayerCharacters who, CombatEntity& victim) const {
    // The roll comes last, so a random number is drawn only when the item is worn and the victim
    // may be felled outright.
    return IsInEffect(who, EquipEffect::ExplosiveHitChance5) && IsBeatableEnemy(victim) &&
           RandomChance(_BombBra_Chance);
}

int PlayerEquipEffectManager::ChokerEffect(PlayerCharacters who, CombatEntity& victim, int base) const {
    const bool lyingEnemy = Ref(&victim).As<EnemyEnitity>() && victim.IsLying;
    // This is the extra damage alone, not the total: a base of 50 gives 2. Other players and
    // standing enemies give 0.
    return lyingEnemy && IsInEffect(who, EquipEffect::GroundHitDamage10) ? PercentageOfValue(base, kChokerBonus) : 0;
}

void PlayerEquipEffectManager::DecoNailsEffect(PlayerCharacters who, float& stun) const {
    if (IsInEffect(who, EquipEffect::StunDamage10)) stun *= _DecoNails_StunMultiply;
}

int PlayerEquipEffectManager::FishnetTopEffect(CombatEntity& attacker, int base) const {
    const Ref<ThrowMoveDescription> thrown = attacker.CurrentMove().As<ThrowMoveDescription>();
    // A hit dealt during a grab is also a ThrowMoveDescription, marked by GrabHit, and earns no
    // throw bonus.
    const bool throwing = thrown && !thrown->GrabHit;
    return throwing && Wears(attacker, EquipEffect::ThrowDamage10)
               ? PercentageOfValue(base, _FishnetTop_ExtraThrowEnemyDamage)
               : 0;
}

int PlayerEquipEffectManager::GarterEffect(CombatEntity& attacker, int base) const {
    const bool kicking = attacker.CurrentMove() && attacker.CurrentMove()->_IsKickMove;
    return kicking && Wears(attacker, EquipEffect::MoreItemsChance10)
               ? PercentageOfValue(base, _Garter_ExtraDamageToKick)
               : 0;
}

int PlayerEquipEffectManager::HeartEarringsEffect(PlayerCharacters who, int damage) const {
    // Nothing here checks who struck the blow, so the caller must pass only damage that the
    // recruit bonus should cover.
    return IsInEffect(who, EquipEffect::RecruitDamage10)
               ? PercentageOfValue(damage, _HeartEarrings_RecruitExtraDamagePercentage)
               : 0;
}

int PlayerEquipEffectManager::KnifeEarringsEffect_Thrown(Weapon& weapon, int base) const {
    // A thrown weapon is credited to its last owner. If there is none, or it is not a player
    // wearing the item, the bonus is 0.
    const Ref<CombatEntity> thrower = weapon.GetLastOwner();
    const bool metal = weapon.GetWeaponData() && weapon.GetWeaponData()->_IsMetalOrBladed;
    return metal && thrower && Wears(*thrower, EquipEffect::HitThrownWeaponsBack)
               ? PercentageOfValue(base, _KnifeEarrings_MetalWeaponExtraDamagePercentage)
               : 0;
}

int PlayerEquipEffectManager::KnifeEarringsEffect_Swing(CombatEntity& attacker, int base) const {
    // The swing counterpart looks at what the attacker holds now. Bare hands, a pickup that is not
    // a weapon and a weapon without data all give 0.
    const Ref<Weapon> held = attacker.PickupObject().As<Weapon>();
    const bool metal = held && held->GetWeaponData() && held->GetWeaponData()->_IsMetalOrBladed;
    return metal && Wears(attacker, EquipEffect::HitThrownWeaponsBack)
               ? PercentageOfValue(base, _KnifeEarrings_MetalWeaponExtraDamagePercentage)
               : 0;
}

int PlayerEquipEffectManager::LoveLetterEffect(PlayerCharacters who, CombatEntity& victim, int base) const {
    // A victim without a description counts as not male, so it gives no bonus; MakeupKitEffect
    // treats the female flag the same way.
    const bool male = victim.CharacterDescription && victim.CharacterDescription->_IsMale;
    return male && IsInEffect(who, EquipEffect::MaleDamage10)
               ? PercentageOfValue(base, _LoveLetter_ExtraDamageToMalePercentage)
               : 0;
}

int PlayerEquipEffectManager::MakeupKitEffect(PlayerCharacters who, CombatEntity& victim, int base) const {
    const bool female = victim.CharacterDescription && victim.CharacterDescription->_IsFemale;
    return female && IsInEffect(who, EquipEffect::FemaleDamage10)
               ? PercentageOfValue(base, _MakeupKit_ExtraDamageToFemalePercentage)
               : 0;
}

int PlayerEquipEffectManager::MusicPlayerEffect(PlayerCharacters who, int base) const {
    // Tested first so that the song lookup and its log line are skipped for those without the
    // item.
    if (!IsInEffect(who, EquipEffect::EnemiesTaunt10)) return 0;
    const std::string song = CurrentSongName();
    Log::Info("---PlayerEquipEffectManager: Songname: {}", song);
    const bool vocal = std::ranges::find(_MusicPlayer_VocalSongName, song) != _MusicPlayer_VocalSongName.end();
    const bool onTheYacht = Scenes::ActiveName().find("Yacht") != std::string::npos;
    // Either condition is enough, and both together still give a single bonus. The scene name is
    // matched with its capital Y, while song names ignore case.
    return vocal || onTheYacht ? PercentageOfValue(base, _MusicPlayer_AdditionalDamagePercentage) : 0;
}

int PlayerEquipEffectManager::SmartWatchEffect(PlayerCharacters who, CombatEntity& victim, int base) const {
    const std::string kind = Lower(victim.ClassName);
    // The class name is compared in lower case, so its capitals do not matter, but it must match
    // in full.
    const bool pupil = Ref(&victim).As<EnemyEnitity>() && (kind == "schoolboy" || kind == "schoolgirl");
    return pupil && IsInEffect(who, EquipEffect::SlowTimeOnPopUp3Seconds)
               ? PercentageOfValue(base, _SmartWatch_ExtraDamageToSchoolGB_Percent)
               : 0;
}

float PlayerEquipEffectManager::MultiToolEffect(Weapon& weapon) const {
    // A weapon in hand is judged by its current owner, and one that has left the hand by its last.
    const Ref<CombatEntity> holder = weapon.GetOwner() ? weapon.GetOwner() : weapon.GetLastOwner();
    return holder && Wears(*holder, EquipEffect::AndroidDamage10) ? kMultiToolWear : 1;
}

void PlayerEquipEffectManager::PadlockBraEffect(PlayerCharacters who, float& throwSpeedX) const {
    // Scaling keeps the direction: -6 becomes -12.
    if (IsInEffect(who, EquipEffect::ThrownWeaponSpeed15)) throwSpeedX *= kPadlockBraThrowFactor;
}

// Hits the wearer takes

bool PlayerEquipEffectManager::BombBottomEffect(PlayerCharacters who) const {
    return IsInEffect(who, EquipEffect::SuperArmorChance15) && RandomChance(_BombBottom_Chance);
}

bool PlayerEquipEffectManager::EyeshadowEffect(PlayerCharacters who) const {
    return IsInEffect(who, EquipEffect::ReducedKnockdownChance10) && RandomChance(_EyeShadow_PreventKnockDownChance);
}

int PlayerEquipEffectManager::FalseEyelashesEffect(PlayerCharacters who, Ref<CombatEntity> attacker, int base) const {
    const bool cheerleader = attacker && Lower(attacker->ClassName) == "cheerleader";
    // Returns the reduction as a positive amount and leaves subtracting it to the caller. For a
    // wearer hit by a cheerleader it is at least 1.
    return cheerleader && IsInEffect(who, EquipEffect::FloatyJump)
               ? PercentageOfValue(base, _FalseEyelashesEffect_DamageSubtractFromCheerleader)
               : 0;
}

void PlayerEquipEffectManager::FrillBraEffect(PlayerCharacters who, float& seconds) const {
    // Adds a fixed time in place, whereas the two rules that follow return factors with 1 as
    // neutral.
    if (IsInEffect(who, EquipEffect::IncreasedInvulnerability2Seconds)) seconds += _FrillBra_TimeToInvincibleAdd;
}

float PlayerEquipEffectManager::FrillyBottomEffect(PlayerCharacters who) const {
    return IsInEffect(who, EquipEffect::GetUpFaster) ? _FrillyBottomEffect_PercentageOfPlayerLieTimeDown : 1;
}

float PlayerEquipEffectManager::HairRibbonEffect(PlayerCharacters who) const {
    return IsInEffect(who, EquipEffect::PreventStun) ? _HairRibbonEffect_AngelFlyUpSpeed : 1;
}

// Money, drops and recruits

bool PlayerEquipEffectManager::CoinPurseEffect(PlayerCharacters who, float& money) const {
    // The roll is made only for a wearer. On success the money is doubled in place, and the result
    // tells the caller that it happened.
    if (!IsInEffect(who, EquipEffect::Percent20MoreMoneyChance10) || !RandomChance(_CoinPurse_ExtraMoneyChance)) {
        return false;
    }
    money *= 2;
    return true;
}

float PlayerEquipEffectManager::GiftCardEffect(PlayerCharacters who, float money) const {
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    const bool hasOutfits = inventory && inventory->Of(who).EquipInventory;
    // Refusing amounts of 0 or less here keeps negative money out of RoundMoney.
    if (money <= 0 || !hasOutfits || !IsInEffect(who, EquipEffect::LowerPrices10)) return 0;
    // At a fraction of 0.1, a price of 13 gives 1.3, rounded down to 1.25. There is no minimum as
    // in PercentageOfValue: a price of 2 gives 0.2 and returns 0.
    return RoundMoney(_GiftCard_MoneyToReturnPercent * money);
}

float PlayerEquipEffectManager::PepperSprayEffect(PlayerCharacters who, float money) const {
    const bool worn = IsInEffect(who, EquipEffect::PoisonChance10);
    Log::Info("[PlayerEquipEffectManager::PepperSprayEffect] - {} wears it: {}", EnumName(who), worn);
    // The extra money is returned unrounded, unlike the gift card's.
    return worn ? _PepperSpary_MoneyToAddPercentage * money : 0;
}

bool PlayerEquipEffectManager::RibbonBraEffect(PlayerCharacters who) const {
    return IsInEffect(who, EquipEffect::Reflect1Damage);
}

int PlayerEquipEffectManager::ScissorsEffect(PlayerCharacters who) const {
    // A flat amount that does not scale with any base value.
    return IsInEffect(who, EquipEffect::AGminus2APplus2) ? _Scissors_IncreasingPlayerValue : 0;
}

bool PlayerEquipEffectManager::VirtualPetEffect(PlayerCharacters who) const {
    return IsInEffect(who, EquipEffect::ExtraRecruitHeart);
}

void PlayerEquipEffectManager::VirtualPetEffect(PlayerCharacters who, int& hearts) const {
    if (VirtualPetEffect(who)) ++hearts;
}

} // namespace TVX
