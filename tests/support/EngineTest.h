#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// Runs the real engine, without a window, on content that the test writes. A logged error fails the test unless
/// the test takes it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    void TearDown() override;

    /// `tests/fixtures/<name>`.
    static std::filesystem::path Fixture(std::string_view name);

    /// The data folder that the build bakes from `tests/fixtures/sources`.
    static std::filesystem::path BakedFixtures() { return EngineOptions::ShippedData().parent_path() / "fixture-data"; }

    /// Adds a content file, such as "props/Sign.yaml". The indentation that its lines share is dropped.
    void Write(std::string_view path, std::string_view text);
    /// Starts the engine with `options`, unless it is running. Every function below does this.
    void StartEngine();
    void StopEngine() { _engine.reset(); }

    /// Loads a scene of these root objects and runs its first frame.
    void LoadScene(std::string_view objects);
    /// Copies a template, written here, into the active scene.
    Ref<SceneObject> Spawn(std::string_view description);

    void RunFrames(int count = 1);
    /// In real time, so it also ends while the game is paused.
    void RunSeconds(float seconds);
    /// False if the condition still does not hold after that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// The component of the active object with this name or path.
    template <class T>
    static Ref<T> Get(std::string_view objectName) {
        return Scenes::FindObject(objectName)->GetComponent<T>();
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    EngineOptions options;

private:
    TemporaryFolder _content;
    TemporaryFolder _userFolder;
    std::vector<std::string> _errors;
    LogSubscription _log;
    std::optional<Engine> _engine;
    int _filesWritten = 0;
};

} // namespace engine
