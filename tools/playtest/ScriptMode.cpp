#include "playtest/ScriptMode.h"

#include <map>

#include "engine/base/Node.h"
#include "engine/base/Strings.h"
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

void Pause(Playtest& game, Arguments arguments) {
    game.RunSeconds(arguments[0].AsFloat());
}

void LoadScene(Playtest& game, Arguments arguments) {
    Scenes::Load(arguments[0].Text());
    game.RunFrames();
}

const std::map<std::string_view, Command> kCommands{
    {"dump", {"dump", DumpEverything}},
    {"scene", {"scene NAME", LoadScene}},
    {"wait", {"wait SECONDS", Pause}},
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
