#include "playtest/ScriptMode.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/Enum.h"
#include "engine/base/Node.h"
#include "engine/base/Strings.h"
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"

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
}

void Wait(Playtest& game, Arguments arguments) {
    game.RunSeconds(arguments[0].AsFloat());
}

void LoadScene(Playtest& game, Arguments arguments) {
    const std::string& name = arguments[0].Text();
    if (!Scenes::Exists(name)) arguments[0].Fail(UnknownName("scene", name, Scenes::AllNames()));
    game.EnterScene(name);
}

VirtualPad& PadOf(Playtest& game, const Node& player) {
    if (player.AsInt() < 0 || player.AsInt() >= Input::kPlayerCount) player.Fail("expected player 0 or 1");
    return game.Pad(player.AsInt());
}

/// Holds for at least a frame, and then lets the game see the release.
void HoldButton(Playtest& game, const Node& player, const Node& name, float seconds) {
    VirtualPad& pad = PadOf(game, player);
    const InputAction action(name.Text());
    try {
        pad.Hold(action);
    } catch (const std::invalid_argument& error) {
        name.Fail(error.what());
    }
    game.RunSeconds(std::max(seconds, Time::UnscaledDeltaTime()));
    pad.Release(action);
    game.RunFrames();
}

/// A key of the keyboard by its name, such as F1 or Space, pressed for a frame.
void PressKey(Playtest& game, Arguments arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments[0].Text());
    if (!key) arguments[0].Fail(fmt::format("'{}' names no key", arguments[0].Text()));
    VirtualKeys::Press(*key);
    game.RunFrames(2);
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
void Tap(Playtest& game, Arguments arguments) {
    VirtualFinger().Tap(Vec2(arguments[0].AsFloat(), 1 - arguments[1].AsFloat()) * Vec2(Screen::Size()));
    game.RunFrames(2);
}

void Shoot(Playtest& /*game*/, Arguments arguments) {
    Rendering::Capture().SavePng(std::filesystem::absolute(arguments[0].Text()));
}

const std::map<std::string_view, Command> kCommands{
    {"dump", {"dump", DumpEverything}},        {"hold", {"hold PLAYER ACTION SECONDS", Hold}},
    {"key", {"key NAME", PressKey}},           {"move", {"move PLAYER X Y SECONDS", Move}},
    {"press", {"press PLAYER ACTION", Press}}, {"scene", {"scene NAME", LoadScene}},
    {"shot", {"shot FILE.png", Shoot}},        {"tap", {"tap X Y", Tap}},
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
