#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Math.h"
#include "engine/input/VirtualDevices.h"
#include "engine/scene/Scenes.h"
#include "game/InPlay.h"
#include "game/combat/DifficultySettings.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/core/PlayerCharacters.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AISetting.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using TVX::EnemyEnitity;
using TVX::PlayerAttributeEnum;
using TVX::PlayerCharacters;

constexpr std::array kCharacters{PlayerCharacters::Ridoze, PlayerCharacters::Zodir, PlayerCharacters::Tobiru,
                                 PlayerCharacters::Vadi};
constexpr std::array kCharacterNames{"Ridoze", "Zodir", "Tobiru", "Vadi"};
/// The six acts of the story, and the city after the ending, whose foes take the seventh row.
constexpr int kActs = 7;
/// The level on reaching each act of a player who fights what is on the way, alone: the campaign's lowest over
/// seeds 1 to 4. After the ending, the level of the players who come back to the city.
constexpr std::array kArrivalLevels{1, 3, 5, 6, 9, 12, 16};
/// The kinds that come in crowds, and the two big ones, whose stamina a chain wears down more slowly.
const std::array<std::string, 11> kCommonKinds{"MaleThug",   "Cheerleader", "SchoolBoy",      "SchoolGirl",
                                               "YakuzaMale", "YakuzaF",     "BadCop",         "Cyborg",
                                               "Rozim",      "Nuvela",      "ZombieSchoolBoy"};
const std::array<std::string, 2> kArmouredKinds{"Wrestler", "Bruvo"};
constexpr int kMostChainsForArmour = 4;

/// The kind's row for that act, found by its class name as the fighter finds it.
const TVX::EnemyDataActStats::ActStat& Row(const std::string& kind, int act) {
    const auto database = Assets::Load<TVX::EnemyData_RoomSpawns>("enemies/databases/SinglePlayer");
    return *database->GetSingleEnemyDataByName(kind)->GetActStat(act);
}

float StatValue(PlayerAttributeEnum stat, int level) {
    const auto table = Assets::Load<TVX::PlayerData_Attributes>("progression/PlayerLevels");
    return table->GetStatValue(stat, table->GetPlayerLevelStatLevel(stat, level));
}

/// Each kick of a quick chain at that level: its damage times the attack value, rounded up, as a hit works it out.
std::array<int, 4> KickDamage(PlayerCharacters who, int level) {
    const std::string name = kCharacterNames.at(static_cast<size_t>(who));
    const float attack = StatValue(PlayerAttributeEnum::Attack, level);
    std::array<int, 4> kicks{};
    for (size_t kick = 0; kick < kicks.size(); ++kick) {
        const auto move =
            Assets::Load<TVX::MoveDescription>(fmt::format("fighters/{0}/Moves/{0}Quick{1}", name, kick + 1));
        kicks.at(kick) = CeilToInt(static_cast<float>(move->DamageInfo->DamageAmount) * attack);
    }
    return kicks;
}

/// The armour that a fresh foe of the kind wears: each point takes a whole hit, and it comes back only slowly.
int Armour(const std::string& kind) {
    return std::max(Assets::Load<Template>("fighters/" + kind)->Root().GetComponent<EnemyEnitity>()->ArmorPoint_Max, 0);
}

/// The stamina that the kind starts that act with, the hard boost included.
int Stamina(const std::string& kind, int act, bool hard) {
    const float stamina = static_cast<float>(Row(kind, act).Stamina);
    return CeilToInt(hard ? stamina * TVX::DifficultySettings::EnemyStaminaBoostPct : stamina);
}

/// How many quick chains fell the kind in that act, the last one perhaps cut short. The armour takes the first
/// kicks of the first chain.
int ChainsToFell(const std::string& kind, int act, PlayerCharacters who, int level, bool hard = false) {
    const std::array<int, 4> kicks = KickDamage(who, level);
    const int chain = std::accumulate(kicks.begin(), kicks.end(), 0);
    const int soaked = std::accumulate(kicks.begin(), kicks.begin() + std::min(Armour(kind), 4), 0);
    return (Stamina(kind, act, hard) + soaked + chain - 1) / chain;
}

