#pragma once

#include <string>

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

class CombatEntity;
class EnemyEnitity;
class Player;
class PlayerInput;

/// A player's recruit: a beaten enemy kept with a number of hearts, which the recruit button calls back as an
/// assist. After the assist has jumped off again the recruit cools down; each hit the assist takes costs a heart.
class PlayerRecruit : public Component {
public:
    using data = RecruitData;
    enum class RecruitState { Idle, OnCooldown, DoAttack };

    static void Describe(Type<PlayerRecruit>& type);

    void Setup(Player& player);
    /// Every physics step in which the recruit button is held.
    void RecruitButtonPressed();
    bool RecruitLastGrabbed(int playerId);
    void DoAssistAttack();
    void SetRecruit(EnemyClassType kind, int hearts, int act, enumDifficultyType tier, CharacterVariationTypes look);

    /// 3 hearts, 4 when tough, 5 for a nightmare, and one more for the wearer of the right accessory.
    static int GetMaxHealth(enumDifficultyType tier, int playerId);
    void CapHealthToMax();
    EnemyClassType GetEnemyClassType() const { return static_cast<EnemyClassType>(_data._EnemyType); }

    void Load(const data& saved);
    /// Forgets the recruit, in the save too.
    void Reset();

    // The record, each part saved for the player's character as it is written.
    const data& Data() const { return _data; }
    void SetData(const data& record);
    int mCurrentAssist() const { return _data._EnemyType; }
    void SetCurrentAssist(int kind);
    int mAssistHealth() const { return _data._Health; }
    void SetAssistHealth(int hearts);
    int mLastCompletedAct() const { return _data._LastCompletedAct; }
    void SetLastCompletedAct(int act);

    Ref<Player> GetPlayer() const { return _Player; }
    /// How far the cooldown has come, from 0 as it starts to 1 once it is over.
    float CooldownProgress() const {
        return _CoolDownDuration > 0 ? Clamp01(mTimeToCoolDownCounter / _CoolDownDuration) : 1.0f;
    }
    RecruitState State = RecruitState::Idle;
    Ref<CombatEntity> _LastGrabbed;
    Ref<EnemyEnitity> _EnemySummon;

private:
    void Update() override;

    void SetState(RecruitState state);
    /// The summon table's cooldown for the kind; without an entry, the one before.
    void TakeCooldownOf(EnemyClassType kind);
    bool CanRecruit(const Ref<EnemyEnitity>& enemy) const;
    std::string CharacterKey() const;

    data _data;
    Ref<Player> _Player;
    Ref<PlayerInput> _PlayerInput;
    /// Seconds of cooldown gone; far past any cooldown while idle.
    float mTimeToCoolDownCounter = kIdleCounter;
    float _CoolDownDuration = 1;
    std::string _sfx_recruit;

    static constexpr float kIdleCounter = 9999;
};

} // namespace TVX
