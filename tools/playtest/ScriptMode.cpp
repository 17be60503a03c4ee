#include "playtest/ScriptMode.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/base/Enum.h"
#include "engine/base/Node.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CombatEntity.h"
#include "game/core/fsm/Fsm.h"
#include "playtest/FrontEnd.h"

namespace playtest {
namespace {

/// A command's arguments, as nodes so that a bad one is reported with its line.
using Arguments = std::span<const Node>;

struct Command {
    std::string_view usage;
    void (*run)(Playtest& game, Arguments arguments);
};

void Dump(const SceneObject& object, int depth) {
    const Vec3 at = object.Position();
    fmt::print("{:{}}{} ({:.3f}, {:.3f}, {:.3f})", "", depth * 2, object.Name(), at.x, at.y, at.z);
    for (const auto& component : object.Components()) fmt::print(" {}", component->GetType().name);
    fmt::print("\n");
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->ActiveSelf()) Dump(*child, depth + 1);
    }
}

void DumpEverything(Playtest&, Arguments) {
    fmt::print("{}, frame {}\n", Scenes::ActiveName(), Time::FrameCount());
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->ActiveSelf()) Dump(*root, 1);
    }
    for (const Json& fighter : Playtest::FighterStates()) fmt::print("{}\n", fighter.dump());
}

void Wait(Playtest& game, Arguments arguments) {
    game.RunSeconds(arguments[0].AsFloat());
}

void LoadScene(Playtest& game, Arguments arguments) {
    const std::string& name = arguments[0].Text();
    if (!Scenes::Exists(name)) arguments[0].Fail(UnknownName("scene", name, Scenes::AllNames()));
    game.EnterScene(name);
}

/// Through the front end by pad, as the campaign starts: a new game on the first slot for that many players, player
/// one as that character. It ends as the front end gives way, while the first room of play loads.
void StartGame(Playtest& game, Arguments arguments) {
    constexpr float kLongestFrontEndSeconds = 60;
    const CampaignSettings settings{.players = arguments[0].AsInt(), .character = arguments[1].Text()};
    if (settings.players < 1 || settings.players > 2) arguments[0].Fail("expected 1 or 2 players");
    if (!CharacterNamed(settings.character))
        arguments[1].Fail(fmt::format("no character called {}", settings.character));
    FrontEnd frontEnd(game, settings);
    game.AwaitMainMenu();
    game.RunUntil(
        "the first room of play",
        [&] {
            if (!frontEnd.GaveUp().empty()) throw std::runtime_error(frontEnd.GaveUp());
            if (Scenes::ActiveName() != "MainMenu") return true;
            frontEnd.Step();
            return false;
        },
        kLongestFrontEndSeconds);
    for (int player = 0; player < settings.players; ++player) game.Pad(player).ReleaseAll();
}

VirtualPad& PadOf(Playtest& game, const Node& player) {
    if (player.AsInt() < 0 || player.AsInt() >= Input::kPlayerCount) player.Fail("expected player 0 or 1");
    return game.Pad(player.AsInt());
}

void SetButton(Playtest& game, const Node& player, const Node& name, bool held) {
    VirtualPad& pad = PadOf(game, player);
    try {
        pad.Hold(InputAction(name.Text()), held);
    } catch (const std::invalid_argument& error) {
        name.Fail(error.what());
    }
}

/// Holds for at least a frame, and then lets the game see the release.
void HoldButton(Playtest& game, const Node& player, const Node& name, float seconds) {
    SetButton(game, player, name, true);
    game.RunSeconds(std::max(seconds, Time::UnscaledDeltaTime()));
    SetButton(game, player, name, false);
    game.RunFrames();
}

/// A key of the keyboard by its name, such as F1 or Space.
Key KeyOf(const Node& name) {
    const std::optional<Key> key = ParseEnum<Key>(name.Text());
    if (!key) name.Fail(fmt::format("'{}' names no key", name.Text()));
    return *key;
}

/// Pressed for a frame.
void PressKey(Playtest& game, Arguments arguments) {
    VirtualKeys::Press(KeyOf(arguments[0]));
    game.RunFrames(2);
}

// The steps that go down or up run no frame, so that a script can hold one control while it works others, and
// film from the very frame of a press.

void KeyDown(Playtest& /*game*/, Arguments arguments) {
    VirtualKeys::Hold(KeyOf(arguments[0]));
}

void KeyUp(Playtest& /*game*/, Arguments arguments) {
    VirtualKeys::Release(KeyOf(arguments[0]));
}

void ButtonDown(Playtest& game, Arguments arguments) {
    SetButton(game, arguments[0], arguments[1], true);
}

void ButtonUp(Playtest& game, Arguments arguments) {
    SetButton(game, arguments[0], arguments[1], false);
}

/// Leaves the stick there until it is moved again.
void Stick(Playtest& game, Arguments arguments) {
    PadOf(game, arguments[0]).Move({arguments[1].AsFloat(), arguments[2].AsFloat()});
}

void Press(Playtest& game, Arguments arguments) {
    HoldButton(game, arguments[0], arguments[1], 0);
}

void Hold(Playtest& game, Arguments arguments) {
    HoldButton(game, arguments[0], arguments[1], arguments[2].AsFloat());
}

void Move(Playtest& game, Arguments arguments) {
    VirtualPad& pad = PadOf(game, arguments[0]);
    pad.Move({arguments[1].AsFloat(), arguments[2].AsFloat()});
    game.RunSeconds(std::max(arguments[3].AsFloat(), Time::UnscaledDeltaTime()));
    pad.Move({});
    game.RunFrames();
}

/// The place is read off a screenshot: from 0 to 1, starting at the top left.
Vec2 ScreenPlace(const Node& x, const Node& y) {
    return Vec2(x.AsFloat(), 1 - y.AsFloat()) * Vec2(Screen::Size());
}