/// How many of the kind's blows, taken at the mean of its attacks, floor a player of that level.
float BlowsToFloor(const std::string& kind, int act, int level, bool hard = false) {
    const TVX::EnemyDataActStats::ActStat& row = Row(kind, act);
    float sum = 0;
    int attacks = 0;
    for (const int damage : {row.Attack1Damage, row.Attack2Damage, row.Attack3Damage, row.Attack4Damage,
                             row.Attack5Damage, row.Attack6Damage}) {
        if (damage <= 0) continue;
        const float blow = static_cast<float>(damage);
        sum += static_cast<float>(CeilToInt(hard ? blow * TVX::DifficultySettings::PlayerDamageIncreasePct : blow));
        ++attacks;
    }
    return StatValue(PlayerAttributeEnum::Stamina, level) / (sum / static_cast<float>(attacks));
}

bool IsArmoured(const std::string& kind) {
    return std::ranges::find(kArmouredKinds, kind) != kArmouredKinds.end();
}

/// The first district's fights, weighed from a fresh slot: what a new player meets.
class BalanceFixture {
protected:
    void Boot(PlayerCharacters character) {
        game.emplace(Settings{});
        BootToTheMainMenu(*game, character);
    }

    void Enter(std::string_view scene) { EnterInPlay(*game, scene); }

    static Ref<TVX::Player> Self() { return TVX::PlayerManager::Instance()->Players()[0]; }

    std::optional<Playtest> game;
};

class BalanceTest : public BalanceFixture, public ::testing::Test {
protected:
    void SetUp() override { Boot(PlayerCharacters::Ridoze); }
    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }
};

TEST_F(BalanceTest, TheCanteensLunchRushBeatsAPlayerWhoStandsStill) {
    Enter("World_1_Canteen");
    // In the arena's start volume, and then not a button.
    Self()->SetPosition({1, 0, -2.5f});
    bool fell = false;
    for (int second = 0; second < 240 && !fell; ++second) {
        game->RunSeconds(1);
        fell = !Self() || Self()->IsDying();
    }
    EXPECT_TRUE(fell);
}

/// Arriving at each act at the level that its fights give, every character needs about as many quick chains for
/// each kind, and takes about as many of its blows, as in the first act: one more chain at most, and blows between
/// four fifths as many and a few more. The big kinds never take more than four chains. Hard needs no fewer chains and
/// takes fewer blows.
TEST_F(BalanceTest, EachActWeighsAsTheFirstForAPlayerWhoFightsWhatIsOnTheWay) {
    // Blows are weighed at the mean of a kind's attacks, whose damage is rounded to whole points.
    constexpr float kFewestBlowsOfTheFirstActs = 0.8f;
    constexpr float kMostBlowsOfTheFirstActs = 1.05f;
    for (int act = 2; act <= kActs; ++act) {
        const int level = kArrivalLevels.at(act - 1);
        for (const auto& kinds :
             {std::span<const std::string>(kCommonKinds), std::span<const std::string>(kArmouredKinds)}) {
            for (const std::string& kind : kinds) {
                const std::string what = fmt::format("{} in act {} at level {}", kind, act, level);
                for (const PlayerCharacters who : kCharacters) {
                    const int first = ChainsToFell(kind, 1, who, 1);
                    const int chains = ChainsToFell(kind, act, who, level);
                    const std::string against = what + " against " + kCharacterNames.at(static_cast<size_t>(who));
                    EXPECT_GE(chains, first) << against;
                    EXPECT_LE(chains, first + 1) << against;
                    if (IsArmoured(kind)) EXPECT_LE(chains, kMostChainsForArmour) << against;
                    EXPECT_GE(ChainsToFell(kind, act, who, level, true), chains) << against << " on hard";
                }
                const float blows = BlowsToFloor(kind, act, level);
                EXPECT_LE(blows, BlowsToFloor(kind, 1, 1) * kMostBlowsOfTheFirstActs) << what;
                EXPECT_GE(blows, BlowsToFloor(kind, 1, 1) * kFewestBlowsOfTheFirstActs) << what;
                EXPECT_LT(BlowsToFloor(kind, act, level, true), blows) << what << " on hard";
            }
        }
    }
}

