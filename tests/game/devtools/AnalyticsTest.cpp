#include <chrono>

#include <gmock/gmock.h>

#include "engine/services/Application.h"
#include "game/GameTest.h"
#include "game/devtools/AnalyticsApi.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "support/LoopbackServer.h"

namespace TVX {
namespace {

using testing::HasSubstr;
using Json = engine::Json;

class AnalyticsTest : public GameTest {
protected:
    /// Analytics switched on, against this address.
    void EnableAt(std::string_view endpoint) {
        Write("boot/AnalyticsApi.yaml", fmt::format(R"(
            AnalyticsApi:
              analyticsEnabled: true
              _config: {{type: AnalyticsApiConfig, writeKey: test, endpoint: "{}", flushAt: 1, flushInterval: 10}}
        )",
                                                    endpoint));
    }

    /// Plays until the title screen has reported itself.
    void ReachTitle() {
        ASSERT_TRUE(
            RunUntil([&] { return !lines.empty() && lines.front().find("GameOnboarding") != std::string::npos; }, 40));
    }

    static std::vector<std::string> Keys(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) keys.push_back(key);
        return keys;
    }

    static void CompleteTheGame() {
        AchievementTracker::Instance()->SetAchievementPercentComplete(AchievementList::FullCompletion, 1);
    }

    std::vector<std::string> lines;
    LogSubscription log{[this](LogLevel, std::string_view message) {
        if (message.starts_with("Analytics")) lines.emplace_back(message);
    }};
};

TEST_F(AnalyticsTest, AsShippedItSendsNothingAndOnlyLogs) {
    Boot();
    ReachTitle();
    ASSERT_TRUE(AnalyticsApi::Instance());
    EXPECT_FALSE(AnalyticsApi::Instance()->HasClient());
    CompleteTheGame();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::AllOf(HasSubstr("Screen GameOnboarding"), HasSubstr("(not sent)")));
    EXPECT_THAT(lines[1], testing::AllOf(HasSubstr("Track GameCompleted"), HasSubstr("packageName")));
}

TEST_F(AnalyticsTest, BothEventsReachALocalServerWithTheirContext) {
    LoopbackServer server;
    EnableAt(server.endpoint);
    Boot();
    ReachTitle();
    const Json onboarding = server.Receive();
    server.Answer(200);
    ASSERT_EQ(onboarding.size(), 1u);
    EXPECT_EQ(onboarding[0]["type"], "screen");
    EXPECT_EQ(onboarding[0]["name"], "Game Onboarding");
    EXPECT_THAT(Keys(onboarding[0]["properties"]), testing::ElementsAre("timestamp"));
    EXPECT_THAT(Keys(onboarding[0]["context"]),
                testing::ElementsAre("locale", "timezone", "app", "device", "os", "screen"));
    EXPECT_EQ(onboarding[0]["context"]["device"]["type"], "android");

    CompleteTheGame();
    const Json completed = server.Receive();
    server.Answer(200);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["event"], "Game Completed");
    EXPECT_EQ(completed[0]["properties"]["packageName"], std::string(Application::Name()));
}

TEST_F(AnalyticsTest, WithTheServerDownTheGameNeitherStallsNorHangsAtQuit) {
    int closedPort = 0;
    {
        LoopbackServer gone;
        closedPort = std::stoi(gone.endpoint.substr(gone.endpoint.rfind(':') + 1));
    }
    EnableAt(fmt::format("http://127.0.0.1:{}/batch", closedPort));
    Boot();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) CompleteTheGame();
    RunSeconds(1);
    StopEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(AnalyticsTest, GlobalPropertiesKeepTheirFirstValueAndGiveWayToTheCaller) {
    Boot();
    AnalyticsApi& api = *AnalyticsApi::Instance();
    api.SetGlobalMetaData(AnalyticsApi::MetaDataKeyNames::PackageName, "first");
    api.SetGlobalMetaData(AnalyticsApi::MetaDataKeyNames::PackageName, "second");
    EXPECT_EQ(api.MergedProperties({})["packageName"], "first");
    const Json merged = api.MergedProperties({{"packageName", "mine"}});
    EXPECT_EQ(merged["packageName"], "mine");
    EXPECT_THAT(Keys(merged), testing::ElementsAre("packageName", "timestamp"));
}

} // namespace
} // namespace TVX