void Tap(Playtest& game, Arguments arguments) {
    VirtualFinger().Tap(ScreenPlace(arguments[0], arguments[1]));
    game.RunFrames(2);
}

/// A finger that the finger and lift steps keep on the screen from line to line: one on the stick, others on
/// buttons. The tap step's finger is another.
struct Finger {
    VirtualFinger finger;
    bool down = false;
};

Finger& FingerOf(const Node& number) {
    constexpr int kFingerCount = 5;
    static std::array<Finger, kFingerCount> fingers = [] {
        std::array<Finger, kFingerCount> made;
        for (int id = 0; id < kFingerCount; ++id) made.at(id).finger = VirtualFinger(id + 1);
        return made;
    }();
    if (number.AsInt() < 0 || number.AsInt() >= kFingerCount) {
        number.Fail(fmt::format("expected a finger from 0 to {}", kFingerCount - 1));
    }
    return fingers.at(number.AsInt());
}

/// Puts that finger down there, or slides it there if it is down already.
void PutFinger(Playtest& /*game*/, Arguments arguments) {
    Finger& finger = FingerOf(arguments[0]);
    const Vec2 place = ScreenPlace(arguments[1], arguments[2]);
    finger.down ? finger.finger.MoveTo(place) : finger.finger.Touch(place);
    finger.down = true;
}

void LiftFinger(Playtest& /*game*/, Arguments arguments) {
    Finger& finger = FingerOf(arguments[0]);
    if (finger.down) finger.finger.Lift();
    finger.down = false;
}

/// Runs frames until the fighter of that name is in a state of that name, as `dump` and the report write them
/// without their namespace; the script fails if it is not within that many seconds.
void Until(Playtest& game, Arguments arguments) {
    const std::string& name = arguments[0].Text();
    const std::string& state = arguments[1].Text();
    const auto fighter = [&] {
        for (const Ref<TVX::CombatEntity>& each : Scenes::FindAll<TVX::CombatEntity>()) {
            if (each->GetObject().Name() == name) return each;
        }
        std::vector<std::string> names;
        for (const Ref<TVX::CombatEntity>& each : Scenes::FindAll<TVX::CombatEntity>()) {
            names.push_back(each->GetObject().Name());
        }
        arguments[0].Fail(UnknownName("fighter", name, names));
    }();
    const auto inState = [&] {
        if (!fighter || !fighter->Fsm) return false;
        const std::string current = fighter->Fsm->GetCurrentState();
        return current == state || current.ends_with("." + state);
    };
    game.RunUntil(fmt::format("{} in {}", name, state), inState, arguments[2].AsFloat());
}

/// Shots a few frames apart, named PREFIX-00.png onwards; the first is taken after that many frames.
void Film(Playtest& game, Arguments arguments) {
    const int count = arguments[1].AsInt();
    const int every = arguments[2].AsInt();
    if (count < 1) arguments[1].Fail("expected at least one shot");
    if (every < 1) arguments[2].Fail("expected at least one frame between shots");
    for (int shot = 0; shot < count; ++shot) {
        game.RunFrames(every);
        const std::string file = fmt::format("{}-{:02}.png", arguments[0].Text(), shot);
        Rendering::Capture().SavePng(std::filesystem::absolute(file));
        fmt::print("{} at frame {}\n", file, Time::FrameCount());
    }
}

void Shoot(Playtest& /*game*/, Arguments arguments) {
    Rendering::Capture().SavePng(std::filesystem::absolute(arguments[0].Text()));
}

const std::map<std::string_view, Command> kCommands{
    {"down", {"down PLAYER ACTION", ButtonDown}},
    {"dump", {"dump", DumpEverything}},
    {"film", {"film PREFIX COUNT FRAMES", Film}},
    {"finger", {"finger NUMBER X Y", PutFinger}},
    {"hold", {"hold PLAYER ACTION SECONDS", Hold}},
    {"key", {"key NAME", PressKey}},
    {"keydown", {"keydown NAME", KeyDown}},
    {"keyup", {"keyup NAME", KeyUp}},
    {"lift", {"lift NUMBER", LiftFinger}},
    {"move", {"move PLAYER X Y SECONDS", Move}},
    {"press", {"press PLAYER ACTION", Press}},
    {"scene", {"scene NAME", LoadScene}},
    {"shot", {"shot FILE.png", Shoot}},
    {"start", {"start PLAYERS CHARACTER", StartGame}},
    {"stick", {"stick PLAYER X Y", Stick}},
    {"tap", {"tap X Y", Tap}},
    {"until", {"until FIGHTER STATE SECONDS", Until}},
    {"up", {"up PLAYER ACTION", ButtonUp}},
    {"wait", {"wait SECONDS", Wait}},
};

void RunLine(Playtest& game, std::string_view line, const Node& place) {
    std::vector<Node> words;
    for (const std::string_view word : Split(Trim(line.substr(0, line.find('#'))), ' ')) {
        if (!word.empty()) words.push_back(place.WithText(std::string(word)));
    }
    if (words.empty()) return;
    const auto command = kCommands.find(words[0].Text());
    if (command == kCommands.end()) place.Fail(UnknownName("command", words[0].Text(), KeysOf(kCommands)));
    const auto [usage, run] = command->second;
    if (words.size() != Split(usage, ' ').size()) place.Fail(fmt::format("expected '{}'", usage));
    run(game, std::span(words).subspan(1));
}

} // namespace

void RunScript(Playtest& game, const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    game.RunFrames();
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) RunLine(game, line, Node::At(file.string(), ++number));
    game.report.update({{"scene", Scenes::ActiveName()}, {"state_hash", Playtest::StateHash()}});
}

} // namespace playtest