/// Each character against each kind of the first act, in the practice room, the foe standing still: the chains
/// played are the chains that the content weighs, and the armour of the big kinds takes only the first kicks.
class ChainTest : public BalanceFixture, public ::testing::TestWithParam<std::tuple<PlayerCharacters, std::string>> {
protected:
    void SetUp() override { Boot(std::get<0>(GetParam())); }
    void TearDown() override { EXPECT_EQ(game->Finish()["ok"], true); }
};

TEST_P(ChainTest, EveryKickOfAQuickChainLandsAndAFewChainsFloorTheFoe) {
    Enter("World_1_Practice");
    const std::string& kind = std::get<1>(GetParam());
    const Ref<SceneObject> thug = Scenes::FindObject("MaleThug");
    Ref<SceneObject> placed = Scenes::FindObject(kind);
    if (!placed) {
        // A kind that the practice room lacks takes the thug's place, and the thug stands aside.
        placed = Instantiate(Assets::Load<Template>("fighters/" + kind));
        placed->SetPosition(thug->Position());
        thug->SetPosition(thug->Position() - Vec3(5, 0, 0));
        game->RunFrames(3);
    }
    PutWeaponsAway();
    // The others stay, idle, so that the foe is never the room's last and never begs.
    for (const Ref<EnemyEnitity>& enemy : Scenes::FindAll<EnemyEnitity>()) enemy->AIBrain_SetEnable(false);
    const Ref<EnemyEnitity> foe = placed->GetComponent<EnemyEnitity>();
    // What is weighed is the chain against the foe's stamina: it neither guards nor dodges.
    foe->_AISetting->Blocking_Percentage = 0;
    foe->_AISetting->DodgeAttack_Percentage = 0;
    VirtualPad& pad = game->Pad(0);

    // Its own spot on the flat floor: a knockdown can fling it onto the practice ledges.
    const Vec3 spot = foe->Position();

    const auto fallen = [&] { return !foe || foe->Stamina() <= 0; };
    int chains = 0;
    while (chains < 6 && !fallen()) {
        // Back on its feet and on its spot, the foe is met again from the left, and takes one quick chain.
        game->RunUntil(
            "the foe on its feet", [&] { return foe->Fsm->IsCurrentState<TVX::EnemyIdle>(); }, 10);
        foe->SetPosition(spot);
        Self()->SetPosition(spot - Vec3(1.1f, 0, 0));
        Self()->Facing.FaceRight();
        game->RunFrames(20);
        int hits = 0;
        int last = foe->Stamina();
        for (int frame = 0; frame < 100 && !fallen(); ++frame) {
            if (frame % 5 == 0 && frame < 40) pad.Press("QuickAttack");
            game->RunFrames(1);
            if (foe && foe->Stamina() < last) ++hits;
            if (foe) last = foe->Stamina();
        }
        ++chains;
        if (!fallen()) EXPECT_EQ(hits, chains == 1 ? 4 - Armour(kind) : 4) << "chain " << chains;
        game->RunSeconds(1);
    }
    EXPECT_TRUE(fallen());
    EXPECT_EQ(chains, ChainsToFell(kind, 1, std::get<0>(GetParam()), 1));
    // A first-act foe falls to two or three chains, the big kinds too.
    EXPECT_GE(chains, 2);
    EXPECT_LE(chains, 3);
}

std::string CaseName(const ::testing::TestParamInfo<ChainTest::ParamType>& info) {
    return std::string(kCharacterNames.at(static_cast<size_t>(std::get<0>(info.param)))) + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(FirstAct, ChainTest,
                         ::testing::Combine(::testing::ValuesIn(kCharacters),
                                            ::testing::Values(std::string("MaleThug"), std::string("Cheerleader"),
                                                              std::string("SchoolBoy"), std::string("SchoolGirl"))),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(FirstActArmoured, ChainTest,
                         ::testing::Combine(::testing::ValuesIn(kCharacters), ::testing::ValuesIn(kArmouredKinds)),
                         CaseName);

} // namespace
} // namespace playtest
