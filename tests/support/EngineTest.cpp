/*
 * Keeps one engine per test in an optional that is filled by the first call that needs it. Content
 * lives in a temporary folder, which is added last to the data folders at the start and mounted
 * again by a Write while the engine runs. LoadScene and Spawn write their text to numbered files
 * there and then load them by name.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Template.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

/// Gives the lines of a raw string this indentation in place of the one they share.
std::string Reindent(std::string_view text, std::string_view indent) {
    if (text.starts_with('\n')) text.remove_prefix(1);
    // The first line with text sets the shared indentation: if it has 8 spaces, a line with 10
    // keeps 2.
    const size_t shared = text.find_first_not_of(' ');
    std::string result;
    for (const std::string_view line : Split(text, '\n')) {
        // The smallest of the three wins, so a line indented less loses only its own spaces, and a
        // blank line is cut at its end at most.
        result.append(indent).append(line.substr(std::min({shared, line.find_first_not_of(' '), line.size()}))) += '\n';
    }
    return result;
}

} // namespace

EngineTest::EngineTest()
    : _log([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error) _errors.emplace_back(message);
      }) {
    options.userFolder = _userFolder.Path();
}

void EngineTest::TearDown() {
    // The engine stops first, so errors logged during its shutdown count as well.
    StopEngine();
    EXPECT_THAT(_errors, ::testing::IsEmpty()) << "Errors were logged";
}

std::filesystem::path EngineTest::Fixture(std::string_view name) {
    return std::filesystem::path(FIXTURES) / name;
}

void EngineTest::Write(std::string_view path, std::string_view text) {
    const std::filesystem::path file = _content.Path() / path;
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << (path.ends_with(".yaml") ? Reindent(text, "") : text);
    if (_engine) DataFolder::Get().Mount(_content.Path());
}

void EngineTest::StartEngine() {
    if (_engine) return;
    EngineOptions withTestContent = options;
    withTestContent.dataFolders.push_back(_content.Path());
    _engine.emplace(std::move(withTestContent));
}

void EngineTest::LoadScene(std::string_view objects) {
    const std::string name = fmt::format("TestScene{}", ++_filesWritten);
    Write("scenes/" + name + ".yaml", "objects:\n" + Reindent(objects, "  "));
    StartEngine();
    Scenes::Load(name);
    RunFrames();
}

Ref<SceneObject> EngineTest::Spawn(std::string_view description) {
    const std::string name = fmt::format("Spawned{}", ++_filesWritten);
    Write(name + ".yaml", description);
    StartEngine();
    return Instantiate(Assets::Load<Template>(name));
}

void EngineTest::RunFrames(int count) {
    StartEngine();
    for (int i = 0; i < count; ++i) _engine->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * kFramesPerSecond));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    StartEngine();
    // The condition is asked before each frame and once more at the end, even after it has held.
    // One with side effects must bear that extra call.
    for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Leaves the list empty, so errors taken here no longer fail TearDown.
    return std::exchange(_errors, {});
}

} // namespace engine
