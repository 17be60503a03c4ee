#pragma once

#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/core/input/CombatInput.h"

namespace TVX {

class Player;

/// A pad that the test presses.
class SparringPad : public CombatInput {};

/// The least that a fighter can be: it plays its moves, falls, and notes how it is told to react.
class Sparrer : public CombatEntity {
public:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    bool CanGrab() override { return true; }
    void ChangeToAttackState() override { PlayAnimation(CurrentMove()->MoveName()); }
    void ReactGetHit() override { React("hit"); }
    void ReactKnockdown() override { React("knockdown"); }
    void ReactBlownback() override { React("blownback"); }
    void ReactGroundhit() override { React("groundhit"); }
    void ReactHeldhit() override { React("heldhit"); }

    std::vector<std::string> reactions;

private:
    void React(std::string reaction);
};

/// Two fighters from the real template, face to face and within reach, on a floor with a wall at x = 6.
class FightTest : public GameTest {
protected:
    void SetUp() override;

    /// Adds a fighter and lets it land.
    Ref<Sparrer> Enter(std::string_view team, Vec3 position, std::string_view extra = "");
    /// Replaces both fighters, and restores the jab's record.
    void StartRound();
    /// Holds the button for one frame.
    void Press(bool CombatInput::*button);
    /// Plays a whole jab, and returns the stamina that it took from the victim.
    int Jab();
    DamageInfo& JabRecord() const { return *attacker->GetMoveDescription("SchoolBoyJab")->DamageInfo; }
    static CombatEnitityMainManager& Registry() { return *CombatEnitityMainManager::GetInstance(false); }
    /// Every body state that the fighter passes through in that time, by class name.
    std::vector<std::string> StatesDuring(const CombatEntity& fighter, float seconds);
    /// That character in the attacker's place, from its real template, with every move learned and a full meter.
    Ref<Player> ReplaceAttackerWith(const std::string& character);

    Ref<Sparrer> attacker;
    Ref<Sparrer> victim;
};

} // namespace TVX
