#include "playtest/MonkeyMode.h"

#include <array>
#include <vector>

#include "engine/base/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "playtest/Situation.h"
#include "playtest/StallWatch.h"

namespace playtest {
namespace {

using namespace TVX;

/// A whole choice of input lasts this long at least, and at most three times as long.
constexpr float kShortestAct = 0.1f;

const std::array<InputAction, 7> kButtons{"Jump",  "QuickAttack", "HeavyAttack", "SpecialAttack",
                                          "Block", "Recruit",     "Taunt"};
const InputAction kPause("Start");
/// A held button stays down for this many more choices, a second or so.
constexpr int kHoldingActs = 6;
/// Time that has stood still this long has the monkeys look for the way out, as a player who is done with a menu
/// would: back, back and pause, between their other presses.
constexpr float kLeaveAfterSeconds = 10;
const std::array<InputAction, 3> kWayOut{"SpecialAttack", "SpecialAttack", "Start"};
/// Each choice is one roll from 0 to 1, and what a monkey does follows from where it falls: these bands overlap, so
/// that one choice may move the stick and press a button together.
constexpr float kLeanFrom = 0.4f;
constexpr float kLeanTo = 0.43f;
constexpr float kMoveBelow = 0.55f;
constexpr float kPressAbove = 0.3f;
/// Pauses and taps are rarer: each opens or answers a screen.
constexpr float kPauseAbove = 0.985f;
constexpr float kTapBelow = 0.01f;
/// Each axis of the stick stops at 1, so most pushes are at full tilt along one of them.
constexpr float kStickPush = 1.4f;
/// The chance at each choice that the second player leaves.
constexpr float kQuitChance = 0.004f;

/// What the monkeys did, for the report.
struct Tally {
    int pauses = 0;
    int taps = 0;
    int joins = 0;
    int quits = 0;
    /// Continue prompts that the last player's defeat opened.
    int defeats = 0;
    /// Visits to a store.
    int stores = 0;
};

/// What one player's monkey does next, drawn from the run's own stream so that a seed gives one run.
class Monkey {
public:
    Monkey(Playtest& game, RandomStream& dice, Tally& tally, int player)
        : _game(game), _dice(dice), _tally(tally), _player(player) {}

    void Act(bool leaving) {
        VirtualPad& pad = _game.Pad(_player);
        // Doors, counters and carried things want the button held: now and then a monkey leans on it a while.
        if (_holdingActs > 0) {
            --_holdingActs;
            return;
        }
        pad.ReleaseAll();
        if (leaving && (_leavingActs++ % 2 == 0)) {
            pad.Press(kWayOut.at(static_cast<size_t>(_leavingActs / 2) % kWayOut.size()));
            return;
        }
        if (!leaving) _leavingActs = 0;
        const float roll = _dice.Value();
        if (roll > kLeanFrom && roll < kLeanTo) {
            pad.Hold("QuickAttack");
            _holdingActs = kHoldingActs;
            return;
        }
        if (roll < kMoveBelow) pad.Move(_dice.InsideUnitCircle() * kStickPush);
        if (roll > kPressAbove) {
            pad.Hold(kButtons.at(static_cast<size_t>(_dice.Range(0, static_cast<int>(kButtons.size())))));
        }
        if (roll > kPauseAbove) {
            pad.Press(kPause);
            ++_tally.pauses;
        }
        if (roll < kTapBelow) {
            VirtualFinger().Tap(Vec2(_dice.Value(), _dice.Value()) * Vec2(Screen::Size()));
            ++_tally.taps;
        }
    }

private:
    Playtest& _game;
    RandomStream& _dice;
    Tally& _tally;
    int _player;
    int _holdingActs = 0;
    int _leavingActs = 0;
};

std::vector<std::string> ScenesToVisit(const MonkeySettings& settings) {
    if (!settings.scene.empty()) return {settings.scene};
    return PlayScenes();
}

/// Now and then the second player leaves, as the phone's settings let them, and comes back by the quick button. The
/// settings let a player leave the game to a partner only while that partner is still standing; alone, quitting ends
/// the session.
void MaybeQuit(RandomStream& dice, Tally& tally) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players || !players->PlayerTwo() || !players->PlayerOne() || dice.Value() > kQuitChance) return;
    const Player& partner = *players->PlayerOne();
    if (partner.IsDead || partner.IsDying() || partner.Stamina() <= 0) return;
    players->PlayerQuit(1);
    GlobalSettings::instance()->SetSinglePlayer(true);
    ++tally.quits;
}

bool SecondSlotFilled() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    return players && players->PlayerTwo();
}

/// An open phone stops time, and a room cannot load while time stands still: the monkeys put theirs away before the
/// next room, as players would before they walk on.
void PutPhonesAway(Playtest& game) {
    constexpr float kLongestCloseSeconds = 5;
    const Ref<UI_PhoneManager> phones = UI_PhoneManager::instance();
    if (!phones || !phones->Open()) return;
    phones->ClosePhones();
    game.RunUntil(
        "the phones to close", [&] { return !phones->Open() && !phones->CurrentlyAnimatingPhone(); },
        kLongestCloseSeconds);
}

/// A door or a bus ride taken in the last moments of a room is still on its way when the monkeys move on; the next
/// room is entered once it has arrived, or the change would finish in that room and place the players at its doors.
void FinishRoomChange(Playtest& game) {
    constexpr float kLongestChangeSeconds = 30;
    const Ref<RoomSwitch> rooms = RoomSwitch::instance();
    if (!rooms || !rooms->IsChangingRoom()) return;
    game.RunUntil(
        "the room change to finish", [&] { return !rooms->IsChangingRoom(); }, kLongestChangeSeconds);
}

void PlayScene(Playtest& game, const std::string& name, int frames, int players, RandomStream& dice, Tally& tally) {
    // A save-and-exit leaves the monkeys at the main menu, where their presses may flip the number of players on
    // mode select. The next room is entered past the file and character screens that would follow up that choice,
    // so the run's own choice is made again, or a one-player run gets a second player whom nobody plays. The
    // menu's defaults are not a choice of one or two.
    if (Scenes::ActiveName() == "MainMenu") ChoosePlayers(players);
    game.EnterScene(name);
    std::vector<Monkey> monkeys;
    for (int player = 0; player < players; ++player) monkeys.emplace_back(game, dice, tally, player);
    StallWatch stalls;
    for (int frame = 0; frame < frames;) {
        const bool wasFilled = SecondSlotFilled();
        for (Monkey& monkey : monkeys) monkey.Act(stalls.StillFor(kLeaveAfterSeconds));
        if (players == 2) MaybeQuit(dice, tally);
        const int actFrames = RoundToInt(dice.Range(kShortestAct, 3 * kShortestAct) * kFramesPerSecond);
        for (int i = 0; i < actFrames && frame < frames; ++i, ++frame) {
            const bool wasOpen = ContinuePromptOpen();
            const bool wasShopping = StoreOpen();
            game.RunFrames();
            if (!wasOpen && ContinuePromptOpen()) ++tally.defeats;
            if (!wasShopping && StoreOpen()) ++tally.stores;
            stalls.Step(game);
        }
        if (!wasFilled && SecondSlotFilled()) ++tally.joins;
    }
    for (int player = 0; player < players; ++player) game.Pad(player).ReleaseAll();
    PutPhonesAway(game);
    FinishRoomChange(game);
}

} // namespace

void RunMonkey(Playtest& game, const MonkeySettings& settings) {
    game.AwaitMainMenu();
    RandomStream dice(game.report["seed"].get<uint64_t>());
    const std::vector<std::string> scenes = ScenesToVisit(settings);
    const int frames =
        RoundToInt(settings.minutes * kFramesPerMinute / static_cast<float>(std::max<size_t>(scenes.size(), 1)));
    Json visited = Json::array();
    Tally tally;
    for (const std::string& name : scenes) {
        PlayScene(game, name, frames, settings.players, dice, tally);
        visited.push_back(name);
    }
    game.report.update({{"scenes", visited},
                        {"players", settings.players},
                        {"minutes", settings.minutes},
                        {"joins", tally.joins},
                        {"quits", tally.quits},
                        {"defeats", tally.defeats},
                        {"pauses", tally.pauses},
                        {"taps", tally.taps},
                        {"stores", tally.stores}});
}

} // namespace playtest
